/*
 * Runs the press, click and squash of buttons and the state of toggles. Pointer events only record
 * whether the button is held and when that last changed; `Apply` derives the squash from that
 * moment whenever it is called, so no step per frame is needed.
 */
#include "engine/ui/button.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr Vec2 SQUASH{0.04f, 0.12f};
constexpr float PRESS_SECONDS = 0.05f;
constexpr float SPRING_DAMPING = 12;
constexpr float SPRING_RADIANS_A_SECOND = 30;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::_interactable)
        .Add("lockedTint", &Control::_lockedTint)
        .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::TakesInput() const {
    // Starts at the control's own object and goes up to the root; one enabled group that is not
    // interactable is enough to block it.
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Control::Apply(Brush& brush) const {
    if (!_interactable) brush.tint = brush.tint * _lockedTint;
}

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Control>()
        .Add("onClick", &Button::_onClick)
        .Add("onPress", &Button::_onPress)
        .Add("squash", &Button::_squash);
}

void Button::Apply(Brush& brush) const {
    Control::Apply(brush);
    if (!_changedAt) return;
    // At full depth and a `_squash` of 1 the scale is 0.96 by 0.88. A negative depth stretches the
    // button beyond its size.
    const Vec3 scale(1.0f - SQUASH * _squash * Depth(*_changedAt), 1);
    const Vec3 center = GetRect().WorldCenter();
    const Quat& rotation = Owner().Rotation();
    // The inverse first brings the rect's center to the origin and undoes its rotation, so the
    // scale works along the button's own axes and around its center.
    brush.warp *= ComposeMatrix(center, rotation, scale) * glm::inverse(ComposeMatrix(center, rotation, Vec3(1)));
}

void Button::PointerDown(const PointerEvent&) {
    _pressed = TakesInput();
    if (!_pressed) return;
    _changedAt = Time::PreciseReal();
    _onPress.Call();
}

void Button::PointerUp(const PointerEvent&) {
    // Only a release that ends an accepted press restarts the clock; otherwise a locked button
    // would spring.
    if (std::exchange(_pressed, false)) _changedAt = Time::PreciseReal();
}

void Button::PointerClicked(const PointerEvent&) {
    // Asked again because the control may have been locked since the press.
    if (!TakesInput()) return;
    Clicked();
    _onClick.Call();
    onClick();
}

void Button::Disabled() {
    // Without this reset the button would resume an old press or spring when it is enabled again.
    _pressed = false;
    _changedAt.reset();
}

float Button::Depth(double changedAt) const {
    const auto seconds = static_cast<float>(Time::PreciseReal() - changedAt);
    if (_pressed) return Clamp01(seconds / PRESS_SECONDS);
    // A damped swing from 1 at the release: it passes 0 after about 0.05 seconds and reaches about
    // -0.28 after 0.1, then dies away.
    return std::exp(-SPRING_DAMPING * seconds) * std::cos(SPRING_RADIANS_A_SECOND * seconds);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Button>()
        .Add("isOn", &Toggle::_isOn)
        .Add("whenOn", &Toggle::_whenOn)
        .Add("whenOff", &Toggle::_whenOff)
        .Add("onChanged", &Toggle::_onChanged);
}

void Toggle::SetOn(bool on) {
    // Also stops a listener that sets the same value again from calling itself forever.
    if (on == _isOn) return;
    // State and objects change first, so listeners find them up to date.
    SetOnSilently(on);
    _onChanged.Call(Encode(on));
    onChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

}  // namespace engine
