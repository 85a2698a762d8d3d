#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/mediation_client.h"

namespace engine {
class Image;
class Rect;
class Text;
}  // namespace engine

namespace platform {

/// What the two house ads share: a few creatives, of which one shows, and a tap.
class HouseCreatives : public engine::Component {
public:
    static void Describe(engine::Fields<HouseCreatives>& fields);

    /// Any number will do: they take turns.
    void ShowCreative(int number);

    engine::Event<> OnClicked;

private:
    void Click() { OnClicked(); }

    engine::Ref<engine::Object> creatives;  ///< One child for each.
};

/// A full-screen ad that counts down in real time, but not while the game is in the background.
class HouseAd : public HouseCreatives {
public:
    static void Describe(engine::Fields<HouseAd>& fields);

    /// Only a rewarded ad can be skipped.
    void Begin(float seconds, bool isRewarded, int creative);
    void Skip();

    bool IsOver() const { return _wasSkipped || _secondsLeft <= 0; }
    bool WasSkipped() const { return _wasSkipped; }

private:
    void Update() override;
    void ShowCountdown();

    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Object> rewardedOnly;

    float _length = 1;
    float _secondsLeft = 1;
    bool _wasSkipped = false;
};

class HouseBanner : public HouseCreatives {
public:
    static void Describe(engine::Fields<HouseBanner>& fields);

    /// The banner is as wide as the screen, so only the row of `position` counts.
    void Place(BannerPosition position, const engine::Color& backgroundColor);

private:
    engine::Ref<engine::Rect> strip;
    engine::Ref<engine::Image> background;
};

}  // namespace platform
