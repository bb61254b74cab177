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

void WriteAll(const Descriptor& file, const fs::path& path, std::string_view bytes) {
    if (file.number < 0) Fail("write", path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void WriteToDisk(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(file, path, bytes);
    if (fsync(file.number) != 0) Fail("write", path);
}

/// Takes from group and others their rights to the file or folder. A link is left alone: what it leads to is not in
/// the folder.
void KeepToOwner(const fs::path& path) {
    constexpr fs::perms Others = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    const bool owned = fs::is_regular_file(status) || fs::is_directory(status);
    if (owned && (status.permissions() & Others) != fs::perms::none)
        fs::permissions(path, Others, fs::perm_options::remove, error);
    if (error && error != std::errc::no_such_file_or_directory) Fail("keep from other users", path, error.value());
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

void Append(const fs::path& path, std::string_view bytes) {
    WriteAll(Descriptor(path, O_WRONLY | O_CREAT | O_APPEND), path, bytes);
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

void PreparePrivateFolder(const fs::path& folder) {
    PrepareFolder(folder);
    // The folder alone would do, but what is in it stays private should the folder be opened up again.
    KeepToOwner(fs::canonical(folder));
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) KeepToOwner(entry.path());
    if (error) Fail("read the folder", folder, error.value());
}

} // namespace Engine::Files
