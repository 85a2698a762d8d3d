#pragma once

#include <chrono>

namespace engine {

/// A date and time of day as the device's own clock shows it. The player can set it back.
using WallTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Negative when `to` is the earlier one.
double SecondsBetween(WallTime from, WallTime to);
WallTime AddSeconds(WallTime time, double seconds);

/// Where the application gets its time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back.
    virtual double Real() const = 0;
    virtual WallTime Wall() const = 0;
    /// How far the wall clock is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    double Real() const override;
    WallTime Wall() const override;
    std::chrono::seconds UtcOffset() const override;
};

/// A clock that moves only when told to, for tests and the bot.
class VirtualClock final : public Clock {
public:
    double Real() const override { return _real; }
    WallTime Wall() const override { return AddSeconds(_wallAtZero, _real); }
    std::chrono::seconds UtcOffset() const override { return {}; }

    void Advance(double seconds) { _real += seconds; }
    /// Moves the wall clock alone, as a player changing the date does.
    void ShiftWall(double seconds) { _wallAtZero = AddSeconds(_wallAtZero, seconds); }

private:
    double _real = 0;
    WallTime _wallAtZero = std::chrono::local_days{std::chrono::year{2025} / 6 / 2} + std::chrono::hours{12};
};

}  // namespace engine
