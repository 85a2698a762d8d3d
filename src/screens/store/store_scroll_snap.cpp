/*
 * Makes the store's scroll view come to rest on whole pages. A drag or a page turn ends in
 * SnapToIndex(), which changes the index at once and then lets LateUpdate() glide the content to
 * its place. ChangeIndex() is where the index, the arrows and the listeners are brought up to
 * date. Init() must run after the pages have been created, as sizes and limits come from the
 * content's children.
 */
#include "screens/store/store_scroll_snap.h"

#include "engine/ui/layout.h"
#include "screens/store/store_events.h"

using namespace engine;

namespace Modules::Store {

// Meant for a drag already known to turn the page, hence at least 1. With a trigger of 30 percent,
// 0.1 pages give 1, 1.2 give 1 and 1.4 give 2.
int PagesTurned(float distanceInPages, float triggerPercent) {
    const int whole = FloorToInt(distanceInPages);
    if (whole == 0) return 1;
    return (distanceInPages - static_cast<float>(whole)) * 100 > triggerPercent ? whole + 1 : whole;
}

void StoreScrollSnap::Describe(Fields<StoreScrollSnap>& fields) {
    fields.Add("_startingIndex", &StoreScrollSnap::_startingIndex)
        .Add("_wrapAround", &StoreScrollSnap::_wrapAround)
        .Add("_lerpTimeMilliSeconds", &StoreScrollSnap::_lerpTimeMilliSeconds)
        .Add("_triggerPercent", &StoreScrollSnap::_triggerPercent)
        .Add("_triggerAcceleration", &StoreScrollSnap::_triggerAcceleration)
        .Add("_leftNavigationButton", &StoreScrollSnap::_leftNavigationButton)
        .Add("_rightNavigationButton", &StoreScrollSnap::_rightNavigationButton)
        .Method("SnapToNext", &StoreScrollSnap::SnapToNext)
        .Method("SnapToPrev", &StoreScrollSnap::SnapToPrev);
}

void StoreScrollSnap::Init() {
    _scrollRect = Get<ScrollView>();
    _canvasGroup = Get<CanvasGroup>();
    _content = _scrollRect->Content();
    _cellSize = _content->Get<GridLayout>()->CellSize();
    _content->SetSizeDelta({_cellSize.x * static_cast<float>(PageCount()), _content->SizeDelta().y});

    _actualIndex = _cellIndex = 0;
    // The store may have been closed in the middle of a glide.
    SetSnapping(false);
    MoveToIndex(_startingIndex);
}

// Jumps without a glide. An index out of range keeps the current page, where SnapToIndex() would
// clamp or wrap it.
void StoreScrollSnap::MoveToIndex(int index) {
    ChangeIndex(index >= 0 && index <= MaxIndex() ? index : _cellIndex);
    PlaceContent(PagePosition());
}

void StoreScrollSnap::SnapToIndex(int index) {
    const int last = MaxIndex();
    const bool wraps = _wrapAround && last > 0;
    // The added page count makes negative indexes wrap too: with last = 2, -1 becomes 2 and 3
    // becomes 0.
    ChangeIndex(wraps ? (index % (last + 1) + last + 1) % (last + 1) : Clamp(index, 0, last));
    _releasedPosition = _content->AnchoredPosition().x;
    _lerpStartedAt = Time::PreciseReal();
    SetSnapping(true);
}

void StoreScrollSnap::Dragged(const PointerEvent& event) {
    const float speed = std::abs(event.delta.x / (Time::Delta() * 1000));
    // One fast frame is enough for the whole drag. The finite check discards frames with a zero
    // time step.
    if (std::isfinite(speed) && speed > _triggerAcceleration) _indexChangeTriggered = true;
}

void StoreScrollSnap::DragEnded(const PointerEvent& event) {
    const float distance = std::abs((_content->AnchoredPosition().x - PagePosition()) / _cellSize.x);
    // The exchange stands first so that it always runs; after the || it would be skipped on long
    // drags, and the flag would carry over into the next one.
    const bool turns = std::exchange(_indexChangeTriggered, false) || distance * 100 > _triggerPercent;
    const int direction = event.position.x < event.pressPosition.x ? 1 : -1;
    // Without a turn this still snaps, to glide back and to announce the page again.
    SnapToIndex(_cellIndex + (turns ? direction * PagesTurned(distance, _triggerPercent) : 0));
}

void StoreScrollSnap::LateUpdate() {
    if (!_isLerping) return;
    const auto elapsed = static_cast<float>((Time::PreciseReal() - _lerpStartedAt) * 1000);
    const bool hasArrived = elapsed >= _lerpTimeMilliSeconds;
    // Testing arrival first means a glide time of 0 never reaches the division, and the last step
    // lands exactly on the page.
    PlaceContent(hasArrived ? PagePosition()
                            : Lerp(_releasedPosition, PagePosition(), elapsed / _lerpTimeMilliSeconds));
    if (hasArrived) SetSnapping(false);
}

void StoreScrollSnap::TurnPage(int pages) {
    OnStartDrag();
    SnapToIndex(_cellIndex + pages);
}

// Notifies even when the index is unchanged; StoreController relies on that to show again what
// StartDrag() hid.
void StoreScrollSnap::ChangeIndex(int index) {
    _actualIndex += index - std::exchange(_cellIndex, index);
    _leftNavigationButton->SetActive(_actualIndex > 0);
    _rightNavigationButton->SetActive(_actualIndex < PageCount() - 1);
    OnChangeIndex(index);
    StoreEvents::OnChangePageIndex();
}

// Only children with a LayoutElement count as pages.
int StoreScrollSnap::PageCount() const {
    const auto isPage = [](const Ref<Object>& child) { return static_cast<bool>(child->Get<LayoutElement>()); };
    return static_cast<int>(std::ranges::count_if(_content->Owner().Children(), isPage));
}

// The last index at which the view is still filled: 5 pages with room for 2 give 3. Fewer pages
// than fit give 0.
int StoreScrollSnap::MaxIndex() const {
    // A viewport a hair narrower than a page still shows one.
    const int visible = std::max(1, FloorToInt(_scrollRect->ViewportSize().x / _cellSize.x));
    return std::max(0, PageCount() - visible);
}

void StoreScrollSnap::PlaceContent(float x) {
    // Otherwise leftover scrolling could carry the content on from the position set here.
    _scrollRect->StopMovement();
    _content->SetAnchoredPosition({x, _content->AnchoredPosition().y});
}

// The pointer is shut out during a glide, so each glide has to end with a call with false.
void StoreScrollSnap::SetSnapping(bool snapping) {
    _isLerping = snapping;
    _canvasGroup->SetBlocksPointer(!snapping);
}

}  // namespace Modules::Store
