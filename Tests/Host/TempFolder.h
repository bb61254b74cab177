/*
 * Gives a test a uniquely named folder under the system's temporary directory, and removes it with
 * all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Testing {

/// A new, empty folder that is deleted with this object.
class TempFolder {
public:
    explicit TempFolder(const std::string& name = "borvane") {
        std::string pattern = std::filesystem::temp_directory_path() / (name + "-XXXXXX");
        // mkdtemp puts the real name in place of the X's within pattern itself, so path is taken
        // only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        path = pattern;
    }
    // A copy would delete the same folder a second time, perhaps while the other is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    void Write(const std::filesystem::path& name, std::string_view bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path;
};

} // namespace Testing
