#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "foundation/ui/data_provider.h"

class AddRewardedCoinsButton;
class GiftPanelController;

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

/// The win screen: pays the level's coins at once, tries an interstitial, then offers to multiply them.
class WinGameLogic : public engine::Component, public IDataConsumer {
public:
    static constexpr float DURATION_COIN = 0.5f;
    static constexpr float HIDE_WIN = 1.8f;  ///< From the opening of a gift to the end of the level.

    static void Describe(engine::Fields<WinGameLogic>& fields);

    /// Takes the coins won on the track.
    void SetData(const IDataProvider& dataProvider) override;
    void ShowInterstitialWin();
    /// Ends the level, unless one of the screen's buttons already has.
    void CloseWinGatePanel();

    // How the gift turns out.
    void GiftProgressNotComplete();
    void FullItem() { GiftProgressNotComplete(); }
    void GiftProgressFillComplete();
    void GiftProgressComplete(int giftCoins);

private:
    enum Heading { WIN, NEW_SKIN };

    void Created() override;
    engine::Routine InitWin();
    void ShowHeading(Heading heading);
    void PayCoins();
    engine::Routine CloseSoon();
    void InterstitialCompletedHandler() { _interstitialCompleted = true; }
    void InterstitialShowFailedHandler() { _interstitialCompleted = true; }

    engine::Ref<engine::Text> _moneyCount;
    engine::Ref<engine::Text> _titleWin;
    engine::LocalizedString _localizedWin;
    engine::LocalizedString _localizedNewSkin;
    int _rewardIncrease = 2;  ///< The extra multiples that a video pays.
    engine::Ref<engine::Image> _imageTitle;
    std::vector<engine::Ref<engine::Texture>> _spriteTitle;  ///< One for each heading.
    engine::Ref<AddRewardedCoinsButton> _addRewardedCoinsButton;
    engine::Ref<GiftPanelController> _giftPanelController;

    bool _interstitialCompleted = false;
    int _factoryCoin = 0;  ///< The coins won, with the base amount.
    int _lastCoin = 0;     ///< The coins paid.
};
