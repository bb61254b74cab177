#pragma once

#include "Engine/Storage/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace Testing {

/// Holds the writer in the write of a file whose draft is a pipe, until the pipe is read. That write then fails, since
/// a pipe cannot be synced.
class Gate {
public:
    explicit Gate(const std::filesystem::path& file) : draft(file.string() + ".new") {
        mkfifo(draft.c_str(), 0600);
        Engine::FileWriter::Replace(file, "held");
    }

    void Open() const {
        const int pipe = open(draft.c_str(), O_RDONLY);
        std::array<char, 16> bytes;
        while (read(pipe, bytes.data(), bytes.size()) > 0) {
        }
        close(pipe);
    }

private:
    std::filesystem::path draft;
};

} // namespace Testing
