/*
 * Plays the sandbox's finger calls through short-lived Finger objects, whose beat starts at the
 * clock's present time, and taps a UI object only after checking that the tap would reach it.
 */
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "support/finger.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

// One enabled group with no alpha, on the object or above it, is enough; disabled groups do not
// count.
bool IsFadedOut(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->Alpha() <= 0) return true;
    }
    return false;
}

}  // namespace

// The finger is reported on the frames' own beat, each report at the time of the frame that takes it.

void Sandbox::Press(Vec2 point) {
    Finger(*this).Press(point);
}

void Sandbox::DragTo(Vec2 point, int frames) {
    if (frames < 1) return;
    // Over three frames the reports give a third, two thirds and all of the way.
    Finger(*this).Follow({{0, {}}, {frames * FRAME, point - Pointer::Position()}});
}

void Sandbox::Release() {
    Finger(*this).Release();
}

void Sandbox::Tap(Vec2 point) {
    Press(point);
    Release();
}

bool Sandbox::TapOn(const Ref<Object>& target) {
    if (!target || !target->IsActiveInHierarchy() || !target->Get<Rect>() || IsFadedOut(target)) return false;
    const Vec2 point = target->Get<Rect>()->ScreenCenter();
    // Only the centre is tested, before any frame runs, so a refused tap leaves the game as it
    // was.
    if (!Area{{}, Screen::Size()}.Contains(point) || TapTargetAt(point) != target) return false;
    Tap(point);
    return true;
}
