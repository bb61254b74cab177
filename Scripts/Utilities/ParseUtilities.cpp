/*
 * Turns spreadsheet text into typed values. Parse picks a CellReader method by the wanted type,
 * and the reader reports failures through the caller's error flag while still returning a usable
 * default. Lists and vectors are cut by SplitAt and read element by element with the same scalar
 * readers. Split is the quote-aware cutter for whole lines and stands apart from Parse.
 */
#include "Scripts/Utilities/ParseUtilities.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ParseNumber.h"
#include "Engine/Core/Reflection.h"

#include <cctype>

namespace Borvane::Utilities {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The parameter is unsigned because std::tolower is undefined for negative char values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// A number may have spaces around it, and a plus sign.
template <class Number>
std::optional<Number> ParsePadded(std::string_view text) {
    text = Trim(text);
    // The sign stays on "+-5", which would otherwise turn into "-5" and pass as a number.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return TryParseNumber<Number>(text);
}

/// Reads cells, and remembers whether any was wrong.
struct CellReader {
    int Int(std::string_view s) { return OrZero(ParseInt(s), s, "Integer"); }

    // A decimal comma is accepted, so "1,5" becomes "1.5". Within a list the commas have already
    // separated the elements, and the same text gives 1 and 5. The warning quotes the cell as it
    // was written.
    float Float(std::string_view s) {
        std::string pointed(s);
        std::ranges::replace(pointed, ',', '.');
        return OrZero(ParsePadded<float>(pointed), s, "Float");
    }

    bool Bool(std::string_view s) {
        const auto isWord = [s](std::string_view word) { return EqualIgnoringCase(s, word); };
        if (std::ranges::any_of(TrueOptions, isWord)) return true;
        // Or-ing keeps an error that was set earlier. The text is compared untrimmed, and a word
        // in neither list reads as false without a log entry.
        error |= std::ranges::none_of(FalseOptions, isWord);
        return false;
    }

    // An empty cell still has one empty part, so the element reader runs at least once.
    template <class T>
    std::vector<T> List(std::string_view s, T (CellReader::*element)(std::string_view)) {
        std::vector<T> list;
        for (const std::string& part : SplitAt(s, ',')) list.push_back((this->*element)(part));
        return list;
    }

    Vec3 Vector(std::string_view s) {
        std::vector<float> numbers = List(s, &CellReader::Float);
        // Missing components become 0 and surplus ones are dropped: "1,2" gives (1, 2, 0).
        numbers.resize(3);
        return {numbers[0], numbers[1], numbers[2]};
    }

    std::any Enum(std::string_view s, const Type& t) {
        for (const Enumerator& enumerator : t.enumerators)
            if (EqualIgnoringCase(Trim(s), enumerator.name)) return enumerator.value;
        error = true;
        return {};
    }

    template <class Number>
    Number OrZero(std::optional<Number> number, std::string_view s, std::string_view kind) {
        if (number) return *number;
        Log::Warning("Error at parsing '{}' to {}", s, kind);
        error = true;
        return 0;
    }

    // This refers to the caller's flag, which must outlive the reader.
    bool& error;
};

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParsePadded<int>(text);
}

std::any Parse(std::string_view s, const Type& t, bool& error) {
    // The flag is cleared first, so it tells of this call alone.
    error = false;
    CellReader read{error};
    if (t.Is(TypeOf<std::string>())) return std::string(s);
    if (t.Is(TypeOf<int>())) return read.Int(s);
    if (t.Is(TypeOf<float>())) return read.Float(s);
    if (t.Is(TypeOf<bool>())) return read.Bool(s);
    // The parts keep their spaces and quotes: "a, b" gives "a" and " b".
    if (t.Is(TypeOf<std::vector<std::string>>())) return SplitAt(s, ',');
    if (t.Is(TypeOf<std::vector<int>>())) return read.List(s, &CellReader::Int);
    if (t.Is(TypeOf<std::vector<float>>())) return read.List(s, &CellReader::Float);
    if (t.Is(TypeOf<Vec2>())) return Vec2(read.Vector(s));
    if (t.Is(TypeOf<Vec3>())) return read.Vector(s);
    // An unsupported type gives an empty value but leaves the flag false, whereas an unknown
    // enumerator name sets it.
    return t.kind == Type::Kind::Enum ? read.Enum(s, t) : std::any();
}

std::any Parse(std::string_view s, const Type& t) {
    bool error = false;
    return Parse(s, t, error);
}

std::vector<std::string> Split(std::string_view line) {
    // Starting with one cell makes an empty line give one empty cell. The line "a,b",c with its
    // first two letters quoted gives the cells a,b and c.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '"')
            quoted = !quoted;
        else if (letter == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += letter;
    }
    return cells;
}

// The result has one part more than there are separators, empty parts included: "a,,b" gives "a",
// "" and "b".
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

// The result is a view into the given text and must not outlive it. Blank text gives an empty
// view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const auto first = text.find_first_not_of(Space);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::string GetUrlFilename(std::string_view url) {
    // The query goes first, so that a slash inside it does not count: "a/b.png?x=c/d" gives
    // "b.png". Text without a slash gives the empty text.
    const auto segments = SplitAt(url.substr(0, url.find('?')), '/');
    return segments.size() > 1 ? segments.back() : "";
}

} // namespace Borvane::Utilities
