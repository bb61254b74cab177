#pragma once

#include "Engine/Core/Reflection.h"
#include "Scripts/Utilities/RecordComparer.h"

namespace Borvane {

/// A table of described records, which are looked up by the field that `primaryKeyName` names.
template <class T>
class GgDataTable {
public:
    /// It serves the tables that derive from this one too.
    template <class Table>
    static void Describe(TypeBuilder<Table>& type) {
        type.Field("primaryKeyName", &GgDataTable::primaryKeyName).Field("records", &GgDataTable::records);
    }

    /// The first record with this key, or null.
    const T* GetRecord(const Value& value) const {
        return FindFirst([&](const T& record) { return RecordComparer::CompareValues(KeyOf(record), value) == 0; });
    }

    /// All records with this key, in a table that is sorted by it.
    std::span<const T> GetRecords(const Value& value) const {
        const auto isBefore = [](const Value& a, const Value& b) { return RecordComparer::CompareValues(a, b) < 0; };
        return std::ranges::equal_range(records, value, isBefore, [this](const T& record) { return KeyOf(record); });
    }

    /// Null when the records have no such field.
    const Field* GetPrimaryKeyInfo() const {
        if (!primaryKeyInfo) primaryKeyInfo = TypeOf<T>().FindField(primaryKeyName);
        return primaryKeyInfo;
    }

    /// Makes the first of the keys the primary one, and sorts by all.
    void SetKeyAndSort(const std::vector<std::string>& keys) {
        primaryKeyName = keys.at(0);
        primaryKeyInfo = nullptr;
        SortKeyName(keys);
    }

    void SortKeyName(const std::vector<std::string>& keys) {
        comparer.emplace(TypeOf<T>(), keys);
        std::ranges::sort(records, [this](const T& a, const T& b) { return comparer->Compare(&a, &b) < 0; });
    }

    /// The rows come ready-made, so there is nothing to import.
    void ImportDataOnStartup() const {}

    std::string primaryKeyName;
    std::vector<T> records;

protected:
    const T* FindFirst(std::predicate<const T&> auto matches) const {
        const auto found = std::ranges::find_if(records, matches);
        return found == records.end() ? nullptr : &*found;
    }

private:
    Value KeyOf(const T& record) const {
        if (const Field* key = GetPrimaryKeyInfo()) return key->Get(&record);
        throw ContentError(std::string(TypeName<T>()) + " has no key field \"" + primaryKeyName + "\"");
    }

    std::optional<RecordComparer> comparer;
    mutable const Field* primaryKeyInfo = nullptr;
};

} // namespace Borvane
