/*
 * Layouts that write the size or anchors of their own rect whenever Layout::ArrangeAll runs them.
 */
#include "engine/ui/fitters.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace engine {

void SafeArea::Arrange() {
    const Area safe = Screen::SafeArea();
    // Anchors are shares of the parent: a safe area from 0 to 2280 on a screen 2400 high gives 0
    // to 0.95.
    GetRect().SetAnchors({safe.min / Screen::Size(), safe.max / Screen::Size()});
}

void AspectFitter::Describe(Fields<AspectFitter>& fields) {
    fields.Base<Layout>().Add("ratio", &AspectFitter::_ratio).Add("mode", &AspectFitter::_mode);
}

void AspectFitter::SetRatio(float ratio) {
    _ratio = ratio;
    Invalidate();
}

void AspectFitter::Arrange() {
    if (!std::isfinite(_ratio) || _ratio <= 0) return;
    Rect& rect = GetRect();
    const Vec2 parent = rect.ParentArea().Size();
    // KeepHeight leaves this as it is. In a parent of 400 by 300 with a ratio of 2, InsideParent
    // gives 400 by 200 and AroundParent 600 by 300.
    float height = rect.Size().y;
    if (_mode == AspectMode::InsideParent) height = std::min(parent.y, parent.x / _ratio);
    if (_mode == AspectMode::AroundParent) height = std::max(parent.y, parent.x / _ratio);
    if (_mode == AspectMode::KeepWidth) height = rect.Size().x / _ratio;
    rect.SetSize({_mode == AspectMode::KeepWidth ? rect.Size().x : height * _ratio, height});
}

void TextFitter::Arrange() {
    const Ref<Text> text = Get<Text>();
    const int axis = text->IsWrapping() ? 1 : 0;
    Vec2 size = GetRect().Size();
    size[axis] = text->PreferredSize()[axis];
    GetRect().SetSize(size);
}

}  // namespace engine
