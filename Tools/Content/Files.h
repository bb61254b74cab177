#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that a running game never reads half of it. Makes its folder if need be.
void WriteFile(const Path& file, std::string_view bytes);

/// The files in a folder and below it, sorted, without hidden ones. A missing folder has none.
std::vector<Path> FilesUnder(const Path& folder);

} // namespace Content
