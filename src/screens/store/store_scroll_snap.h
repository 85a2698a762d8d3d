#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"

namespace Modules::Store {

/// How many pages a drag over `distanceInPages` turns: one, and another for each whole page and a bit.
int PagesTurned(float distanceInPages, float triggerPercent);

/// Makes the scroll view on its object come to rest on whole pages.
class StoreScrollSnap : public engine::Component, public engine::IDragHandler {
public:
    static void Describe(engine::Fields<StoreScrollSnap>& fields);

    /// To be called once the pages are in place.
    void Init();
    int CurrentIndex() const { return _actualIndex; }
    /// Jumps there. A page that doesn't exist keeps the present one.
    void MoveToIndex(int index);
    /// Glides there.
    void SnapToIndex(int index);
    void SnapToNext() { TurnPage(1); }
    void SnapToPrev() { TurnPage(-1); }

    void DragBegan(const engine::PointerEvent& /*event*/) override { OnStartDrag(); }
    void Dragged(const engine::PointerEvent& event) override;
    void DragEnded(const engine::PointerEvent& event) override;

    engine::Event<int> OnChangeIndex;
    engine::Event<> OnStartDrag;

private:
    void LateUpdate() override;
    void TurnPage(int pages);
    void ChangeIndex(int index);
    int PageCount() const;
    int MaxIndex() const;
    float PagePosition() const { return -_cellSize.x * static_cast<float>(_cellIndex); }
    void PlaceContent(float x);
    void SetSnapping(bool snapping);

    int _startingIndex = 0;
    bool _wrapAround = false;
    float _lerpTimeMilliSeconds = 200;
    float _triggerPercent = 5;       ///< A drag this far, in percent of a page, turns it.
    float _triggerAcceleration = 1;  ///< So does one this fast, in pixels a millisecond.
    engine::Ref<engine::Object> _leftNavigationButton;
    engine::Ref<engine::Object> _rightNavigationButton;

    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Rect> _content;
    engine::Vec2 _cellSize;
    int _actualIndex = 0;
    int _cellIndex = 0;
    bool _indexChangeTriggered = false;
    bool _isLerping = false;
    float _releasedPosition = 0;
    double _lerpStartedAt = 0;
};

}  // namespace Modules::Store
