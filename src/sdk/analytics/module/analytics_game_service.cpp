/*
 * Relays level starts and ends to the registered adapters, stores the last completed level in the
 * preferences, and then raises `OnAnyEventSent`. The `CommonEvents` functions are the way in for
 * the game: they look the service up and return quietly when it is not bound.
 */
#include "sdk/analytics/module/analytics_game_service.h"

#include "engine/storage/preferences.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

constexpr const char* LAST_COMPLETED_KEY = "CurrentNotifiedLevelCompleteKey";

}  // namespace

void AnalyticsGameService::NotifyLevelStart(int level, const std::string& levelId, const Properties& data) {
    _analyticsGame.Tell(&IAnalyticsGame::NotifyLevelStart, level, levelId, data);
    OnAnyEventSent();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                const Properties& data) {
    // The adapters must be told before the level is stored. `LevelMilestoneAdapter` compares
    // against the stored value, and would take a first win for a repeat if the order were
    // reversed.
    _analyticsGame.Tell(&IAnalyticsGame::NotifyLevelCompleted, level, levelId, completed, data);
    // A loss leaves the value alone. It holds the latest win, not the highest: winning 3 after 8
    // stores 3.
    if (completed && level != LastNotifiedLevelCompleteValue()) engine::Preferences::SetInt(LAST_COMPLETED_KEY, level);
    OnAnyEventSent();
}

bool AnalyticsGameService::IsLegacyEventSystemEnabled() const {
    return Morvane::Settings()._analyticsSettings._useLegacyEventSystem;
}

int AnalyticsGameService::LastNotifiedLevelCompleteValue() const {
    return engine::Preferences::GetInt(LAST_COMPLETED_KEY);
}

void CommonEvents::NotifyLevelStart(int level, const std::string& levelId, const Properties& data) {
    if (auto* service = Resolve<AnalyticsGameService>()) service->NotifyLevelStart(level, levelId, data);
}

void CommonEvents::NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Properties& data) {
    if (auto* service = Resolve<AnalyticsGameService>()) service->NotifyLevelCompleted(level, levelId, completed, data);
}

}  // namespace MorvaneSDK
