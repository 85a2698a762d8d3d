#pragma once

namespace app {

/// Plays the game in a window until it is closed or told to end. Returns the exit status.
int RunProgram(int argc, const char* const* argv);

}  // namespace app
