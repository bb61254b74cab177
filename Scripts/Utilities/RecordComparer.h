#pragma once

#include "Engine/Core/Type.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Orders records of one type by some of their fields, or of their methods without parameters.
class RecordComparer {
public:
    /// The first name counts most. One that the type does not have counts for nothing.
    RecordComparer(const Type& record, const std::vector<std::string>& names);

    /// -1, 0 or 1.
    int Compare(const void* a, const void* b) const;

    /// The natural order, in which nothing comes first. Throws for values of different kinds.
    static int CompareValues(const Value& a, const Value& b);

private:
    struct Comparison {
        const Field* field;
        const Method* method;

        Value Of(const void* record) const;
    };

    std::vector<Comparison> comparisons;
};

} // namespace Borvane
