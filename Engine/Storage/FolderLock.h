#pragma once

#include <filesystem>

namespace Engine {

/// Keeps a folder for one process while it lives, by an exclusive lock on a file in it. The system lets go of the lock
/// when the process ends, however it ends, so a crash leaves nothing to clear away; and a program that it starts does
/// not inherit it.
class FolderLock {
public:
    /// Does not wait: throws at once when another process, or another lock in this one, has the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

} // namespace Engine
