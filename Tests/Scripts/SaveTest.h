#pragma once

#include "Engine/Net/Http.h"
#include "Engine/Storage/FileWriter.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SaveGame/SaveGameManager.h"
#include "Tests/Scripts/GameTest.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Borvane {

/// A test with the game, the SDK and a back-end.
class SaveTest : public WithGame<Testing::SdkTest> {
protected:
    /// As at start-up. The record is the account's if LogIn came first.
    static GameSave& LoadSave() {
        GameSave::I().RegisterSaveData();
        SaveGameManager::I().Load(true, true, true);
        return GameSave::I();
    }

    /// Also waits for the file, and lets the upload end.
    bool Save() {
        const bool written = SaveGameManager::I().Save(true, true, true);
        FileWriter::Finish();
        EXPECT_TRUE(RunUntil([] { return Http::InFlight() == 0; }));
        return written;
    }
};

} // namespace Borvane
