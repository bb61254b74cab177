#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Core/Signal.h"

#include <fmt/core.h>

#include <exception>
#include <string>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    /// As it was logged, with its colour tags.
    std::string text;
};

/// The debug log. Lines go to standard error, also outside a Runtime.
class Log : public Current<Log> {
public:
    explicit Log(bool echo) : echo(echo) {}

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string text);
    static void Exception(const std::exception_ptr& error);

    /// Turns `<color=...>` tags into terminal colours, or strips them. Control characters are made harmless.
    static std::string ForTerminal(std::string_view text, bool coloured);

    int ErrorCount() const { return errorCount; }

    Signal<const LogLine&> onLine;

private:
    bool echo;
    int errorCount = 0;
};

/// Runs someone else's code, so that an error in it is logged and does not end the frame.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Engine
