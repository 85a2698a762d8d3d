#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class Severity { Info, Warning, Error };

/// The application's log. Safe from any thread. An error is something that a sound build never logs: tests fail on it.
class Log {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        WriteFormatted(Severity::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        WriteFormatted(Severity::Warning, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        WriteFormatted(Severity::Error, text, fmt::make_format_args(args...));
    }

    static void Write(Severity severity, std::string_view line);
    /// Sends lines to `sink` in place of the standard error stream; an empty sink goes back to it.
    static void SetSink(Sink sink);

private:
    static void WriteFormatted(Severity severity, fmt::string_view text, fmt::format_args args);
};

/// Calls into game code: an exception is logged and goes no further. Returns whether the call completed.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        Log::Write(Severity::Error, failure.what());
        return false;
    }
}

}  // namespace engine
