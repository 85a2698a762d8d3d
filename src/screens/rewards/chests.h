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
    /// Moves the button's picture into a plate of its own at the bottom, behind everything else, and leaves the
    /// button itself clear.
    void DoPotOutImageToInto() { StartRoutine(PutOutImage()); }

private:
    void Enabled() override;
    void Update() override;
    engine::Routine PutOutImage();

    engine::Ref<BasePrizeItem> suitcaseItem;
    engine::Ref<engine::Object> _checker;
    engine::Ref<engine::Object> _buttonAds;
    engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;
    std::function<std::string()> _getPlacement;
    std::function<int()> _getIteration;
    std::function<void(BasePrizeItem&)> _onClicked;
};

/// A chest of the prize screen. It describes itself like a store item, so that it can stand beside them.
class BasePrizeItem : public engine::Component, public Modules::Store::IItemSettings {
public:
    static constexpr const char* STATE_SECOND = "Play";

    static void Describe(engine::Fields<BasePrizeItem>& fields);

    bool CanBeSell() const override { return true; }
    /// Whether it is still shut.
    bool IsLocked() const override { return _locked; }
    /// The amount inside, or the price of the skin inside.
    virtual int Cost() const = 0;
    virtual engine::Ref<engine::Sprite> Sprite() const = 0;
    /// What it shows while shut: the same as open, for every chest.
    engine::Ref<engine::Sprite> LockedSprite() const { return Sprite(); }
    bool IsAvailable() const { return true; }
    bool IsBestReward() const { return _isBestReward; }
    SuitcaseRewardedButton& ButtonRewarded() const { return *_suitcaseRewarded; }
    void SetButtonRewarded(const engine::Ref<SuitcaseRewardedButton>& button) { _suitcaseRewarded = button; }
    const engine::Ref<engine::Object>& ButtonPostOpen() const { return _buttonPostOpen; }

    void Hide() { _rootObject->SetActive(false); }
    void Show();
    /// What the chest's animator hears as it appears.
    virtual const char* AppearTrigger() const = 0;
    /// Opens it and pays what is inside.
    void Unlock() { Open(true); }
    /// Opens it and pays, but leaves a skin inside for the player to put on later.
    void UnlockWitoutApplay() { Open(false); }
    /// The free opening has been used.
    void StateSecond();
    void OnClick() { _suitcaseRewarded->OnClickAds(); }

    /// For whoever wants to hear of a press; the chests themselves never raise it.
    engine::Event<BasePrizeItem&> OnClicked;

private:
    void Open(bool putOn);
    /// `putOn` matters only to a skin.
    virtual void Pay(bool putOn) = 0;

    engine::Ref<engine::Animator> _animatorMain;
    engine::Ref<engine::Animator> _animatorRoot;
    engine::Ref<engine::Object> _rootObject;
    engine::Ref<SuitcaseRewardedButton> _suitcaseRewarded;
    engine::Ref<engine::Object> _firstStateButton;  ///< Optional.
    engine::Ref<engine::Object> _buttonPostOpen;    ///< Optional. What stands in for the open button afterwards.
    engine::Ref<VibrationConfig> _vibrationConfig;  ///< Optional.
    bool _isBestReward = false;
    bool _isStateSecond = false;
    bool _locked = true;
};

/// A chest of money. The amount is drawn as the chest is made, since a swap can open it before it has appeared.
class PrizeItemCurrency : public BasePrizeItem {
public:
    static void Describe(engine::Fields<PrizeItemCurrency>& fields);

    int Price() const override { return CURRENCY_PRICE; }
    int Cost() const override { return _cost; }
    const char* AppearTrigger() const override { return "begin"; }
    engine::Ref<engine::Sprite> Sprite() const override { return _sprite; }

protected:
    static constexpr int CURRENCY_PRICE = 100;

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

    const std::string& Id() const override { return ID; }

private:
    static constexpr int ROUND_AMOUNT = 10;
    static inline const std::string ID = "Coin";

    void Created() override { DrawAmount(_rangeCoin, ROUND_AMOUNT); }
    void Pay(bool putOn) override;

    engine::Vec2 _rangeCoin{150, 450};
};

class PrizeItemHammers : public PrizeItemCurrency {
public:
    static void Describe(engine::Fields<PrizeItemHammers>& fields);

    const std::string& Id() const override { return ID; }

private:
    static inline const std::string ID = "Hammer";

    void Created() override { DrawAmount(_rangeHammer, 1); }
    void Pay(bool putOn) override;

    engine::Vec2 _rangeHammer{150, 450};
};

class PrizeItemSkin : public BasePrizeItem {
public:
    static void Describe(engine::Fields<PrizeItemSkin>& fields);

    const StoreItemRef& ItemSetting() const { return _storeItemSettings; }
    void SetItemSetting(StoreItemRef skin) { _storeItemSettings = std::move(skin); }
    const std::string& Id() const override { return _storeItemSettings->Id(); }
    int Price() const override { return _storeItemSettings->Price(); }
    int Cost() const override { return Price(); }
    const char* AppearTrigger() const override { return "Begin"; }
    /// The skin's portrait, loaded once.
    engine::Ref<engine::Sprite> Sprite() const override;

private:
    void BeforeFirstFrame() override;
    void Pay(bool putOn) override;

    StoreItemRef _storeItemSettings;
    engine::Ref<engine::Image> _preview;
    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
    mutable engine::Ref<engine::Sprite> _spriteCached;
};

}  // namespace Parvel
