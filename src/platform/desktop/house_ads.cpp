/*
 * A full-screen ad and a banner share the switching of creatives. Begin sets the ad's clock, and
 * Update runs it down and redraws the countdown. Nothing here closes the ad: IsOver and WasSkipped
 * only report its state.
 */
#include "platform/desktop/house_ads.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

void HouseCreatives::Describe(Fields<HouseCreatives>& fields) {
    fields.Add("creatives", &HouseCreatives::creatives).Method("Click", &HouseCreatives::Click);
}

void HouseCreatives::ShowCreative(int number) {
    const int count = creatives->ChildCount();
    // With 3 creatives, number 7 shows child 1. With none the loop is not entered, so the
    // remainder by 0 is never taken.
    for (int i = 0; i < count; ++i) creatives->Child(i).SetActive(i == number % count);
}

void HouseAd::Describe(Fields<HouseAd>& fields) {
    fields.Base<HouseCreatives>()
        .Add("countdown", &HouseAd::countdown)
        .Add("progress", &HouseAd::progress)
        .Add("rewardedOnly", &HouseAd::rewardedOnly)
        .Method("Skip", &HouseAd::Skip);
}

void HouseAd::Begin(float seconds, bool isRewarded, int creative) {
    _length = _secondsLeft = seconds;
    rewardedOnly->SetActive(isRewarded);
    ShowCreative(creative);
    ShowCountdown();
}

void HouseAd::Skip() {
    // A skip after the time is up doesn't count as one.
    if (!IsOver()) _wasSkipped = true;
}

void HouseAd::Update() {
    // A long frame takes off at most LONGEST_FRAME, so a hitch can't use up the ad.
    _secondsLeft -= std::min(Time::RealDelta(), static_cast<float>(Time::LONGEST_FRAME));
    ShowCountdown();
}

void HouseAd::ShowCountdown() {
    // Rounded up, so 4.2 seconds left reads 5; at 0 or below it still reads 1.
    countdown->SetNumber(std::max(static_cast<int>(std::ceil(_secondsLeft)), 1));
    progress->SetFillAmount(_secondsLeft / _length);
}

void HouseBanner::Describe(Fields<HouseBanner>& fields) {
    fields.Base<HouseCreatives>().Add("strip", &HouseBanner::strip).Add("background", &HouseBanner::background);
}

void HouseBanner::Place(BannerPosition position, const Color& backgroundColor) {
    // The comparisons rely on BannerPosition listing its rows from top to bottom.
    const float height = position <= BannerPosition::TopRight      ? 1.0f
                         : position <= BannerPosition::CenterRight ? 0.5f
                                                                   : 0.0f;
    strip->SetAnchors({{0, height}, {1, height}});
    strip->SetPivot({0.5f, height});
    strip->SetAnchoredPosition({0, 0});
    background->SetColor(backgroundColor);
}

}  // namespace platform
