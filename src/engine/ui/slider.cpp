/*
 * Keeps a value within a range and shows it as a fill and a handle position. A press or drag
 * becomes a value along the track and goes through SetValue, which updates the picture before it
 * calls the bindings and then the event.
 */
#include "engine/ui/slider.h"

#include "engine/engine.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Control>()
        .Add("value", &Slider::_value)
        .Add("min", &Slider::_min)
        .Add("max", &Slider::_max)
        .Add("fill", &Slider::_fill)
        .Add("handle", &Slider::_handle)
        .Add("onChanged", &Slider::_onChanged);
}

void Slider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    // The comparison is with the clamped value, so dragging on beyond an end announces nothing
    // more.
    if (std::exchange(_value, value) == value) return;
    Show();
    _onChanged.Call(Encode(value));
    onChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    _value = Clamp(_value, min, max);
    Show();
}

void Slider::Dragged(const PointerEvent& event) {
    if (!TakesInput()) return;
    const Rect& track = Rect::Of(*_handle->Owner().Parent());
    const Area area = track.LocalArea();
    // On a track from -100 to 100, a finger at 50 gives a share of 0.75, which is 7.5 in a range
    // of 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, track.FromScreen(event.position).x)));
}

void Slider::Show() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(share);
    _handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace engine
