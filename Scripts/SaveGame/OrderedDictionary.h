#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Borvane {

/// Values by name, in the order in which they were first set, held as two parallel lists.
template <class T>
struct OrderedDictionary {
    /// The default of T for a name that is missing, or that has no value.
    T Get(std::string_view name) const {
        const std::size_t index = IndexOf(name);
        return index < _keys.size() && index < _values.size() ? _values[index] : T();
    }

    void Set(std::string name, T value) {
        const std::size_t index = IndexOf(name);
        if (index == _keys.size()) _keys.push_back(std::move(name));
        _values.resize(_keys.size());
        _values[index] = std::move(value);
    }

    std::vector<std::string> _keys;
    std::vector<T> _values;

private:
    std::size_t IndexOf(std::string_view name) const { return std::ranges::find(_keys, name) - _keys.begin(); }
};

} // namespace Borvane
