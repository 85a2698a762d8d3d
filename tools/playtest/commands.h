#pragma once

#include <functional>
#include <vector>

#include "session.h"

namespace playtest {

/// One way to play. Each has a file of its own and is listed in main.cpp.
struct Command {
    const char* name;
    const char* description;
    std::vector<const char*> parameters;  ///< Each is a whole number from 1 up.
    /// Says whether it got where it was going.
    std::function<bool(Session& session, const std::vector<int>& arguments)> play;
};

Command BenchCommand();
Command LevelsCommand();
Command MonkeyCommand();
Command TourCommand();
Command GymCommand();
Command DebugCommand();
Command HoldingCommand();
Command KillsCommand();

}  // namespace playtest
