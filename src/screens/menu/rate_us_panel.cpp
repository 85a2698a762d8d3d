/*
 * Takes a star rating and either closes after a short delay or leads on to a review. The review
 * info is requested before the first frame, so that it can be at hand when the player clicks.
 * _delayClose is the lock they share: while it runs, the click handlers do nothing.
 */
#include "screens/menu/rate_us_panel.h"

#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "platform/device.h"
#include "platform/services.h"

using namespace engine;

void RateUsPanel::Describe(Fields<RateUsPanel>& fields) {
    fields.Add("_window", &RateUsPanel::_window)
        .Add("_googlePlayUrl", &RateUsPanel::_googlePlayUrl)
        .Add("_imagesStar", &RateUsPanel::_imagesStar)
        .Add("_whiteSprite", &RateUsPanel::_whiteSprite)
        .Add("_alphaBtn", &RateUsPanel::_alphaBtn)
        .Method("OnClickStart", &RateUsPanel::OnClickStart)
        .Method("OnClickLittleStars", &RateUsPanel::OnClickLittleStars)
        .Method("OnClickManyStars", &RateUsPanel::OnClickManyStars)
        .Method("OnClickBack", &RateUsPanel::OnClickBack);
}

void RateUsPanel::OnClickStart(int count) {
    if (_delayClose.IsRunning()) return;
    // The second bound keeps a count larger than the number of star images from running past the
    // vector.
    for (int i = 0; i < count && i < std::ssize(_imagesStar); ++i) _imagesStar[i]->SetSprite(_whiteSprite);
    _alphaBtn->SetAlpha(1);
    _alphaBtn->SetInteractable(true);
    _alphaBtn->SetBlocksPointer(true);
}

void RateUsPanel::OnClickLittleStars() {
    if (!_delayClose.IsRunning()) _delayClose = StartRoutine(CloseSoon());
}

void RateUsPanel::OnClickManyStars() {
    // The closing would go back a second time, past the start screen.
    if (_delayClose.IsRunning()) return;
    // Any other value of the setting leads to the store page.
    Saves::ValueRateUsType.Value() == "nativeRateUs_on" ? LaunchReview() : OpenStorePage();
}

void RateUsPanel::OnClickBack() {
    if (!_delayClose.IsRunning()) Close();
}

void RateUsPanel::BeforeFirstFrame() {
    // The answer may come late or empty, and LaunchReview then finds no info and falls back to the
    // store page.
    platform::Get<platform::IReview>().RequestReviewFlow(
        WhileAlive(*this, [this](std::optional<platform::ReviewInfo> info) { _reviewInfo = info; }));
}

Routine RateUsPanel::CloseSoon() {
    co_await Seconds{DELAY_CLOSE};
    Close();
}

void RateUsPanel::Close() {
    UI::Instance()->Back();
    Owner().SetActive(false);
}

void RateUsPanel::LaunchReview() {
    Owner().SetLocalScale({});
    // The exchange empties the member, so one piece of info serves a single launch.
    const std::optional<platform::ReviewInfo> info = std::exchange(_reviewInfo, {});
    if (!info) return OpenStorePage();
    // Back runs once on either path, because OpenStorePage makes that call itself after an error.
    platform::Get<platform::IReview>().LaunchReviewFlow(
        *info, WhileAlive(*this, [this](const auto& error) { error ? OpenStorePage() : UI::Instance()->Back(); }));
}

void RateUsPanel::OpenStorePage() {
    platform::Get<platform::IDevice>().OpenUrl(_googlePlayUrl);
    UI::Instance()->Back();
}
