#include "RavloSDK/Modules/AESUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/Crypto.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo::AESUtils {
namespace {

std::string_view AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ToBytes(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text));
    return {bytes.begin(), bytes.end()};
}

void CheckKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("Key cannot be empty.");
}

Bytes Run(decltype(Aes::Encrypt)& cipher, std::string_view failure, std::string_view data, std::string_view key) {
    CheckKey(key);
    const std::string iv(Aes::BlockSize, '\0');
    try {
        return ToBytes(cipher(data, AsText(TruncateOrPadKey(ToBytes(key), Aes::KeySize)), iv));
    } catch (const CryptoError& error) {
        Log::Error("{}{}", failure, error.what());
        throw;
    }
}

} // namespace

std::string EncryptAES(std::string_view data, std::string_view key) {
    return Base64::Encode(AsText(EncryptAES(ToBytes(data), ToBytes(key))));
}

std::string DecryptAES(std::string_view encryptedData, std::string_view key) {
    CheckKey(key);
    try {
        return std::string(AsText(DecryptAES(ToBytes(Base64::Decode(encryptedData)), ToBytes(key))));
    } catch (const Base64Error& error) {
        Log::Error("Invalid Base64 string: {}", error.what());
        throw;
    }
}

Bytes EncryptAES(std::span<const std::byte> data, std::span<const std::byte> key) {
    return Run(Aes::Encrypt, "Encryption failed: ", AsText(data), AsText(key));
}

Bytes DecryptAES(std::span<const std::byte> encryptedData, std::span<const std::byte> key) {
    return Run(Aes::Decrypt, "Decryption failed: ", AsText(encryptedData), AsText(key));
}

Bytes TruncateOrPadKey(std::span<const std::byte> keyBytes, std::size_t desiredLength) {
    Bytes key(keyBytes.begin(), keyBytes.end());
    key.resize(desiredLength);
    return key;
}

} // namespace Ravlo::AESUtils
