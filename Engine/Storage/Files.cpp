#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

void WriteToDisk(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.number < 0) Fail("write", path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fsync(file.number) != 0) Fail("write", path);
}

} // namespace

std::string Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0) Fail("read", path);

    std::string bytes;
    std::array<char, 65536> chunk;
    while (const ssize_t count = read(file.number, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

void Replace(const fs::path& path, std::string_view bytes) {
    Replace(path, bytes, {});
}

void Replace(const fs::path& path, std::string_view bytes, const fs::path& backup) {
    const fs::path draft = path.string() + ".new";
    try {
        WriteToDisk(draft, bytes);
        if (!backup.empty() && rename(path.c_str(), backup.c_str()) != 0 && errno != ENOENT) Fail("write", backup);
        if (rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }

    // The new name is on disk only once the folder is. Not every file system can promise that.
    const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.number >= 0) fsync(folder.number);
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".unreadable";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", file.string(), number);
    fs::rename(file, aside);
    return aside;
}

void PrepareFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());

    // Only trying tells: permissions say nothing of a read-only file system, nor of what root may do.
    const fs::path probe = folder / ".writable";
    if (Descriptor(probe, O_WRONLY | O_CREAT).number < 0) Fail("write in the folder", folder);
    unlink(probe.c_str());
}

} // namespace Engine::Files
