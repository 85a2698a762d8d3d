#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/ui/button_click_handler.h"
#include "player/skins/character_skin_controller.h"
#include "player/skins/skin_settings.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "screens/rewards/skin_draw.h"

/// Offers a locked skin for one level. The girl waits while it is open.
class TrySkinLogic : public engine::Component {
public:
    static void Describe(engine::Fields<TrySkinLogic>& fields);

    /// Whether no skin is left to offer.
    static bool IsOpenAllSkin();

    /// Chooses once and then stays with its choice. Empty when no skin is left.
    StoreItemRef GetSkin();
    void ResetSkin() { _skin = {}; }
    void Hide() { SetShown(false); }

private:
    void Enabled() override;
    void SetShown(bool isShown);

    engine::Ref<CharacterSkinController> _skinPreview;
    engine::Ref<engine::Button> _btnClose;
    std::string _firstOpenItem;  ///< The skin of the very first offer.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Object> _gloss;  ///< Optional.
    float _scacleRig = 1;
    StoreItemRef _skin;
    engine::RandomStream _rnd{engine::Random().Next()};
};

/// The start screen's button for that offer, which hides itself on levels without one.
class OpenTryNewSkin : public engine::Component {
public:
    static void Describe(engine::Fields<OpenTryNewSkin>& fields);
    /// Whether the coming level is one with an offer.
    static bool IsTrySkin();

    void OnClick() { _panelTrySkin->Owner().SetActive(true); }
    /// The skin on offer, if any.
    StoreItemRef Skin() const { return _skin; }

private:
    void Enabled() override { FindSkin(); }
    void BeforeFirstFrame() override;
    void FindSkin();

    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
    engine::Ref<TrySkinLogic> _panelTrySkin;
    engine::Ref<engine::Image> _imagesGirls;
    float _portraitScale = 1;  ///< The portrait's size against its picture's pixels.
    StoreItemRef _skin;
};

class TrySkinReceiveButton : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<TrySkinReceiveButton>& fields);

private:
    void ClickHandler() override;
    void Reward();
    void StartRun();

    float _timeClose = 1.3f;
    engine::Ref<TrySkinLogic> _tryGunLogic;
    engine::Ref<engine::Animator> _skinReceiveGift;
    /// Their look would light the button again while the run is about to start.
    std::vector<engine::Ref<RewardedAdsAbilityControl>> _disableAdCheckers;
};

class TrySkinRefuse : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<TrySkinRefuse>& fields);

private:
    void ClickHandler() override;

    engine::Ref<engine::Object> _panelTryNewSkin;
};
