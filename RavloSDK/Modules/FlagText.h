#pragma once

#include <string_view>

namespace Ravlo {

/// How the SDK writes a flag in texts and in the log.
constexpr std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace Ravlo
