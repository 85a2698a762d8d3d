/*
 * Works out when pointer events happened. Note turns the X server's time of a raw event into clock
 * time, and TimeOf gives that to the SDL events that follow, or else the time of the pump. Both go
 * through _latest, so times never run backwards.
 */
#include "app/pointer_times.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_syswm.h>

namespace app {
namespace {

constexpr double MILLISECONDS = 1000;

}  // namespace

PointerTimes::PointerTimes() {
    // SDL holds back raw window-system events unless asked for them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void PointerTimes::Note(const SDL_Event& event, double pumped) {
    if (event.type != SDL_SYSWMEVENT) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& raw = message.msg.x11.event;
    std::uint32_t serverTime = 0;
    switch (raw.type) {
        case ButtonPress:
        case ButtonRelease: serverTime = static_cast<std::uint32_t>(raw.xbutton.time); break;
        case MotionNotify: serverTime = static_cast<std::uint32_t>(raw.xmotion.time); break;
        case EnterNotify:
        case LeaveNotify: serverTime = static_cast<std::uint32_t>(raw.xcrossing.time); break;
        // Keeps an old time from being given to events that don't stem from it.
        default: _pending.reset(); return;
    }
    _pending = FromServer(serverTime, pumped);
#else
    (void)pumped;
#endif
}

double PointerTimes::FromServer(std::uint32_t milliseconds, double pumped) {
    // The server counts milliseconds in 32 bits, which wrap after 49 days.
    if (_lastServerTime) _serverSeconds += static_cast<std::uint32_t>(milliseconds - *_lastServerTime) / MILLISECONDS;
    _lastServerTime = milliseconds;
    _offset = std::min(_offset.value_or(pumped - _serverSeconds), pumped - _serverSeconds);
    // The upper bound includes _latest because clamp needs its bounds in order.
    return _latest = std::clamp(_serverSeconds + *_offset, _latest, std::max(_latest, pumped));
}

double PointerTimes::TimeOf(double pumped) {
    if (_pending) return *_pending;
    return _latest = std::max(_latest, pumped);
}

}  // namespace app
