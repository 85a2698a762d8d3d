#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"

namespace Shimrea {

/// The tester's panel of cached remote values. It overwrites them through the preferences, so the game takes up each
/// change the next time it reads the value, as it would a fetched one. It also opens screens and nudges the gym.
class CustomDebug : public engine::Component {
public:
    static void Describe(engine::Fields<CustomDebug>& fields);

    void CheckBuildAds();
    void CheckEndBoss();
    void CheckBeamFall();
    void CheckPeriodGift();
    void CheckPeriodShowBoss();
    void RaitingUnaccounted(int points);

    void SetAdsPlacementDefault();
    void SetAdsPlacementBeforeWin();
    void SetAdsPlacementAfterWin();
    void SetAdsPlacementBossFreeWin();
    void SetAdsPlacementBossAdsWin();
    void SetAutogenerateOn();
    void SetAutogenerateOff();
    void SetBeamCanFailLvl6();
    void SetPeriodGift();
    void SetPeriodShowBoss();
    void SetFinishEndBoss();
    void SetBuildingAds();
    void SetFinishUpgrades(const std::string& value);
    void SkipTutorial();
    void OpenAllItemsInStore();
    void OpenPrizePanel();
    void OpenRateUsPanel();
    void ChangeTimeTraining();
    void ChangeTimeAssistance();

private:
    void Enabled() override;
    void Disabled() override;

    engine::Ref<engine::Dropdown> _dropdownBeamFail;
    engine::Ref<engine::Dropdown> _dropdownPeriodGift;
    engine::Ref<engine::Dropdown> _dropdownPeriodShowBoss;
    engine::Ref<engine::Dropdown> _dropdownEndBoss;
    engine::Ref<engine::Dropdown> _dropdownBuildingAds;
    engine::Ref<engine::Text> _textRaiting;
};

/// The switch that grants every rewarded action without its video, and skips interstitials.
class ForceRewardedAds : public engine::Component {
public:
    static void Describe(engine::Fields<ForceRewardedAds>& fields);

    void UpdateText();
    void OnClick();

private:
    void BeforeFirstFrame() override { UpdateText(); }

    engine::Ref<engine::Text> _text;
};

}  // namespace Shimrea
