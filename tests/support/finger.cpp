/*
 * Turns gestures into pointer reports timed on a fixed beat and hands them to the game frame by
 * frame. Pressing, following a path and releasing queue reports, then run frames until the queue
 * is empty. Each frame takes the reports that its end time has reached and then steps the sandbox,
 * which advances the clock that later reports are timed from.
 */
#include "support/finger.h"

#include "engine/input/pointer.h"

using namespace engine;

namespace {

/// Times that differ by less than this are one: a frame and a report on the same beat.
constexpr double SAME_TIME = 1e-9;

// The path must hold a point and be in order of time. Picking the first point strictly later than
// `seconds` keeps the divisor above zero even when two points share a time. With 0 px at 0 s and
// 10 px at 1 s, 0.25 s gives 2.5 px.
Vec2 OffsetAt(const Finger::Path& path, double seconds) {
    const auto after = std::ranges::find_if(path, [&](const Finger::Point& point) { return point.seconds > seconds; });
    if (after == path.begin()) return path.front().offset;
    if (after == path.end()) return path.back().offset;
    const Finger::Point& before = *std::prev(after);
    const double share = (seconds - before.seconds) / (after->seconds - before.seconds);
    return Lerp(before.offset, after->offset, static_cast<float>(share));
}

}  // namespace

Finger::Finger(Sandbox& game, Pace pace, double phase, std::uint32_t seed)
    : _game(game),
      _pace(pace),
      _random(seed),
      _beat(game.clock.Real() + phase / pace.reports),
      _latest(game.clock.Real()) {}

void Finger::Press(Vec2 at) {
    Report(Kind::Press, at, ReportAfter(_game.clock.Real()));
    CatchUp();
}

// ReportAfter skips a beat within SAME_TIME of the time it is given, so taking off twice that lets
// a press land exactly on the starting time.
void Finger::Follow(const Path& path, Way way) {
    // A touch begins with the report of the press, where the finger came down.
    const double start =
        way.presses ? ReportAfter(_game.clock.Real() + way.after - 2 * SAME_TIME) : _game.clock.Real() + way.after;
    const double end = start + path.back().seconds;
    const Vec2 from = Pointer::Position();
    bool isFirst = true;
    for (double seconds = way.presses ? start : ReportAfter(start);; seconds = ReportAfter(seconds)) {
        // The first report at or past the end closes the gesture, and OffsetAt holds it at the
        // last point. A 0.04 s path at 60 reports a second, begun on the beat without a press,
        // reports at 0.017, 0.033 and 0.05 s.
        const bool isLast = seconds >= end - SAME_TIME;
        const Vec2 at = from + OffsetAt(path, seconds - start);
        const Kind kind = std::exchange(isFirst, false) && way.presses ? Kind::Press
                          : isLast && way.lifts                        ? Kind::Release
                                                                       : Kind::Move;
        Report(kind, at, seconds);
        if (isLast) break;
    }
    CatchUp();
}

void Finger::Release() {
    Report(Kind::Release, Pointer::Position(), ReportAfter(_game.clock.Real()));
    CatchUp();
}

void Finger::Wait(double seconds) {
    const double until = _game.clock.Real() + seconds;
    while (_game.clock.Real() < until - SAME_TIME) NextFrame();
}

// Counting from `_latest` too keeps queued reports in rising time, which NextFrame relies on. With
// the beat at 0 and 60 a second, 0.02 s floors to 0.0167 s, which is not later, so the answer is
// 0.0333 s.
double Finger::ReportAfter(double seconds) const {
    const double from = std::max(seconds, _latest);
    double next = _beat + std::floor((from - _beat) * _pace.reports) / _pace.reports;
    while (next <= from + SAME_TIME) next += 1.0 / _pace.reports;
    return next;
}

void Finger::Report(Kind kind, Vec2 at, double seconds) {
    _due.push_back({kind, at, seconds});
    _latest = seconds;
}

void Finger::CatchUp() {
    while (!_due.empty()) NextFrame();
}

void Finger::NextFrame() {
    const double uneven = _pace.unevenness * (2 * static_cast<double>(_random.Value()) - 1);
    const double length = (1 + uneven) / _pace.frames;
    const double frame = _game.clock.Real() + length;
    const auto due =
        std::ranges::find_if(_due, [&](const struct Report& report) { return report.seconds > frame + SAME_TIME; });
    for (auto report = _due.begin(); report != due; ++report) {
        // The tolerance can admit a report just past the frame, so its time is cut to the frame's.
        const double seconds = std::min(report->seconds, frame);
        switch (report->kind) {
            case Kind::Press: Pointer::Press(report->at, seconds); break;
            case Kind::Move: Pointer::Move(report->at, seconds); break;
            case Kind::Release: Pointer::Release(report->at, seconds); break;
        }
    }
    _due.erase(_due.begin(), due);
    _game.StepOnce(length);
}
