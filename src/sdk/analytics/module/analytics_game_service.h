#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "sdk/analytics/module/adapter_set.h"
#include "sdk/core/properties.h"

namespace MorvaneSDK {

/// Hears of the player's progress through the levels.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(int level, const std::string& levelId, const Properties& data) = 0;
    virtual void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                      const Properties& data) = 0;
};

/// Passes level events on to the vendors' adapters.
class AnalyticsGameService : public IAnalyticsGame {
public:
    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> adapter) { _analyticsGame.Add(std::move(adapter)); }

    void NotifyLevelStart(int level, const std::string& levelId, const Properties& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Properties& data) override;

    bool IsLegacyEventSystemEnabled() const;
    /// The level last reported as completed, on any launch. Adapters see the one before the level that they are told.
    int LastNotifiedLevelCompleteValue() const;

    /// After every start and end of a level.
    engine::Event<> OnAnyEventSent;

private:
    AdapterSet<IAnalyticsGame> _analyticsGame;
};

/// How a game reports its levels to the SDK. With analytics switched off these do nothing.
namespace CommonEvents {

void NotifyLevelStart(int level, const std::string& levelId, const Properties& data = {});
void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Properties& data = {});

}  // namespace CommonEvents
}  // namespace MorvaneSDK
