/*
 * Answers OnPraisePlay by setting the text and firing the animator's "play" trigger, unless the
 * bar is up or the panel is inactive in the hierarchy. Where a bar is assigned, it also decides
 * whether the praise is placed by the event's position, and Update keeps the panel's alpha in step
 * with it.
 */
#include "screens/hud/praise_pop_up_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"

using namespace engine;

void PraisePopUpPanel::Describe(Fields<PraisePopUpPanel>& fields) {
    fields.Add("_textPraise", &PraisePopUpPanel::_textPraise)
        .Add("_animatorPraise", &PraisePopUpPanel::_animatorPraise)
        .Add("_rectTransformPraise", &PraisePopUpPanel::_rectTransformPraise)
        .Add("_panelBar", &PraisePopUpPanel::_panelBar)
        .Add("_canvasGroup", &PraisePopUpPanel::_canvasGroup);
}

void PraisePopUpPanel::BeforeFirstFrame() {
    GameEvents::OnPraisePlay.Add(this, &PraisePopUpPanel::PraisePlay);
}

void PraisePopUpPanel::PraisePlay(std::string text, Vec3 position) {
    // On a covered screen the trigger would wait, and the praise pop up when the screen comes back.
    if (IsBarShown() || !Owner().IsActiveInHierarchy()) return;
    _textPraise->SetText(std::move(text));
    if (_panelBar) _rectTransformPraise->SetAnchoredPosition(position);
    _animatorPraise->SetTrigger("play");
}

void PraisePopUpPanel::Update() {
    // PraisePlay only turns new praise away, so one already playing when the bar comes up is
    // hidden here.
    if (_panelBar) _canvasGroup->SetAlpha(IsBarShown() ? 0 : 1);
}
