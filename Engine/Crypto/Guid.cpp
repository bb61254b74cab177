#include "Engine/Crypto/Guid.h"

#include "Engine/Crypto/Crypto.h"

namespace Engine {

std::string NewGuid() {
    constexpr std::string_view Digits = "0123456789abcdef";
    // Each x is any digit, and y one of 8 to b.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    const std::string random = RandomBytes(guid.size());
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (guid[i] == 'x') guid[i] = Digits[random[i] & 15];
        if (guid[i] == 'y') guid[i] = Digits[8 + (random[i] & 3)];
    }
    return guid;
}

} // namespace Engine
