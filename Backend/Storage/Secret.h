#pragma once

#include <filesystem>
#include <string>

namespace Backend {

/// The random key in this file, which only the user can read. A missing or damaged one is made afresh.
/// With an empty path, the key is new and is kept nowhere.
std::string KeptSecret(const std::filesystem::path& file);

} // namespace Backend
