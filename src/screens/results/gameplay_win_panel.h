#pragma once

#include "engine/engine.h"

/// Asks for the interstitial that follows a win screen, unless the remote placement puts it before.
void ShowInterstitialAfterWin();
/// Moves the gym on to its next battle, as the player leaves one that she has won.
void CountGymBattleWin();

namespace CompleteProjectCoverTemplate {

/// A win screen's continue button.
class GameplayWinPanel : public engine::Component {
public:
    static void Describe(engine::Fields<GameplayWinPanel>& fields);

    void OnClick();
    bool IsClick() const { return isClick; }

private:
    void Enabled() override { isClick = false; }

    bool _isWinBoss = false;
    bool _isMiniGame = false;
    engine::Bindings _returnMetaGame;  ///< Leads from a gym battle back to the gym.
    bool isClick = false;
};

}  // namespace CompleteProjectCoverTemplate
