#include "support/bot/battle_skills.h"

#include "runner/battle/aim_controller.h"
#include "runner/battle/fight_gate.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "screens/ads/reward_buttons.h"
#include "screens/results/bonus_gate_win.h"
#include "support/bot/bot.h"

using namespace engine;

namespace bot {
namespace {

/// In logical pixels. The sight moves about so far in a frame.
constexpr float ON_TARGET = 12;
constexpr float FAR_OFF_TARGET = 250;
/// A player reads a control before she times it.
constexpr double READING_SECONDS = 0.5;

/// Lets a control swing for a moment, then calls `tap` once it is where `isThere` wants it.
bool TapWhen(Bot& bot, const std::function<bool()>& isThere, const std::function<bool()>& tap) {
    for (double waited = 0; waited < READING_SECONDS || !isThere(); waited += Sandbox::FRAME) {
        if (waited > Bot::PATIENCE) return true;
        if (bot.onTurn) bot.onTurn();
        bot.Game().Step();
    }
    return tap();
}

bool TapScreen(Bot& bot) {
    bot.Game().Tap(Screen::Size() * 0.5f);
    return true;
}

}  // namespace

ScreenSkill TimeGauge(Form form) {
    return [form](Bot& bot) {
        const auto screen = FightShimreaPanel::Instance();
        const auto gauge = screen ? screen->GetFightGate() : nullptr;
        if (!gauge || !gauge->IsSwinging()) return false;

        const auto [weakest, strongest] = std::ranges::minmax(gauge->Sectors(), {}, &InfoLineGate::Damage);
        const float wanted = form == Form::Best ? strongest.Damage : weakest.Damage;
        return TapWhen(
            bot, [&] { return gauge->SectorUnderArrow()->Damage == wanted; }, [&] { return TapScreen(bot); });
    };
}

ScreenSkill TimeAim(Form form) {
    return [form](Bot& bot) {
        const auto screen = FightShimreaPanel::Instance();
        const auto aim = screen ? screen->GetAimGate() : nullptr;
        if (!aim || aim->State() == AimFightState::None) return false;

        const auto isThere = [&] {
            const float miss = std::abs(aim->State() == AimFightState::Horizontal ? aim->Miss().x : aim->Miss().y);
            return form == Form::Best ? miss <= ON_TARGET : miss >= FAR_OFF_TARGET;
        };
        return TapWhen(bot, isThere, [&] { return TapScreen(bot); });
    };
}

ScreenSkill StopWheelOn(int multiplier) {
    return [multiplier](Bot& bot) {
        if (!Bot::Shows(PanelId::WinGate) && !FightShimreaPanel::Instance()) return false;
        const auto wheel = Scenes::Find<Shimrea::BonusGateWin>();
        if (!wheel || !wheel->IsSwinging()) return false;

        // The multiplier is a frame behind the needle, so only a sector that it has just entered is sure.
        auto hasEntered = [&, before = multiplier]() mutable {
            return wheel && std::exchange(before, wheel->GetX()) != multiplier && wheel->GetX() == multiplier;
        };
        return TapWhen(bot, hasEntered, [&] { return bot.Game().TapOn(wheel->AddRewardedhammers()->Owner()); });
    };
}

}  // namespace bot
