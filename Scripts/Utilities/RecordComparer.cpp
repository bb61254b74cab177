/*
 * Compares records through their reflected members: names are resolved once on construction, and
 * Compare then walks them until one pair of values differs.
 */
#include "Scripts/Utilities/RecordComparer.h"

#include <stdexcept>

namespace Borvane {

RecordComparer::RecordComparer(const Type& record, const std::vector<std::string>& names) {
    for (const std::string& name : names) comparisons.push_back({record.FindField(name), record.FindMethod(name)});
}

int RecordComparer::Compare(const void* a, const void* b) const {
    for (const Comparison& comparison : comparisons)
        if (const int order = CompareValues(comparison.Of(a), comparison.Of(b))) return order;
    return 0;
}

int RecordComparer::CompareValues(const Value& a, const Value& b) {
    // Empty values are exempt from the check, since they sort before the others whatever their
    // kind.
    if (a != Value() && b != Value() && a.index() != b.index())
        throw std::invalid_argument("Keys of different types cannot be compared");
    return (a > b) - (a < b);
}

// A field wins over a method of the same name. A name that resolves to neither gives an empty
// value for both records, hence a tie.
Value RecordComparer::Comparison::Of(const void* record) const {
    if (field) return field->Get(record);
    return method && !method->parameter ? method->call(const_cast<void*>(record), {}) : Value();
}

} // namespace Borvane
