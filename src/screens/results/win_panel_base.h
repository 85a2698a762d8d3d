#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/ui/data_provider.h"

class AddRewardedCoinsButton;
class AddRewardedHammersButton;
class BaseWinSequence;

namespace engine {
class Text;
}

/// Runs the number in `text` up to its target: quickly at first, and exactly there at the end.
engine::Routine CountCoinsUp(engine::Ref<engine::Text> text, int lastCoin, int targetCoin, float timeDuration);

namespace Shimrea {

/// A screen after a won battle, which the reward buttons below it report to.
class WinPanelBase : public engine::Component, public IDataConsumer {
public:
    static void Describe(engine::Fields<WinPanelBase>& fields);

    void SetData(const IDataProvider& dataProvider) override { _coins = dataProvider.GetData<int>(); }
    virtual void Init() = 0;
    /// A reward button has paid. Despite its name, `isAds` is true for the button that needs no video.
    virtual void Reward(bool isAds);
    virtual engine::Routine DoCoin(int lastCoin, int targetCoin, float timeDuration);

protected:
    engine::Ref<engine::Text> _titleWin;
    engine::Ref<engine::Text> _moneyCount;
    engine::Ref<AddRewardedCoinsButton> _addRewardedCoinsButton;
    engine::Ref<AddRewardedHammersButton> _addRewardedHammersButton;
    engine::Ref<engine::Object> _rewardedUsual;  ///< Holds the reward buttons.
    engine::Ref<BaseWinSequence> _baseWinSequences;
    int _rewardIncrease = 2;
    std::vector<engine::Ref<engine::Text>> _propsText;
    int _coins = 0;
};

}  // namespace Shimrea
