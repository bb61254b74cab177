/*
 * Sends log lines to standard error and, while a Log exists, to its listeners. Write is the common
 * path: it counts errors, echoes if asked to, then raises onLine. ForTerminal makes the echoed
 * text fit a terminal, while listeners get the text with its tags.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Color.h"

#include <unistd.h>

#include <cstdio>

namespace Engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

std::string TerminalColour(Color colour) {
    const auto [r, g, b, a] = colour.ToBytes();
    return fmt::format("\x1b[38;2;{};{};{}m", r, g, b);
}

void Echo(const LogLine& line) {
    static const bool coloured = isatty(STDERR_FILENO) != 0;
    const char* prefix = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, Log::ForTerminal(line.text, coloured)).c_str(), stderr);
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    const LogLine line{level, std::move(text)};
    // Without a Log, the line is echoed but neither counted nor signalled.
    if (!Exists()) return Echo(line);

    Log& log = Get();
    if (level == LogLevel::Error) ++log.errorCount;
    if (log.echo) Echo(line);
    log.onLine(line);
}

// The pointer must not be null, since it is rethrown to learn the exception's type.
void Log::Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error("{}", exception.what());
    } catch (...) {
        Error("An exception of an unknown type was thrown");
    }
}

std::string Log::ForTerminal(std::string_view text, bool coloured) {
    std::string result;
    while (!text.empty()) {
        // An opening tag without a closing bracket is printed as plain text.
        const auto tagEnd = text.starts_with(OpeningTag) ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            const auto colour = Color::Parse(text.substr(OpeningTag.size(), tagEnd - OpeningTag.size()));
            // A tag with an unknown colour is dropped without effect.
            if (coloured && colour) result += TerminalColour(*colour);
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(ClosingTag)) {
            if (coloured) result += "\x1b[0m";
            text.remove_prefix(ClosingTag.size());
        } else {
            const auto byte = static_cast<unsigned char>(text.front());
            // Replacing the escape character keeps logged text from sending terminal commands of
            // its own.
            result += byte < ' ' && byte != '\n' && byte != '\t' ? '?' : text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Engine
