#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

/// AES-128-CBC with an IV of zeros, so that equal texts encrypt alike. A key of any length but 0 will do. Failures are
/// logged and thrown.
namespace Ravlo::AESUtils {

using Bytes = std::vector<std::byte>;

/// The cipher text is in Base64.
std::string EncryptAES(std::string_view data, std::string_view key);
std::string DecryptAES(std::string_view encryptedData, std::string_view key);

Bytes EncryptAES(std::span<const std::byte> data, std::span<const std::byte> key);
Bytes DecryptAES(std::span<const std::byte> encryptedData, std::span<const std::byte> key);

/// Pads with zeros.
Bytes TruncateOrPadKey(std::span<const std::byte> keyBytes, std::size_t desiredLength);

} // namespace Ravlo::AESUtils
