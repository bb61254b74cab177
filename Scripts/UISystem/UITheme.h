#pragma once

#include "Engine/Core/Reflection.h"
#include "Scripts/Namespace.h"
#include "Scripts/UISystem/eUIID.h"

namespace Borvane {

/// Says which template stands for each screen.
struct UITheme {
    static void Describe(TypeBuilder<UITheme>& type) { type.Field("popups", &UITheme::popups); }

    /// The identifier to push. A screen without an entry goes by its own name.
    std::string GetUIPrefab(eUIID id) const {
        const auto entry = popups.find(id);
        return entry == popups.end() ? std::string(EnumName(id)) : entry->second;
    }

    std::map<eUIID, std::string> popups;
};

} // namespace Borvane
