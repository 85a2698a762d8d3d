#pragma once

#include "screens/results/win_panel_base.h"

namespace CompleteProjectCoverTemplate {
class GameplayWinPanel;
}

namespace Shimrea {
class BonusGateWin;
}

namespace engine {
class CanvasGroup;
}

/// The screen after a won battle, a boss's or the gym's. It pays as it opens, then offers the wheel.
class WinGateLogic : public Shimrea::WinPanelBase {
public:
    static constexpr float DURATION_COIN = 0.5f;
    static constexpr float HIDE_WIN = 1.8f;  ///< Seconds from the wheel's reward to the screen's end.

    static void Describe(engine::Fields<WinGateLogic>& fields);

    /// The coins that it is opened with are ignored: it works out its own.
    void SetData(const IDataProvider&) override { _coins = 0; }
    void Init() override;
    void Reward(bool isFirstSession) override;

private:
    void Enabled() override;

    bool IsGymBattle() const;
    void PayGymBattle();
    void PayBoss();
    void ShowPrizeKind(bool isCoins);
    engine::Routine OpenWheelSoon();
    engine::Routine CloseSoon();
    void LeaveBoss() const;
    void LeaveGymBattle();
    static void TryShowInterstitial();

    engine::Ref<AddRewardedHammersButton> _firstSession;  ///< Needs no video: for the first boss only.
    engine::Ref<Shimrea::BonusGateWin> _bonusGateWin;
    engine::Ref<CompleteProjectCoverTemplate::GameplayWinPanel> _gameplayWinPanel;
    int _hammerUp = 2;  ///< Hammers, or coins in the gym, added for each earlier win.
    engine::Ref<engine::Object> _coinImg;
    engine::Ref<engine::Object> _hammerImg;
    engine::Ref<engine::CanvasGroup> _restartBtn;
    engine::Bindings _returnMetaGame;  ///< Leads from a gym battle back to the gym.

    int _currencies = 0;  ///< The hammers, or the gym's coins.
};
