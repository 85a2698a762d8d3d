/*
 * Turns a drag into a direction by measuring the finger from a base that is shown on a press and
 * hidden on release.
 */
#include "engine/ui/joystick.h"

#include "engine/engine.h"

namespace engine {

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("base", &Joystick::_base).Add("knob", &Joystick::_knob);
}

void Joystick::PointerDown(const PointerEvent& event) {
    _base->Owner().SetActive(true);
    MoveBase(GetRect().FromScreen(event.position));
}

void Joystick::Dragged(const PointerEvent& event) {
    if (!_base->Owner().IsActive()) PointerDown(event);
    const float radius = std::max(_base->Size().x / 2, 1.0f);
    const Vec2 finger = GetRect().FromScreen(event.position);
    _direction = (finger - Vec2(_base->Owner().LocalPosition())) / radius;
    if (glm::length(_direction) > 1) {
        _direction = Normalized(_direction);
        // Pulls the base along so that the finger stays on its rim. With a radius of 50 and the
        // finger 80 to the right, the base moves 30.
        MoveBase(finger - _direction * radius);
    }
    _knob->SetAnchoredPosition(_direction * radius);
}

void Joystick::LetGo() {
    _direction = {};
    _knob->SetAnchoredPosition({});
    _base->Owner().SetActive(false);
}

void Joystick::MoveBase(Vec2 center) {
    _base->Owner().SetLocalPosition({center, 0});
}

}  // namespace engine
