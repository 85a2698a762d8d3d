/*
 * Decides which messages are written and in what form. The level comes from a stored preference if
 * it can be read, and otherwise from the build type. Events are turned into one line and go
 * through the same Log as plain messages, so one threshold governs both.
 */
#include "sdk/core/logger.h"

#include "engine/storage/preferences.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/json_utility.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

using namespace engine;

void LoggingSettings::Describe(Fields<LoggingSettings>& fields) {
    fields.Add("_editorLogLevel", &LoggingSettings::_editorLogLevel)
        .Add("_debugBuildLogLevel", &LoggingSettings::_debugBuildLogLevel)
        .Add("_releaseBuildLogLevel", &LoggingSettings::_releaseBuildLogLevel)
        .Add("_isIosDebugBuildLogsInConsoleEnabled", &LoggingSettings::_isIosDebugBuildLogsInConsoleEnabled);
}

LogLevel LoggingSettings::EnvironmentLogLevel() const {
    return Application::Current().Options().debugBuild ? _debugBuildLogLevel : _releaseBuildLogLevel;
}

LogLevel LoggingSettings::CurrentLogLevel() const {
    const std::string chosen = Preferences::GetString("MorvaneSDK.Logging.LogLevel");
    // A number is tried first, then a level's name in any case with spaces around it ignored, so "
    // warning " selects Warning. Other text leaves the choice to the build type.
    if (const auto number = ParseInt(chosen)) return static_cast<LogLevel>(*number);
    for (const LogLevel level : EnumValues<LogLevel>()) {
        if (EqualsIgnoreCase(Trim(chosen), EnumName(level))) return level;
    }
    return EnvironmentLogLevel();
}

void Logger::Log(LogLevel level, std::string_view text, std::string_view colorHex) const {
    // Tested before formatting, so a message below the threshold costs little.
    if (level < _level) return;
    const auto write = [&](Severity severity, char label) {
        std::string line = fmt::format("Morvane:{}: {}", label, text);
        // The colour tag wraps the whole line, label included; without a colour a warning reads
        // "Morvane:W: text".
        if (!colorHex.empty()) line = fmt::format("<color={}>{}</color>", colorHex, line);
        engine::Log::Write(severity, line);
    };
    switch (level) {
        case LogLevel::Info: return write(Severity::Info, 'I');
        case LogLevel::Warning: return write(Severity::Warning, 'W');
        case LogLevel::Error: return write(Severity::Error, 'E');
        case LogLevel::None: return;
    }
    // Reached only for a value outside the named levels, as every case above returns.
    engine::Log::Error("Unsupported {}, {}", EnumName(level), text);
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName, std::string_view json) const {
    // Blank JSON leaves out the second colon too, giving "service: event".
    const bool isBare = CSharpUtility::IsBlank(json);
    Log(LogLevel::Info, fmt::format("{}: {}{}{}", serviceName, eventName, isBare ? "" : ": ", isBare ? "" : json));
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName, const Properties& properties) const {
    // Log would drop the line anyway; asking here saves serializing the properties.
    if (_level > LogLevel::Info) return;
    LogEvent(serviceName, eventName, properties.empty() ? "" : JsonUtility::Serialize(properties));
}

void Log(LogLevel level, std::string_view text) {
    Morvane::Logger().Log(level, text);
}

}  // namespace MorvaneSDK
