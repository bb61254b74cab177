/*
 * Signs texts with a shared key and compares signatures. A verifier signs the expected text itself
 * and compares the result with what it was sent.
 */
#include "Backend/Protocol/Signature.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace Backend {

std::string Sign(std::string_view key, std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), nullptr))
        throw std::runtime_error("HMAC-SHA256 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool SameSignature(std::string_view first, std::string_view second) {
    // CRYPTO_memcmp reads the same number of bytes from both, so the lengths must be equal first.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

} // namespace Backend
