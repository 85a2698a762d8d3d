#include "support/bot/result_skills.h"

#include "support/bot/bot.h"

namespace bot {

bool LeaveResultScreen(Bot& bot) {
    if (Bot::Shows(PanelId::WinPanel)) return bot.TapNamed("Continue") || bot.TapNamed("NoThanks");
    if (Bot::Shows(PanelId::RateUs)) return bot.TapNamed("Close");
    return Bot::Shows(PanelId::LosePanel) && bot.TapNamed("Retry");
}

}  // namespace bot
