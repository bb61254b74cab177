#pragma once

#include <string>

namespace Borvane {

/// What an authoring tool calls the column of a record's field.
struct TableFieldAttributes {
    std::string name;
};

} // namespace Borvane
