/*
 * Holds all texts in a map, read from the file once at construction, so that lookups never touch
 * the disk. Setters only mark the map as changed; Save and the destructor then hand the whole of
 * it to the FileWriter, which must therefore outlive this object.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/JsonNode.h"
#include "Engine/Core/JsonWriter.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"

namespace Engine {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file(std::move(file)) {
    if (!fs::exists(this->file)) return;
    try {
        for (const JsonNode& member : JsonNode::Parse(Files::Read(this->file), this->file.string()).Members())
            values[member.Key()] = member.String();
    } catch (const std::exception& error) {
        // Drops the members read before the error, so a damaged file gives no values rather than
        // some.
        values.clear();
        Log::Error("{}. The file is kept as {}", error.what(), Files::SetAside(this->file).string());
    }
}

Preferences::~Preferences() {
    // Write clears the flag at the handover, so a write that failed later shows only in Failed.
    if (changed || FileWriter::Failed(file)) Write();
}

bool Preferences::HasKey(std::string_view key) {
    return Get().values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    const auto found = Get().values.find(key);
    if (found == Get().values.end()) return fallback;
    return found->second;
}

void Preferences::SetString(std::string_view key, std::string value) {
    // GetString alone gives an empty text for a missing key, so without HasKey, setting a new key
    // to an empty text would store nothing.
    if (HasKey(key) && GetString(key) == value) return;
    Get().values[std::string(key)] = std::move(value);
    Get().changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (Get().values.erase(std::string(key)) > 0) Get().changed = true;
}

void Preferences::DeleteAll() {
    Get().values.clear();
    Get().changed = true;
}

void Preferences::Save() {
    if (Get().changed) Get().Write();
}

void Preferences::Write() {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();

    changed = false;
    FileWriter::Replace(file, writer.Text());
}

} // namespace Engine
