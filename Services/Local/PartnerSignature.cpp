/*
 * Signs a text by writing the bytes of its HMAC out as text.
 */
#include "Services/Local/PartnerSignature.h"

#include "Engine/Crypto/Crypto.h"

#include <fmt/format.h>

namespace Services {

std::string PartnerSignature(std::string_view sharedKey, std::string_view text) {
    std::string hex;
    // Each byte gives two digits, zero-padded: 0x0a becomes "0a", so the 32 bytes always make 64
    // characters.
    for (const unsigned char byte : Engine::HmacSha256(sharedKey, text)) hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace Services
