/*
 * Polls the screen each frame for a turn or a new size, and works out how much of each edge is
 * covered. Insets are chosen edge by edge, so one result can mix platform values with those of the
 * safe area.
 */
#include "sdk/core/screen_services.h"

#include "engine/core/screen.h"
#include "platform/app_utility.h"
#include "platform/services.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

ScreenOrientation OrientationNow() {
    // A square screen counts as portrait, and a wide one is reported as `LandscapeLeft` whichever
    // way it was turned.
    return Screen::WIDTH > Screen::Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace

void ScreenOrientationService::Created() {
    _orientation = OrientationNow();
}

void ScreenOrientationService::LateUpdate() {
    if (const ScreenOrientation now = OrientationNow(); now != _orientation) {
        OnOrientationChanged(now);
        _orientation = now;
    }
    // `exchange` stores the new size and returns the old one for the comparison, so `_size` is
    // current when listeners run.
    if (std::exchange(_size, Screen::Size()) != Screen::Size()) OnScreenSizeChanged(_size);
}

std::string Insets::ToString() const {
    return fmt::format("Top: {}, Right: {}, Bottom: {}, Left: {}", Top, Right, Bottom, Left);
}

Insets ScreenUtility::SafeAreaInsets() {
    // The y axis points up: on a screen 1000 high with a safe area from 20 to 950, the bottom
    // inset is 20 and the top one 50.
    const glm::ivec2 low(Screen::SafeArea().min);
    const glm::ivec2 high(Screen::Size() - Screen::SafeArea().max);
    return {.Top = high.y, .Right = high.x, .Bottom = low.y, .Left = low.x};
}

Insets ScreenUtility::GetScreenInsets() const {
    const platform::WindowInsets system = platform::Get<platform::IAppUtility>().GetWindowInsets();
    const Insets safe = SafeAreaInsets();
    // Zero means not reported: a system top of 0 with a safe top of 44 gives 44.
    const auto either = [](int reported, int fallback) { return reported > 0 ? reported : fallback; };
    return {either(system.top, safe.Top), either(system.right, safe.Right), either(system.bottom, safe.Bottom),
            either(system.left, safe.Left)};
}

}  // namespace MorvaneSDK
