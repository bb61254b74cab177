#pragma once

#include <stdexcept>
#include <string>

// Keys, plain texts and cipher texts are all strings of bytes.
namespace Engine {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS7 padding. A key or an IV of the wrong size throws a CryptoError.
namespace Aes {

constexpr std::size_t KeySize = 16;
/// Also the size of an IV.
constexpr std::size_t BlockSize = 16;

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);

/// Throws a CryptoError when the length or the padding is wrong. Now and then a wrong key gives garbage instead.
std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv);

} // namespace Aes

/// Gives 32 bytes.
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Unpredictable, whatever the Runtime's seed.
std::string RandomBytes(std::size_t count);

} // namespace Engine
