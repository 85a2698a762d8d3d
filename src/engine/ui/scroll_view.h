#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

namespace engine {

/// Lets the player drag a child that is larger than this rect. Only after a drag does it move the content by itself,
/// gliding and springing back from the ends; code that moves the content meanwhile takes over.
class ScrollView : public Widget, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    const Ref<Rect>& Content() const { return _content; }
    Vec2 ViewportSize() const { return GetRect().Size(); }
    void StopMovement() { _leftAt.reset(); }

    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override;

private:
    void Created() override { GetRect(); }
    void Disabled() override;
    void LateUpdate() override;

    Vec2 Axes() const { return {_horizontal, _vertical}; }
    /// The nearest anchored position at which the content leaves no gap in the view.
    Vec2 WithinEnds(Vec2 position) const;
    void Glide(float seconds, Vec2 from);

    Ref<Rect> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;

    std::optional<Vec2> _grip;    ///< From the finger to the content, while it is dragged.
    std::optional<Vec2> _leftAt;  ///< Where the content was last frame, while it is dragged or gliding.
    Vec2 _velocity;
};

}  // namespace engine
