#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Type.h"
#include "Scripts/Namespace.h"

#include <any>
#include <array>
#include <optional>

namespace Borvane::Utilities {

constexpr std::array<std::string_view, 2> TrueOptions{"true", "yes"};
constexpr std::array<std::string_view, 2> FalseOptions{"false", "no"};

/// A whole number with an optional sign, and nothing but white space around it.
std::optional<int> ParseInt(std::string_view text);

/// Converts a spreadsheet's cell to the type that `TypeOf<T>()` gives: std::string, int, float or bool; a std::vector
/// of the first three, a Vec2 or a Vec3, with commas between; or an enumeration, whose number comes as an int. What is
/// wrong reads as 0 or false and sets `error`. Any other type, and a name that an enumeration lacks, give nothing.
std::any Parse(std::string_view s, const Type& t, bool& error);
std::any Parse(std::string_view s, const Type& t);

/// Cuts a line of CSV at the commas outside quotes, and drops the quotes.
std::vector<std::string> Split(std::string_view line);
/// Cuts at every separator.
std::vector<std::string> SplitAt(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// What follows the last slash of the address, without the query.
std::string GetUrlFilename(std::string_view url);

} // namespace Borvane::Utilities
