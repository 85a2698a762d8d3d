#pragma once

#include "engine/assets/references.h"
#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Something that the player operates. A locked one still keeps the pointer from what lies behind it.
class Control : public Widget, public IBrushEffect {
public:
    static void Describe(Fields<Control>& fields);

    /// Its own switch. While that is off it is drawn dimmed.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable itself and in every group above it.
    bool TakesInput() const;

    void Apply(Brush& brush) const override;

protected:
    void Created() override { GetRect(); }

private:
    bool _interactable = true;
    Color _lockedTint{0.74f, 0.68f, 0.8f};
};

/// Squashes under the finger, springs back, and reports the click. The squash is only drawn: the object's scale stays
/// free for clips and tweens.
class Button : public Control, public IPressHandler, public IClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    /// Raised after the authored bindings have been called.
    Event<> onClick;

    void Apply(Brush& brush) const override;
    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void PointerClicked(const PointerEvent& event) override;

protected:
    void Disabled() override;
    virtual void Clicked() {}

private:
    /// 1 when fully pressed; below zero while it overshoots on the way back.
    /// How far it is pushed in, for a change made at `changedAt`.
    float Depth(double changedAt) const;

    Bindings _onClick;
    Bindings _onPress;  ///< Called as the finger comes down, for games of timing.
    float _squash = 1;
    bool _pressed = false;
    std::optional<double> _changedAt;
};

/// A button that is on or off, and shows one of two objects.
class Toggle : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    /// Announces a change as a tap would.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    Event<bool> onChanged;

private:
    void Enabled() override { SetOnSilently(_isOn); }
    void Clicked() override { SetOn(!_isOn); }

    bool _isOn = true;
    Ref<Object> _whenOn;   ///< Optional.
    Ref<Object> _whenOff;  ///< Optional.
    Bindings _onChanged;
};

}  // namespace engine
