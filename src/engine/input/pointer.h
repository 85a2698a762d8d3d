#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/math.h"

namespace engine {

class Application;

/// The finger, or the mouse standing in for it. Each report carries the time the finger was there, in seconds of the
/// application's clock (`Clock::Real()`). A frame takes the reports whose time has come, in order, and changes at
/// most once between up and down, so the briefest tap is still seen down for one frame. The finger's path keeps the
/// reports themselves, so that what it did between two frames can be read off it. Positions are in logical pixels.
class Pointer {
public:
    /// One report of the finger in its path.
    struct Report {
        enum class Kind { Press, Move, Lift } kind;
        Vec2 position;
        double seconds;
        /// Counts the reports of the run, from 1, so that a reader can tell which it has seen.
        std::int64_t number;
    };

    /// True from the frame of `WentDown` until the one before `WentUp`.
    static bool IsDown();
    static bool WentDown();
    static bool WentUp();
    /// The touch that just ended was cut short, not lifted.
    static bool WasCancelled();
    /// Where it is, or was last.
    static Vec2 Position();

    /// When the present touch, or the one that ended last, went down; minus infinity before the first.
    static double DownSeconds();
    /// When it lifted or was cut short; infinity while it goes on.
    static double UpSeconds();
    /// The touches' reports that frames have taken, oldest first: those of the last second or so, and one before
    /// them. A lifted finger reports nothing until it presses again.
    static const std::deque<Report>& Path();
    /// Where the finger was at this time: evenly between two reports of a touch, where it lifted until it pressed
    /// again, at the oldest report before them and at the latest after them.
    static Vec2 PositionAt(double seconds);
    /// Its mean velocity from one time to a later one, in logical pixels a second; zero over no time.
    static Vec2 VelocityBetween(double from, double to);

    // Told by whoever owns the window, and by tests. Without a time, the time of the frame that takes the report.
    static void Press(Vec2 position, double seconds);
    static void Move(Vec2 position, double seconds);
    static void Release(Vec2 position, double seconds);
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
