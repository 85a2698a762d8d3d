#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/vibration_config.h"
#include "player/skins/skin_settings.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "screens/rewards/skin_draw.h"

namespace Parvel {

class BasePrizeItem;

/// Opens a chest: the first for nothing, the others for a video.
class SuitcaseRewardedButton : public engine::Component {
public:
    static void Describe(engine::Fields<SuitcaseRewardedButton>& fields);

    void Init(BasePrizeItem& chest, std::function<std::string()> getPlacement, std::function<int()> getIteration,
              std::function<void(BasePrizeItem&)> clickHandler);
    void OnClickAds();
    void OnClickOpen();
    /// Gives way to the tick.
    void SetDeactiveState();

private:
    void Enabled() override;
    void Update() override;

    engine::Ref<BasePrizeItem> suitcaseItem;
    engine::Ref<engine::Object> _checker;
    engine::Ref<engine::Object> _buttonAds;
    engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;
    std::function<std::string()> _getPlacement;
    std::function<int()> _getIteration;
    std::function<void(BasePrizeItem&)> _onClicked;
};

/// A chest of the prize screen.
class BasePrizeItem : public engine::Component {
public:
    static constexpr const char* STATE_SECOND = "Play";

    static void Describe(engine::Fields<BasePrizeItem>& fields);

    /// The amount inside, or the price of the skin inside.
    virtual int Cost() const = 0;
    virtual engine::Ref<engine::Sprite> Sprite() const = 0;
    bool IsLocked() const { return _locked; }
    bool IsBestReward() const { return _isBestReward; }
    SuitcaseRewardedButton& ButtonRewarded() const { return *_suitcaseRewarded; }

    void Hide() { _rootObject->SetActive(false); }
    void Show();
    /// Opens it and pays what is inside.
    void Unlock();
    /// The free opening has been used.
    void StateSecond();
    void OnClick() { _suitcaseRewarded->OnClickAds(); }

private:
    virtual void Pay() = 0;

    engine::Ref<engine::Animator> _animatorMain;
    engine::Ref<engine::Animator> _animatorRoot;
    engine::Ref<engine::Object> _rootObject;
    engine::Ref<SuitcaseRewardedButton> _suitcaseRewarded;
    engine::Ref<engine::Object> _firstStateButton;  ///< Optional.
    engine::Ref<VibrationConfig> _vibrationConfig;  ///< Optional.
    bool _isBestReward = false;
    bool _isStateSecond = false;
    bool _locked = true;
};

/// A chest of money. The amount is drawn as the chest is made, since a swap can open it before it has appeared.
class PrizeItemCurrency : public BasePrizeItem {
public:
    static void Describe(engine::Fields<PrizeItemCurrency>& fields);

    int Cost() const override { return _cost; }
    engine::Ref<engine::Sprite> Sprite() const override { return _sprite; }

protected:
    /// Draws from x up to but not including y, and rounds down to a multiple of `step`.
    void DrawAmount(engine::Vec2 range, int step);

private:
    engine::Ref<engine::Sprite> _sprite;
    engine::Ref<engine::Text> _text;
    int _cost = 0;
};

class PrizeItemCoins : public PrizeItemCurrency {
public:
    static void Describe(engine::Fields<PrizeItemCoins>& fields);

private:
    static constexpr int ROUND_AMOUNT = 10;

    void Created() override { DrawAmount(_rangeCoin, ROUND_AMOUNT); }
    void Pay() override;

    engine::Vec2 _rangeCoin{150, 450};
};

class PrizeItemHammers : public PrizeItemCurrency {
public:
    static void Describe(engine::Fields<PrizeItemHammers>& fields);

private:
    void Created() override { DrawAmount(_rangeHammer, 1); }
    void Pay() override;

    engine::Vec2 _rangeHammer{150, 450};
};

class PrizeItemSkin : public BasePrizeItem {
public:
    static void Describe(engine::Fields<PrizeItemSkin>& fields);

    void SetItemSetting(StoreItemRef skin) { _storeItemSettings = std::move(skin); }
    int Cost() const override { return _storeItemSettings->Price(); }
    engine::Ref<engine::Sprite> Sprite() const override;

private:
    void BeforeFirstFrame() override { _preview->SetSprite(Sprite()); }
    void Pay() override;

    StoreItemRef _storeItemSettings;
    engine::Ref<engine::Image> _preview;
    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
};

}  // namespace Parvel
