/*
 * Sends the gym's progress events to one analytics service, and drops them while no
 * `EventsAnalytics` is alive. Upgrades, battles and the like go out at once through `Send`. Money
 * and bottle pickups gather in two `Batch` objects instead, each of which waits in a detached task
 * for a quiet spell and then sends its sum.
 */
#include "sdk/analytics/events_meta_progress.h"

#include <optional>

#include "engine/engine.h"
#include "foundation/saves/saves.h"
#include "sdk/analytics/events_analytics.h"

namespace EventsMetaProgress {

using namespace engine;

namespace {

constexpr double BATCH_SECONDS = 5;

void Send(const char* eventName, const MorvaneSDK::Properties& data = {}) {
    if (const auto analytics = EventsAnalytics::Instance()) analytics->LogEventVantor(eventName, data);
}

/// A run of pickups that will be reported as one. It outlasts the gym's scene.
class Batch {
public:
    Batch(const char* eventName, const char* parameter) : _eventName(eventName), _parameter(parameter) {}

    // Every pickup pushes the deadline back, but only the first of a run starts a task, so a batch
    // has one waiting at most. With 3 picked up at 0 s and 4 at 4 s, the deadline moves from 5 s
    // to 9 s, and one event with 7 follows.
    void Add(int amount) {
        _toReport += amount;
        // Has to be read before the deadline is set, or the batch would always look pending and no
        // task would ever start.
        const bool wasPending = _reportTime.has_value();
        _reportTime = Time::PreciseNow() + BATCH_SECONDS;
        if (!wasPending) StartDetachedTask(SendWhenQuiet());
    }

private:
    // Rereads the deadline each frame, which is how later pickups prolong the wait. The task works
    // on this object, so the batch must outlive it.
    Routine SendWhenQuiet() {
        while (_reportTime && Time::PreciseNow() <= *_reportTime) co_await NextFrame{};
        // Clearing the deadline lets the next pickup start a new task. The sum is zeroed as it is
        // read, so it is not sent again, and it is gone even if `Send` finds no analytics.
        _reportTime.reset();
        Send(_eventName, {{_parameter, std::exchange(_toReport, 0)}});
    }

    // Both names are kept as bare pointers, so they must outlive the batch; string literals do.
    const char* _eventName;
    const char* _parameter;
    int _toReport = 0;
    std::optional<double> _reportTime;
};

struct Batches {
    Batch money{"meta_get_money", "count_money"};
    Batch bottles{"meta_get_bottles", "count_bottles"};
};

PerRun<Batches> batches;

void SendUpgrade(const char* eventName, int level, bool money) {
    Send(eventName, {{"level", level}, {"type_upgrade", money ? "money" : "rewarded"}});
}

// Wins and losses share one set of keys and differ in the event's name alone. The changes are sent
// as given, sign included.
void SendBattleEnd(const char* eventName, int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints,
                   int ratingPosition) {
    Send(eventName, {{"number_battle", numberBattle},
                     {"get_money", moneyChange},
                     {"get_rating", ratingChange},
                     {"total_rating", totalRatingPoints},
                     {"position", ratingPosition}});
}

}  // namespace

void ReportGetMoney(int amount) {
    batches->money.Add(amount);
}

void ReportGetBottles(int amount) {
    batches->bottles.Add(amount);
}

void ReportPutBottles(int amountRequired, int amountAdded) {
    Send("meta_add_in_cooler", {{"bottles_needed", amountRequired}, {"bottles_add", amountAdded}});
}

void ReportAssistant() {
    Send("meta_assistant");
}

void ReportOpenZone(int hammersRequired, int hammersHave) {
    Send("meta_open_zone", {{"hammer_needed", hammersRequired}, {"hammer_available", hammersHave}});
}

void ReportBuild(int moneyRequired, int moneyHave) {
    Send("meta_build", {{"money_needed", moneyRequired}, {"money_available", moneyHave}});
}

void ReportUpgradeDamage(bool money) {
    SendUpgrade("meta_upgrade_damage", Saves::LevelUpgradeDamageLocationLvl.Value(), money);
}

void ReportUpgradeHealth(bool money) {
    SendUpgrade("meta_upgrade_health", Saves::LevelUpgradeHealthLocationLvl.Value(), money);
}

void ReportStartBattle(int numberBattle, int playerDamage, int playerHealth, int opponentDamage, int opponentHealth) {
    Send("meta_start_battle", {{"number_battle", numberBattle},
                               {"user_damage", playerDamage},
                               {"user_health", playerHealth},
                               {"opponent_damage", opponentDamage},
                               {"opponent_health", opponentHealth}});
}

void ReportWinBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints, int ratingPosition) {
    SendBattleEnd("meta_win_battle", numberBattle, moneyChange, ratingChange, totalRatingPoints, ratingPosition);
}

void ReportLoseBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints, int ratingPosition) {
    SendBattleEnd("meta_lose_battle", numberBattle, moneyChange, ratingChange, totalRatingPoints, ratingPosition);
}

}  // namespace EventsMetaProgress
