#pragma once

#include "engine/core/math.h"

namespace engine {

class Application;

/// The finger, or the mouse standing in for it. It changes only at the start of a frame, and at most once a frame
/// between up and down, so the briefest tap is still seen down for one frame. Positions are in logical pixels.
class Pointer {
public:
    /// True from the frame of `WentDown` until the one before `WentUp`.
    static bool IsDown();
    static bool WentDown();
    static bool WentUp();
    /// The touch that just ended was cut short, not lifted.
    static bool WasCancelled();
    /// Where it is, or was last.
    static Vec2 Position();

    // Told by whoever owns the window, and by tests.
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release(Vec2 position);
    /// Ends the touch without a click, as pausing the application does.
    static void Cancel();
};

/// Shortcuts for those who play on a desktop. Keys are named by their lower-case letter.
class Keyboard {
public:
    static bool WentUp(char key);
    /// Told by whoever owns the window.
    static void Release(char key);
};

void InstallInput(Application& application);

}  // namespace engine
