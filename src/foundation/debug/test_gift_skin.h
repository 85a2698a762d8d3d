#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class CharacterSkinController;
class GiftPanelController;

/// Lets a tester dress the gift screen's preview in one skin after another, and set the bar's fill, to see how each
/// skin fills in.
class TestGiftSkin : public engine::Component {
public:
    static void Describe(engine::Fields<TestGiftSkin>& fields);

    void OnNextSkinClick();
    void SkinLoadedCallback();
    void OnSetFillClick(float fill);

private:
    engine::Routine NextSkin();

    std::vector<std::string> _skinIds;
    engine::Ref<CharacterSkinController> _skinGiftProgress;
    engine::Ref<GiftPanelController> _giftController;
    /// The preview's size, as the gift screen shows it.
    float _skinScale = 0.321f;
    int currentSkinIndex = -1;
};
