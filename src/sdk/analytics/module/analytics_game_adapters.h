#pragma once

#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

/// For product analytics: every start, win and loss, repeats included, each with the level's number and id.
class EveryLevelAdapter : public IAnalyticsGame {
public:
    /// `name` is for log lines.
    EveryLevelAdapter(IAnalytics& analytics, std::string name) : _analytics(analytics), _name(std::move(name)) {}

    void NotifyLevelStart(int level, const std::string& levelId, const Properties& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Properties& data) override;

private:
    Properties LevelRecord(int level, const std::string& levelId, const Properties& data) const;

    IAnalytics& _analytics;
    std::string _name;
};

/// For ad campaigns: only the first win of every fifth level, early in the game.
class LevelMilestoneAdapter : public IAnalyticsGame {
public:
    LevelMilestoneAdapter(const AnalyticsGameService& gameService, IAnalytics& analytics)
        : _gameService(gameService), _analytics(analytics) {}

    void NotifyLevelStart(int, const std::string&, const Properties&) override {}
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Properties& data) override;

private:
    const AnalyticsGameService& _gameService;
    IAnalytics& _analytics;
};

}  // namespace MorvaneSDK
