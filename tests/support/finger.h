#pragma once

#include <vector>

#include "engine/core/random.h"
#include "support/sandbox.h"

/// How a touch screen reports the finger, and how frames come.
struct FingerPace {
    int reports = 60;  ///< A second, on the screen's beat.
    int frames = 60;   ///< A second, on average.
    /// Each frame lasts up to this share longer or shorter than the average.
    double unevenness = 0;
};

/// A finger on the game's screen as a touch screen reports it: on the screen's own beat, each report with the time
/// the finger was there, taken by the first frame that comes after it. Frames come steadily or unevenly, at their own
/// rate. Tables of gestures and the bot's drags both play through it.
class Finger {
public:
    /// Where the finger is along a gesture: seconds from its start, and logical pixels from where it starts. It moves
    /// evenly from one point to the next.
    struct Point {
        double seconds;
        engine::Vec2 offset;
    };
    using Path = std::vector<Point>;

    using Pace = FingerPace;

    /// The beat and the frames begin now. `phase` puts the first report so far into the time between two.
    explicit Finger(Sandbox& game, Pace pace = {}, double phase = 0, std::uint32_t seed = 1);

    /// Puts it down at the next report, and lets frames come until the game has seen it.
    void Press(engine::Vec2 at);
    struct Way {
        /// The gesture starts so long after the latest frame.
        double after = 0;
        /// The finger comes down as it starts, on the first report from `after` on: that report is the press.
        bool presses = false;
        /// It is let go with its last movement.
        bool lifts = false;
    };
    /// Moves it along the gesture from where it is. Each report on the beat within the gesture tells where it is then,
    /// and the first at or after its end tells where it ends. Frames come until the game has taken it all.
    void Follow(const Path& path, Way way);
    void Follow(const Path& path) { Follow(path, Way{}); }
    /// Lifts it where it is, at the next report.
    void Release();
    /// Lets frames come for so long, the finger still.
    void Wait(double seconds);

private:
    enum class Kind { Press, Move, Release };
    struct Report {
        Kind kind;
        engine::Vec2 at;
        double seconds;
    };

    /// The first report on the beat after this time.
    double ReportAfter(double seconds) const;
    void Report(Kind kind, engine::Vec2 at, double seconds);
    /// Lets frames come until one has taken every report.
    void CatchUp();
    void NextFrame();

    Sandbox& _game;
    Pace _pace;
    engine::RandomStream _random;
    double _beat;  ///< The time of one report on the beat.
    double _latest;
    std::vector<struct Report> _due;  ///< Reports that no frame has come after yet.
};
