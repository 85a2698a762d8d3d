#pragma once

#include <string>

#include "engine/engine.h"

namespace engine {
class Animator;
class CanvasGroup;
class Rect;
class Text;
}  // namespace engine

/// Pops up a word of praise.
class PraisePopUpPanel : public engine::Component {
public:
    static void Describe(engine::Fields<PraisePopUpPanel>& fields);

    /// `position` is an anchored one. It counts only for a pop-up that has a bar to make way for.
    void PraisePlay(std::string text, engine::Vec3 position);

private:
    void BeforeFirstFrame() override;
    void Update() override;
    bool IsBarShown() const { return _panelBar && _panelBar->IsActive(); }

    engine::Ref<engine::Text> _textPraise;
    engine::Ref<engine::Animator> _animatorPraise;
    engine::Ref<engine::Rect> _rectTransformPraise;
    engine::Ref<engine::Object> _panelBar;  ///< Optional. No praise shows while it is active.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
