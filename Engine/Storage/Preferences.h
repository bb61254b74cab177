#pragma once

#include "Engine/Core/Current.h"

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

/// Small texts by key, kept in one flat JSON object. Changes go to the FileWriter at the end of the frame.
class Preferences : public Current<Preferences> {
public:
    /// A file that cannot be read is set aside, with ".unreadable" after its name.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Hands the changes to the FileWriter now. A failure is logged, and the next change or the end of the run tries
    /// again.
    static void Save();

private:
    void Write();

    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

} // namespace Engine
