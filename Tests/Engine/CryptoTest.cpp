/*
 * Compares encryption, message authentication and Base64 with published vectors, then feeds them
 * input that they have to refuse. The vectors are kept as hex and turned into raw bytes before the
 * tests run, so the strings here may hold zero bytes.
 */
#include "Engine/Crypto/Crypto.h"

#include "Engine/Crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// NIST SP 800-38A, F.2.1.
const std::string Key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const std::string Iv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string Plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const std::string Cipher = FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");

TEST(Crypto, AesMatchesThePublishedVectorAndAlwaysPads) {
    // Plain fills two blocks exactly, so the padding adds a third one that the vector does not
    // have.
    EXPECT_EQ(Aes::Encrypt(Plain, Key, Iv).substr(0, 32), Cipher);

    for (const std::size_t size : {0, 1, 15, 16, 17, 32}) {
        const std::string plain = Plain.substr(0, size), cipher = Aes::Encrypt(plain, Key, Iv);
        EXPECT_EQ(Aes::Decrypt(cipher, Key, Iv), plain);

        // A size of 15 gets one byte of value 1; a size of 16 gets a whole block of sixteen bytes
        // of value 16.
        const std::size_t padding = 16 - size % 16;
        const std::string padded = plain + std::string(padding, static_cast<char>(padding));
        // The text padded by hand is padded once more by Encrypt, but that block comes last and
        // leaves the earlier ones as they were.
        EXPECT_EQ(cipher, Aes::Encrypt(padded, Key, Iv).substr(0, padded.size())) << size;
    }
}

TEST(Crypto, AesRefusesBadKeysAndDamagedTexts) {
    const std::string cipher = Aes::Encrypt(Plain, Key, Iv);
    EXPECT_THROW(Aes::Encrypt(Plain, "short", Iv), CryptoError);
    EXPECT_THROW(Aes::Encrypt(Plain, Key, "short"), CryptoError);
    // This key has a valid length, so the refusal has to come from the decrypted padding.
    EXPECT_THROW(Aes::Decrypt(cipher, "sixteen letters!", Iv), CryptoError);
    // The cipher has 48 bytes. Cut to 32 it loses its padding block and then ends in 0x51, which
    // is no padding length; 47 is not a multiple of 16.
    for (const std::size_t size : {0, 32, 47}) EXPECT_THROW(Aes::Decrypt(cipher.substr(0, size), Key, Iv), CryptoError);
}

TEST(Crypto, HmacMatchesThePublishedVectors) {
    // RFC 4231, cases 2 and 6.
    EXPECT_EQ(HmacSha256("Jefe", "what do ya want for nothing?"),
              FromHex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    // At 131 bytes the key is longer than the 64-byte block of SHA-256, so it is hashed before
    // use.
    EXPECT_EQ(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              FromHex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"));
    EXPECT_EQ(HmacSha256({}, {}), FromHex("b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"));
}

TEST(Crypto, Base64MatchesThePublishedVectors) {
    // RFC 4648, and the two characters that those leave out.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {FromHex("fbff0000"), "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Crypto, Base64RefusesMalformedTexts) {
    for (const char* text :
         {"Z", "Zg", "Zg=", "Z===", "====", "Zg=v", "Zg==Zm9v", "Zm9\n", " Zm9", "Zm-_", "Zm\xc3\xa9"})
        EXPECT_THROW(Base64::Decode(text), Base64Error) << text;
}

TEST(Crypto, RandomBytesDiffer) {
    EXPECT_EQ(RandomBytes(16).size(), 16u);
    EXPECT_NE(RandomBytes(16), RandomBytes(16));
}

} // namespace
