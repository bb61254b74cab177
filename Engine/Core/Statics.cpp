#include "Engine/Core/Statics.h"

#include <algorithm>

namespace Engine {

void Statics::Clear() {
    while (!entries.empty()) {
        // Taken out first: its destructor may look for others.
        const Entry newest = std::move(entries.back());
        entries.pop_back();
    }
}

void* Statics::Find(const void* wanted) const {
    const auto entry = std::ranges::find(entries, wanted, &Entry::key);
    return entry == entries.end() ? nullptr : entry->value.get();
}

} // namespace Engine
