/*
 * Two ways to turn level notifications into a vendor's events. One sends every start and end with
 * a merged record; the other passes on milestone wins alone, and asks the game service which level
 * was stored last to recognise repeats.
 */
#include "sdk/analytics/module/analytics_game_adapters.h"

#include "sdk/core/csharp_utility.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {
namespace {

constexpr int NOTIFY_EVERY_N_LEVELS = 5;
constexpr int MAX_NOTIFY_LEVEL = 30;

}  // namespace

void EveryLevelAdapter::NotifyLevelStart(int level, const std::string& levelId, const Properties& data) {
    _analytics.SendEvent("game_start_level", LevelRecord(level, levelId, data));
}

void EveryLevelAdapter::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                             const Properties& data) {
    _analytics.SendEvent(completed ? "game_complete_level" : "game_fail_level", LevelRecord(level, levelId, data));
}

// The adapter's own keys take precedence: an entry in `data` that repeats one is logged and left
// out. A blank id is replaced by the number, so level 7 goes out with the id "7".
Properties EveryLevelAdapter::LevelRecord(int level, const std::string& levelId, const Properties& data) const {
    Properties record{{"level_number", level},
                      {"level_id", CSharpUtility::IsBlank(levelId) ? std::to_string(level) : levelId}};
    for (const auto& [key, value] : data) {
        if (record.Contains(key)) {
            LogError("{} already contain key {}", _name, key);
        } else {
            record.Set(key, value);
        }
    }
    return record;
}

void LevelMilestoneAdapter::NotifyLevelCompleted(int level, const std::string&, bool completed,
                                                 const Properties& data) {
    // Wins of 5, 10 and so on up to 30 pass; 12 and 35 stop here.
    if (!completed || level > MAX_NOTIFY_LEVEL || level % NOTIFY_EVERY_N_LEVELS != 0) return;
    // With 10 stored, another win of 10 is dropped and 15 goes out. The legacy setting turns this
    // check off, so repeats are sent too.
    if (!_gameService.IsLegacyEventSystemEnabled() && _gameService.LastNotifiedLevelCompleteValue() >= level) return;
    _analytics.SendEvent(fmt::format("af_level_achieved{}", level), data);
}

}  // namespace MorvaneSDK
