#pragma once

#include <string_view>

namespace Shimrea::Utils {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Traces for developers.
class Console {
public:
    /// Prints only in a debug build, and only errors and plain messages.
    static void Print(std::string_view value, LogType logType = LogType::Log);
};

}  // namespace Shimrea::Utils
