#pragma once

#include "Engine/Core/Current.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// Replaces files on a thread of its own, as Files::Replace does, so that the main thread never waits for the disk.
/// Files are written in the order in which they were handed over, and content for a file that has not begun to be
/// written gives way to newer content for it. Its other work is done on the calling thread, which is the main one.
/// Destroying it waits until all that it was handed is on disk.
class FileWriter : public Current<FileWriter> {
public:
    FileWriter();
    ~FileWriter();

    /// Takes the file's new content; with a backup path, the old file becomes the backup. Deliver calls `done` once the
    /// content is on disk, or its write has failed, or newer content has been written in its place.
    static void Replace(const std::filesystem::path& file, std::string bytes, const std::filesystem::path& backup = {},
                        std::function<void()> done = {});

    /// The file as it will be: the content handed over last, or else what is on disk. Throws as Files::Read does.
    static std::string Read(const std::filesystem::path& file);
    /// Whether Read would find something.
    static bool Exists(const std::filesystem::path& file);
    /// Whether the file's last write ended in failure, which its next successful one clears.
    static bool Failed(const std::filesystem::path& file);

    /// Logs the failures of the writes that have ended since, as Files::Replace would have thrown them, and calls
    /// their `done`.
    static void Deliver();
    /// Waits until everything handed over is on disk or has failed; the next Deliver tells of it.
    static void Wait();
    /// Waits, then delivers.
    static void Finish();

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace Engine
