#pragma once

#include <string_view>

namespace Content {

/// The length of a tune from abc2midi, to the end of its last bar. Throws if its tempo changes.
double LoopSeconds(std::string_view midi);

} // namespace Content
