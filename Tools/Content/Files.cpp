/*
 * Reads and writes whole files as byte strings and lists folders; failures surface as exceptions.
 */
#include "Tools/Content/Files.h"

#include "Tools/Content/Error.h"

#include <algorithm>
#include <fstream>

namespace Content {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The size is asked for only once the file is open, so a missing one ends in the Error below.
    std::string bytes(stream ? fs::file_size(file) : 0, '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw Error("cannot read {}", file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const Path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // Closing flushes the last bytes, so this check comes after it and the rename sees a complete
    // draft.
    if (!stream) throw Error("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<Path> FilesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

} // namespace Content
