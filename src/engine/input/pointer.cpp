/*
 * Queues what is told of the finger and plays it into one shared state at the start of a frame,
 * which the static getters then read. Press, Move and Release only append to the queue.
 * BeginFrame, hooked into the input phase by InstallInput, passes the reports that are due to
 * Take, which updates that state and records the path. Released keys go through two strings in a
 * similar way, one being filled while the other is read.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/engine.h"

namespace engine {
namespace {

/// The path keeps at least this much of the finger's past.
constexpr double KEPT_SECONDS = 1;
constexpr double NEVER = std::numeric_limits<double>::infinity();

struct Told {
    enum class Kind { Press, Move, Release, Cancel } kind;
    Vec2 position;
    std::optional<double> seconds;  ///< When not given, the frame that takes it stamps it.
};

struct Input {
    std::deque<Told> told;
    std::deque<Pointer::Report> path;
    std::int64_t reports = 0;
    // Report times are raised to at least this, so the path never runs backwards in time, which
    // the binary search in After relies on.
    double latest = -NEVER;
    double downSeconds = -NEVER;
    double upSeconds = NEVER;
    Vec2 position;
    bool down = false;
    bool wasDown = false;
    bool cancelled = false;
    std::string keysToRelease;
    std::string releasedKeys;

    void BeginFrame() {
        // Keys told since the last frame become readable now and for this frame only.
        releasedKeys = std::exchange(keysToRelease, {});
        wasDown = down;
        cancelled = false;
        const double now = Time::ClockNow();
        for (; !told.empty(); told.pop_front()) {
            const Told& report = told.front();
            const double seconds = report.seconds.value_or(now);
            // A report from the future waits, and so does a second change between up and down. If
            // press, release and press are all due while the finger is up, three frames take one
            // each. Stopping instead of skipping keeps the order.
            if (seconds > now || (down != wasDown && Changes(report.kind))) break;
            Take(report, std::max(seconds, latest));
        }
    }

    // While down, another press counts as a change too and restarts the touch's time. While up, a
    // release or cancel changes nothing but the position.
    bool Changes(Told::Kind kind) const { return down ? kind != Told::Kind::Move : kind == Told::Kind::Press; }

    void Take(const Told& report, double seconds) {
        latest = seconds;
        position = report.position;
        if (Changes(report.kind)) {
            down = report.kind == Told::Kind::Press;
            cancelled = report.kind == Told::Kind::Cancel;
            if (down) {
                downSeconds = seconds;
                upSeconds = NEVER;
            } else {
                upSeconds = seconds;
            }
            Record(down ? Pointer::Report::Kind::Press : Pointer::Report::Kind::Lift, seconds);
        } else if (down) {
            Record(Pointer::Report::Kind::Move, seconds);
        }
    }

    // With reports at 0.0, 0.5, 1.2 and now 2.0 seconds, the first is dropped because the second
    // is already older than 1.0; the second stays because the third is not.
    void Record(Pointer::Report::Kind kind, double seconds) {
        path.push_back({kind, position, seconds, ++reports});
        // One report older than what is kept stays, to tell where the finger was at the start of it.
        while (path.size() > 2 && path[1].seconds < seconds - KEPT_SECONDS) path.pop_front();
    }

    /// The first report later than this time.
    std::deque<Pointer::Report>::const_iterator After(double seconds) const {
        return std::ranges::upper_bound(path, seconds, {}, &Pointer::Report::seconds);
    }
};

PerRun<Input> input;

void Tell(Told::Kind kind, Vec2 position, std::optional<double> seconds) {
    input->told.push_back({kind, position, seconds});
}

}  // namespace

bool Pointer::IsDown() {
    return input->down;
}
bool Pointer::WentDown() {
    return input->down && !input->wasDown;
}
bool Pointer::WentUp() {
    return !input->down && input->wasDown;
}
bool Pointer::WasCancelled() {
    return WentUp() && input->cancelled;
}
Vec2 Pointer::Position() {
    return input->position;
}
double Pointer::DownSeconds() {
    return input->downSeconds;
}
double Pointer::UpSeconds() {
    return input->upSeconds;
}
const std::deque<Pointer::Report>& Pointer::Path() {
    return input->path;
}

Vec2 Pointer::PositionAt(double seconds) {
    const auto& path = input->path;
    if (path.empty()) return input->position;
    const auto after = input->After(seconds);
    if (after == path.begin()) return after->position;
    const Report& before = *std::prev(after);
    // Between a lift and the next press there is no motion to interpolate, so the finger rests
    // where it lifted.
    if (after == path.end() || after->kind == Report::Kind::Press) return before.position;
    // `after` is strictly later than `seconds` and `before` is not, so the divisor is above zero.
    // Reports at 1.0 and 1.5 asked for 1.2 give a share of 0.4.
    const double share = (seconds - before.seconds) / (after->seconds - before.seconds);
    return Lerp(before.position, after->position, static_cast<float>(share));
}

Vec2 Pointer::VelocityBetween(double from, double to) {
    // Written as a negation so that a NaN time gives zero as well.
    if (!(to > from)) return {};
    return (PositionAt(to) - PositionAt(from)) / static_cast<float>(to - from);
}

void Pointer::Press(Vec2 position, double seconds) {
    Tell(Told::Kind::Press, position, seconds);
}
void Pointer::Move(Vec2 position, double seconds) {
    Tell(Told::Kind::Move, position, seconds);
}
void Pointer::Release(Vec2 position, double seconds) {
    Tell(Told::Kind::Release, position, seconds);
}
void Pointer::Press(Vec2 position) {
    Tell(Told::Kind::Press, position, std::nullopt);
}
void Pointer::Move(Vec2 position) {
    Tell(Told::Kind::Move, position, std::nullopt);
}
void Pointer::Release(Vec2 position) {
    Tell(Told::Kind::Release, position, std::nullopt);
}
void Pointer::Cancel() {
    // Replaces the whole queue, so a press still waiting there never takes effect. Having no time,
    // the cancel is due in the very next frame.
    input->told.assign(1, {Told::Kind::Cancel, input->position, std::nullopt});
}
bool Keyboard::WentUp(char key) {
    return input->releasedKeys.find(key) != std::string::npos;
}
void Keyboard::Release(char key) {
    input->keysToRelease += key;
}

void InstallInput(Application& application) {
    application.On(Phase::Input, [] { input->BeginFrame(); });
    // The release of a finger that was down when the game left the screen may never be reported.
    application.onPaused.Add([](bool paused) {
        if (paused) Pointer::Cancel();
    });
}

}  // namespace engine
