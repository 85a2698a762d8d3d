#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "sdk/core/properties.h"

namespace MorvaneSDK {

NAMED_ENUM(LogLevel, Info, Warning, Error, None = 255);

struct LoggingSettings {
    static void Describe(engine::Fields<LoggingSettings>& fields);

    LogLevel EnvironmentLogLevel() const;
    /// The preference "MorvaneSDK.Logging.LogLevel" overrides the environment's level, by name or by number.
    LogLevel CurrentLogLevel() const;
    /// Whether the vendors' clients should be verbose.
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() < LogLevel::Warning; }

    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
    bool _isIosDebugBuildLogsInConsoleEnabled = true;
};

/// Writes the SDK's lines of its level and above to the engine's log, as "Morvane:W: text".
class Logger {
public:
    explicit Logger(LogLevel level) : _level(level) {}

    void Log(LogLevel level, std::string_view text, std::string_view colorHex = {}) const;

    /// An information line about an analytics event that has been sent.
    void LogEvent(std::string_view serviceName, std::string_view eventName, std::string_view json = {}) const;
    void LogEvent(std::string_view serviceName, std::string_view eventName, const Properties& properties) const;

private:
    LogLevel _level;
};

/// Through the SDK's logger.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> text, Args&&... args) {
    Log(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> text, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> text, Args&&... args) {
    Log(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace MorvaneSDK
