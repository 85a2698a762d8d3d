#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {

/// A value chosen along a horizontal track.
class Slider : public Control, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return _value; }
    /// Clamps it to the range, and announces a change as a drag would.
    void SetValue(float value);
    /// Brings the value into the range without announcing it.
    void SetRange(float min, float max);
    Event<float> onChanged;

    void PointerDown(const PointerEvent& event) override { Dragged(event); }
    void Dragged(const PointerEvent& event) override;

private:
    void Enabled() override { Show(); }
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<Image> _fill;   ///< Optional.
    Ref<Rect> _handle;  ///< Travels the width of its parent.
    Bindings _onChanged;
};

}  // namespace engine
