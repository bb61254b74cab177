/*
 * Reads a random key back from its file, or makes a new one and stores it by writing a draft and
 * renaming it into place.
 */
#include "Backend/Storage/Secret.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Backend {

namespace {

constexpr std::size_t SecretBytes = 32;

std::string NewSecret() {
    std::array<unsigned char, SecretBytes> bytes{};
    if (RAND_bytes(bytes.data(), SecretBytes) != 1) throw std::runtime_error("The system gives no random bytes");
    // Each byte takes two digits, so 10 gives 0a, and 32 bytes give the 64 characters that
    // KeptSecret expects.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void WritePrivately(const std::filesystem::path& file, const std::string& text) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data()); // It creates the file with mode 0600.
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());

    // The text is forced to the disk before the rename, so the file's name does not come to stand
    // for a half-written key.
    const bool kept = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0 &&
                      rename(draft.c_str(), file.c_str()) == 0;
    // Kept aside because close and unlink may change errno.
    const int error = errno;
    close(descriptor);
    if (kept) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), file.string());
}

} // namespace

std::string KeptSecret(const std::filesystem::path& file) {
    if (file.empty()) return NewSecret();

    std::string secret;
    std::ifstream(file) >> secret;
    // A missing file leaves secret empty, so it is handled like one of the wrong length.
    if (secret.size() != 2 * SecretBytes) {
        secret = NewSecret();
        WritePrivately(file, secret);
    }
    return secret;
}

} // namespace Backend
