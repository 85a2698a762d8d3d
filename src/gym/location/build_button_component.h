#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gym/location/location.h"

class RewardedAdsAbilityControl;
class VibrationConfig;

/// The one button that buys whatever the avatar stands on, for its price or for videos. Within a day, builds cost
/// 1, 1, 2, 3, ... videos.
class BuildButtonComponent : public engine::Component {
public:
    static constexpr std::string_view DATA_ADS = "WATCH_ADS";

    /// When the day of rising video prices began.
    struct WatchAdsData {
        static void Describe(engine::Fields<WatchAdsData>& fields);
        engine::WallTime TimeFirstBuilding;
    };

    static void Describe(engine::Fields<BuildButtonComponent>& fields);
    static int CheckCurrency(TypeCurrency tupeBuild) { return BalanceOf(tupeBuild).Value(); }

    // What is on offer. Both belong to the location's asset.
    const EntityData* DataBuild() const { return _dataBuild; }
    void SetDataBuild(const EntityData& entity) { _dataBuild = &entity; }
    void SetLocationLevel(const LocationLevel& tier) { _locationLevel = &tier; }
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }
    const engine::Ref<engine::Text>& Text() const { return _text; }

    void UpdateSkinButton(bool isZone, bool isAds);
    void OnButtonActivated(bool isAds);
    /// `currency` is the balance, or the price where that is less.
    void ToChekedBuy(int currency, bool isAds);
    void SetPremium(bool value);
    /// The word and the price, the further apart the shorter they are.
    std::string ActionWithCostString(const std::string& actionName) const;

    void OnClicked(bool isAds);
    void ToBuildBuilding(bool isAds);

    /// A purchase begins, of this entity of this tier.
    engine::Event<int, const LocationLevel&> OnSelected;
    /// It has been paid: in full (always), and whether with videos.
    engine::Event<bool, bool> OnBuild;

private:
    void Created() override;
    void Enabled() override;
    void BeforeFirstFrame() override;
    void Disabled() override;
    void Update() override;

    void BuildTutorial_OnChanged(int step);
    void RefreshBalance();
    void ShowOffer(bool isAds);
    void ShowSkin();
    void CountWatchedVideo();
    void Pay() const;

    engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;
    engine::Ref<VibrationConfig> _vibroClick;  ///< Optional.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Object> _label;
    engine::Ref<engine::Object> _adsIcon;
    engine::Ref<engine::Text> _adsText;
    engine::Ref<engine::Text> _adsCountText;
    engine::Ref<engine::Object> _premiumIcon;  ///< Optional.
    engine::Ref<engine::Object> _glossFx;
    engine::Ref<engine::Image> _hammerIcon;
    std::vector<engine::Ref<engine::Sprite>> _spritesBtn;     ///< For a zone, for the rest.
    std::vector<engine::Ref<engine::Sprite>> _spritesHammer;  ///< For a zone, for the rest.
    engine::Ref<engine::Object> _tutorialFinger;
    engine::Ref<engine::Text> _textTutorial;
    engine::LocalizedString _localizedTapBuild;
    engine::LocalizedString _localizedTapUnlock;
    engine::LocalizedString _localizedBtnBuild;
    engine::LocalizedString _localizedBtnUnlock;

    int _id = 0;
    int _cost = 0;
    const EntityData* _dataBuild = nullptr;  ///< Null until the first offer.
    const LocationLevel* _locationLevel = nullptr;
    engine::Ref<engine::Sprite> _currentSprite;
    engine::Ref<engine::Sprite> _currentIconSprite;
    bool _offersAds = false;
    bool _isBuild = false;  ///< This offer has been taken.
};
