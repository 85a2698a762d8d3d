/*
 * Counts burgers and broccoli during a run and sends both totals when either of the two win events
 * fires. The level in the report comes from the saved count of wins, not from the run itself.
 */
#include "sdk/analytics/inventory_eat.h"

#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "player/contact/obstacle_contract.h"
#include "sdk/analytics/events_analytics.h"

namespace {

// Inclusive: the win that brings the saved count to 9 is still reported, the one that brings it to
// 10 is not.
constexpr int LAST_REPORTED_LEVEL = 9;

}  // namespace

void InventoryEat::AddToInventoryEat(const ISubjects& subjects) {
    if (subjects.EatType() == EatType::Burger) ++_countBurger;
    if (subjects.EatType() == EatType::Broccole) ++_countBrocoli;
}

void InventoryEat::BeforeFirstFrame() {
    GameEvents::OnGameWin.Add(this, [this] { ReportEats(); });
    GameEvents::OnGameGateWin.Add(this, [this] { ReportEats(); });
}

void InventoryEat::ReportEats() const {
    // The win has been counted by now.
    const int levelWon = Saves::LevelComplete.Value();
    const auto analytics = EventsAnalytics::Instance();
    if (!analytics || levelWon > LAST_REPORTED_LEVEL) return;
    analytics->AnalyticsEventEats(fmt::format("level_{}", levelWon), {_countBurger, _countBrocoli});
}
