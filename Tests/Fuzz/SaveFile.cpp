// The save file: the record of each object by name, masked with the device's identifier. An input that begins with
// "B" is the backup, beside a main file that is damaged. Whatever the file holds, loading gives a record that saves
// and loads again as it is.
#include "Engine/Storage/Preferences.h"
#include "Scripts/Components.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SaveGame/SaveGameManager.h"
#include "Tests/Fuzz/FuzzRuntime.h"

using namespace Borvane;

namespace {

std::string Record() {
    return ToJson(*static_cast<const SaveData*>(GameSave::I().GetData().address));
}

void Load() {
    GameSave::I().RegisterSaveData();
    SaveGameManager::I().Load(true, true, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    [[maybe_unused]] static const bool ready = [] {
        RegisterComponents();
        Engine::Preferences::SetString("didu", "device-1");
        return true;
    }();
    const std::string_view name = SaveGameManager::MANDATORY_SAVE_NAME;
    SaveGameManager::DeleteSave(name);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with('B')) {
        SaveGameManager::SaveToFile(name, std::string(input.substr(1)), false);
        SaveGameManager::SaveToFile(name, "{", true);
    } else {
        SaveGameManager::SaveToFile(name, std::string(input), false);
    }

    Load();
    Fuzz::Expect(GameSave::I().Loaded(), "loading ends with the record loaded");
    for (int type = 0; type < static_cast<int>(ePowerUpType::Count); ++type)
        GameSave::I().GetPowerLevel(static_cast<ePowerUpType>(type));
    const std::string loaded = Record();
    Fuzz::Expect(SaveGameManager::I().Save(true, true, true), "a loaded record saves");
    Load();
    Fuzz::Expect(Record() == loaded, "a saved record loads as it was");
    return 0;
}
