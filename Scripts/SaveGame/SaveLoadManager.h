#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Storage/Files.h"
#include "Scripts/Namespace.h"
#include "Scripts/Utilities/DeviceUtilities.h"

/// One value for each file name, as plain JSON and without a backup. Errors reach the caller.
namespace Borvane::SaveLoadManager {

template <class T>
void Save(const T& data, const std::string& dataName) {
    const std::string path = Utilities::GetSavePath() + dataName;
    Files::Replace(path, ToJson(data));
    Log::Info("<color=orange>Player data saved to {0}</color>", path);
}

template <class T>
std::optional<T> Load(const std::string& dataName) {
    const std::string path = Utilities::GetSavePath() + dataName;
    if (!std::filesystem::exists(path)) {
        Log::Warning("No save file found.");
        return std::nullopt;
    }
    T data = FromJson<T>(Files::Read(path));
    Log::Info("Player data loaded from {0}", path);
    return data;
}

} // namespace Borvane::SaveLoadManager
