/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, sizing the buffers
 * beforehand and checking the form before decoding.
 */
#include "Engine/Crypto/Base64.h"

#include "Engine/Crypto/Bytes.h"

#include <openssl/evp.h>

namespace Engine {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Detail::Out(text), Detail::In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    // OpenSSL skips white space and reads '=' as zero wherever it stands, so the form is checked here.
    if (text.size() % 4 != 0) throw Base64Error("The length of a Base64 text must be a multiple of 4");
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // With "QQ==" the first foreign character is at 2, which is not below 4 - 2, so it passes.
    // "Q===" has one at 1 and is refused.
    if (const auto at = text.find_first_not_of(Alphabet); at < text.size() - padding)
        throw Base64Error("Character " + std::to_string(at + 1) + " does not belong in a Base64 text");

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Detail::Out(bytes), Detail::In(text), static_cast<int>(text.size()));
    // Padding was decoded as zero bytes: "QQ==" fills three, of which one is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Engine
