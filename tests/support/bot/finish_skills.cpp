/*
 * Taps the middle of the screen once the arrow of a swinging gauge is over the sector with the
 * highest Impact, and otherwise returns false so that the next skill is asked.
 */
#include "support/bot/finish_skills.h"

#include "runner/battle/fight_gate.h"
#include "support/bot/bot.h"

using namespace engine;

namespace bot {

bool StopFinishGauge(Bot& bot) {
    if (!Bot::Shows(PanelId::GamePlayPanel)) return false;
    const auto gauge = Scenes::Find<FightGate>();
    if (!gauge || !gauge->IsSwinging()) return false;

    const InfoLineGate& best = *std::ranges::max_element(gauge->Sectors(), {}, &InfoLineGate::Impact);
    // Sectors are compared by address; among equals, only the first one counts as best.
    if (gauge->SectorUnderArrow() != &best) return false;
    bot.Game().Tap(Screen::Size() * 0.5f);
    return true;
}

}  // namespace bot
