#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Statics.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The place of one table for the whole run. Calling it gives the table, and throws while there is none.
template <class Table>
struct TableProperty {
    const Table& operator()() const {
        if (const Table* table = Find()) return *table;
        throw ContentError("The table \"" + std::string(key) + "\" is not loaded");
    }

    /// Null while there is none.
    const Table* Find() const { return Slot().get(); }
    void Set(Asset<Table> table) const { Slot() = std::move(table); }

    /// The key of its asset.
    std::string_view key;

private:
    Asset<Table>& Slot() const {
        struct Slots {
            std::map<std::string_view, Asset<Table>> byKey;
        };
        return Static<Slots>().byKey[key];
    }
};

} // namespace Borvane
