/*
 * Moves or shrinks UI rects by the part of the screen outside the safe area, converted from screen
 * pixels to layout units.
 */
#include "foundation/utils/screen_fit.h"

#include "engine/engine.h"

using namespace engine;

// Each call moves the rect down from where it is now, so a second call would add a second drop.
void Shimrea::TopOffsetSafeArea::CheckSafeArea() {
    const float unsafeHeight = Screen::Height() - Screen::SafeArea().Size().y;
    if (unsafeHeight <= 0) return;
    const float drop = unsafeHeight * (DEFAULT_SREEN_HEIGHT / Screen::Height());
    GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() - Vec2(0, drop));
}

void SafeAreaSizeOffset::Describe(Fields<SafeAreaSizeOffset>& fields) {
    fields.Add("_rt", &SafeAreaSizeOffset::_rt).Add("_side", &SafeAreaSizeOffset::_side);
}

void SafeAreaSizeOffset::BeforeFirstFrame() {
    const bool isTop = _side == ScreenSide::Top;
    const float inset = isTop ? Screen::Height() - Screen::SafeArea().max.y : Screen::SafeArea().min.y;
    const Vec2 cut{0, _rt->Size().y / Screen::Height() * inset};
    // With a centred pivot, half the cut keeps the opposite edge in place: a cut of 100 at the top
    // lowers the centre by 50.
    _rt->SetAnchoredPosition(_rt->AnchoredPosition() + cut * (isTop ? -0.5f : 0.5f));
    _rt->SetSizeDelta(_rt->SizeDelta() - cut);
}
