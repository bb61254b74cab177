#pragma once

#include <string>

// Strings as OpenSSL wants them. For this folder's sources only.
namespace Engine::Detail {

/// Never null, which to OpenSSL means something else than empty.
inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace Engine::Detail
