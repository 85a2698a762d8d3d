#pragma once

#include "engine/engine.h"

class GiftPanelController;

namespace engine {
class Text;
}

/// The lose screen's sound, and its way back into the same level.
class GameplayLosePanel : public engine::Component {
public:
    static void Describe(engine::Fields<GameplayLosePanel>& fields);

    void OnClick();

private:
    void Enabled() override;

    bool _showInterstitial = false;
    bool _isClick = false;
};

namespace CompleteProjectCoverTemplate {

/// Pays a few coins of consolation each time it is enabled.
class SetGameLoseData : public engine::Component {
public:
    static void Describe(engine::Fields<SetGameLoseData>& fields);

private:
    void Enabled() override;

    int _coins = 0;
    engine::Ref<engine::Text> _moneyCount;
    engine::Ref<GiftPanelController> _giftPanelController;  ///< Optional.
};

}  // namespace CompleteProjectCoverTemplate
