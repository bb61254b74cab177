#pragma once

#include <filesystem>
#include <string>

// Whole files, as strings of bytes. A failure throws a std::system_error that names the file.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Puts new content in the file's place, so that a kill or a full disk at any moment leaves either the old or the new.
/// Only the user can read the file.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Likewise, and the old file becomes the backup once the new one is complete on disk.
void Replace(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& backup);

/// Adds the bytes at the file's end, creating it if need be. Only the user can read a file that this creates.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Keeps a damaged file, with ".unreadable" after its name and never in place of an earlier one. Gives its new path.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Creates the folder if need be, and makes sure that files can be written there.
void PrepareFolder(const std::filesystem::path& folder);

/// Likewise for a folder of the user's own data, which it then keeps from other users: it takes their rights to the
/// folder and to what is in it, such as files that an earlier version left readable to all.
void PreparePrivateFolder(const std::filesystem::path& folder);

} // namespace Engine::Files
