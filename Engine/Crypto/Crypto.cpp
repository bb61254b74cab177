/*
 * Wraps OpenSSL's AES, HMAC and random generator for strings of bytes. Both AES directions share
 * one routine, and every OpenSSL failure goes through one check that empties the error queue and
 * throws.
 */
#include "Engine/Crypto/Crypto.h"

#include "Engine/Crypto/Bytes.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace Engine {
namespace {

using Detail::In;
using Detail::Out;

void Require(bool holds, const char* otherwise) {
    if (holds) return;
    // What is left in OpenSSL's queue would be blamed on the next HTTPS request.
    ERR_clear_error();
    throw CryptoError(otherwise);
}

// The numbers are those that EVP_CipherInit_ex takes for its direction.
enum Direction { Decrypting = 0, Encrypting = 1 };

std::string RunAes(Direction direction, std::string_view bytes, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so the sizes must be checked before
    // the cipher is set up.
    Require(key.size() == Aes::KeySize, "An AES key must have 16 bytes");
    Require(iv.size() == Aes::BlockSize, "An AES initialisation vector must have 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), direction),
            "AES is not available");

    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 20 bytes gives 16 from
    // the update and 16 from the final step: 32 of the 36 reserved.
    std::string result(bytes.size() + Aes::BlockSize, '\0');
    int head = 0, tail = 0;
    // The final step writes behind what the update produced, so it must run second. When
    // decrypting, it is the one that checks the padding.
    Require(EVP_CipherUpdate(cipher.get(), Out(result), &head, In(bytes), static_cast<int>(bytes.size())) &&
                EVP_CipherFinal_ex(cipher.get(), Out(result) + head, &tail),
            "The cipher text is damaged, or was made with another key");
    result.resize(head + tail);
    return result;
}

} // namespace

std::string Aes::Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunAes(Encrypting, bytes, key, iv);
}

std::string Aes::Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunAes(Decrypting, bytes, key, iv);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr),
            "HMAC-SHA256 is not available");
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because RAND_bytes can also report failure as -1, which would count as true.
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "The system has no random bytes to give");
    return bytes;
}

} // namespace Engine
