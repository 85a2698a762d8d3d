/*
 * Leaves whichever result panel is on top by tapping its button, and returns false if none is
 * showing or no button could be reached, so that a later turn tries again.
 */
#include "support/bot/result_skills.h"

#include "support/bot/bot.h"

namespace bot {

bool LeaveResultScreen(Bot& bot) {
    if (Bot::Shows(PanelId::WinPanel))
        return bot.TapNamed("Continue") || bot.TapNamed("NoThanks") || bot.TapNamed("Refuse");
    if (Bot::Shows(PanelId::TryNewSkinBuy)) return bot.TapNamed("Refuse");
    if (Bot::Shows(PanelId::FinishUpgrades)) return bot.TapNamed("NoThanks");
    if (Bot::Shows(PanelId::Prize)) return bot.TapNamed("Free") || bot.TapNamed("NoThanks") || bot.TapNamed("Continue");
    if (Bot::Shows(PanelId::RateUs)) return bot.TapNamed("Close");
    return Bot::Shows(PanelId::LosePanel) && bot.TapNamed("Retry");
}

}  // namespace bot
