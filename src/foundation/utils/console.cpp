/*
 * Passes errors and plain messages to the engine log in a debug build, and drops the other types
 * silently.
 */
#include "foundation/utils/console.h"

#include "engine/engine.h"

using namespace engine;

namespace Shimrea::Utils {

void Console::Print(std::string_view value, LogType logType) {
    if (!Application::Current().Options().debugBuild) return;
    if (logType == LogType::Error) Log::Error("{}", value);
    if (logType == LogType::Log) Log::Info("{}", value);
}

}  // namespace Shimrea::Utils
