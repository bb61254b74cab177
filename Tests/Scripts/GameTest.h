#pragma once

#include "Scripts/Components.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Tests/Support/RuntimeTest.h"

namespace Borvane {

/// A test in a Runtime that knows the game's components.
class GameTest : public Testing::RuntimeTest {
protected:
    void Prepare() override { RegisterComponents(); }

    /// The catalogue and the game's own tables, as at start-up.
    void LoadTables() {
        Await(KeyedAssetManager::I().DoInialize());
        Await(DataTableManager::I().DoInitialize());
    }
};

} // namespace Borvane
