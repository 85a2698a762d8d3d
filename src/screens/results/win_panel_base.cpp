/*
 * Holds what the screens after a won battle share: their bound fields, a default reward callback
 * that only logs, and the counting of a number up to its target. DoCoin is virtual and hands
 * `_moneyCount` to the free function CountCoinsUp.
 */
#include "screens/results/win_panel_base.h"

#include "engine/ui/text.h"
#include "screens/ads/reward_buttons.h"
#include "screens/results/sequences.h"

using namespace engine;

Routine CountCoinsUp(Ref<Text> text, int lastCoin, int targetCoin, float timeDuration) {
    auto current = static_cast<float>(lastCoin);
    for (float time = 0; time < timeDuration;) {
        // Each step covers a growing share of what is left. From 0 to 100 in 0.5 seconds, with
        // frames of 0.1, it shows 0, 20, 52, 80, 96.
        current += Clamp01(time / timeDuration) * (static_cast<float>(targetCoin) - current);
        text->SetNumber(TruncateToInt(current));
        time += Time::Delta();
        co_await EndOfFrame{};
    }
    // The loop can end short of the target, and with a duration of 0 it doesn't run at all.
    text->SetNumber(targetCoin);
}

namespace Shimrea {

void WinPanelBase::Describe(Fields<WinPanelBase>& fields) {
    fields.Add("_titleWin", &WinPanelBase::_titleWin)
        .Add("_moneyCount", &WinPanelBase::_moneyCount)
        .Add("_addRewardedCoinsButton", &WinPanelBase::_addRewardedCoinsButton)
        .Add("_addRewardedHammersButton", &WinPanelBase::_addRewardedHammersButton)
        .Add("_rewardedUsual", &WinPanelBase::_rewardedUsual)
        .Add("_baseWinSequences", &WinPanelBase::_baseWinSequences)
        .Add("_rewardIncrease", &WinPanelBase::_rewardIncrease)
        .Add("_propsText", &WinPanelBase::_propsText);
}

void WinPanelBase::Reward(bool /*isAds*/) {
    Log::Info("RewardedCallBack");
}

Routine WinPanelBase::DoCoin(int lastCoin, int targetCoin, float timeDuration) {
    return CountCoinsUp(_moneyCount, lastCoin, targetCoin, timeDuration);
}

}  // namespace Shimrea
