#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "sdk/ads/ad_types.h"
#include "sdk/analytics/analytics_vocabulary.h"
#include "sdk/core/properties.h"

enum class FinishType;

namespace MorvaneSDK {
class IAnalytics;
}

/// Every analytics event of the game itself leaves through here:
/// `if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventWin();`
/// Until the SDK has started, and for a service that is switched off, events are dropped without a word.
class EventsAnalytics : public engine::Component, public AnalyticsVocabulary {
public:
    /// The first one created, for as long as it lives. A second one destroys its own object.
    static engine::Ref<EventsAnalytics> Instance();

    // A run. These report the level being played, so a win is sent before the level is counted.

    void AnalyticsEventTapToPlay();
    void AnalyticsEventStartLevel();
    void AnalyticsEventWin();
    void AnalyticsEventBossWin();
    void AnalyticsEventBossNotDefeated();
    void AnalyticsEventLose();
    void AnalyticsEventFailLevel();
    void AnalyticsEventBossFightResult(FinishType fightType, bool won);
    /// `eats` holds the burgers in x and the broccoli in y.
    void AnalyticsEventEats(const std::string& levelName, engine::Vec2 eats);

    // Rewards, upgrades and skins.

    void AnalyticsEventBossHammersMultiplier(int multiplier);
    void AnalyticsEventMetaCoinsMultiplier(int multiplier);
    void AnalyticsEventUpgrade(const std::string& skillName, const std::string& typePayUpgrade,
                               int progressLevelUpgrade);
    void AnalyticsEventFinishUpgrade(const std::string& action);
    void AnalyticsEventChangeSkin();
    void AnalyticsEventTryNewSkin(const std::string& result);
    /// Comes after the win has been counted, and reports the level just won.
    void AnalyticsEventApplyNewSkin(const std::string& result);

    // The gym.

    void AnalyticsEventMetaEnter();
    void AnalyticsEventMetaExit(bool isUnlocker, const std::string& building, bool isUpgrade, bool isCollectMonety,
                                bool isCoolerUpload);
    void AnalyticsEventMetaSimulator(int numberBuilding, int adsCount);
    void AnalyticsEventMetaTotalDollars(const std::string& dollars);
    void AnalyticsEventMetaUpgrade(const std::string& metaUpgradeName, const std::string& typePayUpgrade,
                                   int progressLevelUpgrade);
    void AnalyticsEventHeroMetaUpgrade(const std::string& metaUpgradeName, const std::string& typePayUpgrade,
                                       int progressLevelUpgrade);
    /// `metaUpgradeName` is the event's name: `META_DUEL_FIGHT` or `META_DOUBLE_TAP_FIGHT`.
    void AnalyticsEventMetaDuel(const std::string& metaUpgradeName, const std::string& result, int hitsCountWin,
                                int hitsCountLose);
    void AnalyticsEventMetaTutorialStep(const std::string& stepId);

    // Any event, to one service.

    void LogEventAppmetrica(const std::string& id, const MorvaneSDK::Properties& data);
    void LogEventVantor(const std::string& id, const MorvaneSDK::Properties& data);

    /// The number of the level being played.
    static int CurrentLevel();

private:
    void Created() override;
    void BeforeFirstFrame() override { StartRoutine(ResolveServices()); }
    engine::Routine ResolveServices();

    void SendLevelFinish(const char* result);
    void SendMultiplier(const char* eventName, int multiplier);
    void SendInterstitialSuccessEvent(MorvaneSDK::AdType adType);
    void SendRewardedRewardEvent();

    MorvaneSDK::IAnalytics* _appmetrica = nullptr;
    MorvaneSDK::IAnalytics* _vantorAnalytics = nullptr;
};
