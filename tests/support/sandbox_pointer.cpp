#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

bool IsFadedOut(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->Alpha() <= 0) return true;
    }
    return false;
}

}  // namespace

void Sandbox::Press(Vec2 point) {
    Pointer::Press(point);
    Step();
}

void Sandbox::DragTo(Vec2 point, int frames) {
    for (int left = frames; left > 0; --left) {
        Pointer::Move(left == 1 ? point : Lerp(Pointer::Position(), point, 1.0f / static_cast<float>(left)));
        Step();
    }
}

void Sandbox::Release() {
    Pointer::Release(Pointer::Position());
    Step();
}

void Sandbox::Tap(Vec2 point) {
    Press(point);
    Release();
}

bool Sandbox::TapOn(const Ref<Object>& target) {
    if (!target || !target->IsActiveInHierarchy() || !target->Get<Rect>() || IsFadedOut(target)) return false;
    const Vec2 point = target->Get<Rect>()->ScreenCenter();
    if (!Area{{}, Screen::Size()}.Contains(point) || TapTargetAt(point) != target) return false;
    Tap(point);
    return true;
}
