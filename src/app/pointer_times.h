#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace app {

/// When the finger was where the window's events say, on the application's clock. Under X11 every pointer event
/// carries the server's own time in milliseconds, which SDL hands on in a window-system event just before the events
/// it makes of it (a press may make a motion first); elsewhere an event is known only from the moment it is pumped.
class PointerTimes {
public:
    PointerTimes();

    /// Called for every event, with the clock's time at the pump.
    void Note(const SDL_Event& event, double pumped);
    /// The time of a pointer event that was just pumped.
    double TimeOf(double pumped);
    /// Places the server's time of an event on the clock, by the smallest lag seen between the two so far: never
    /// after the moment it was pumped, nor before the event before it.
    double FromServer(std::uint32_t milliseconds, double pumped);

private:
    std::optional<double> _pending;  ///< The time of the window system's latest event, for the events made of it.
    std::optional<std::uint32_t> _lastServerTime;
    double _serverSeconds = 0;  ///< The server's time, unwrapped.
    /// The clock's time less the server's, at its smallest: an event is never placed after it was pumped.
    std::optional<double> _offset;
    double _latest = 0;  ///< Events never go back in time.
};

}  // namespace app
