#include "Engine/Storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / ".lock";
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot lock {}", file.string()));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Cannot use the folder {}: another launch is using it", folder.string()));
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot lock {}", file.string()));
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock. The file stays: a process may have opened it already, and would lock one that is
    // no longer in the folder.
    close(descriptor);
}

} // namespace Engine
