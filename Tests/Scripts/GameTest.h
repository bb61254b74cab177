#pragma once

#include "Scripts/Components.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Tests/Support/RuntimeTest.h"

namespace Borvane {

/// Adds the game's components to a fixture's Runtime.
template <class Fixture>
class WithGame : public Fixture {
protected:
    void Prepare() override {
        RegisterComponents();
        Fixture::Prepare();
    }

    /// The catalogue and the game's own tables, as at start-up.
    void LoadTables() {
        this->Await(KeyedAssetManager::I().DoInialize());
        this->Await(DataTableManager::I().DoInitialize());
    }
};

using GameTest = WithGame<Testing::RuntimeTest>;

} // namespace Borvane
