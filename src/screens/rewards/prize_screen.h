#pragma once

#include "screens/rewards/chests.h"

namespace Parvel {

/// Three chests, of which the best is kept for last.
class ScreenPrizeManager : public engine::Component {
public:
    static constexpr int COUNT_ITEMS = 3;

    static void Describe(engine::Fields<ScreenPrizeManager>& fields);

    std::string GetAdPlacement() const { return _iteration < 2 ? "prize_box2" : "prize_box3"; }
    /// How many chests are open.
    int GetIteration() const { return _iteration; }
    void ChestClicked(BasePrizeItem& item);
    void Close() { Owner().SetActive(false); }

private:
    void Enabled() override;
    void Disabled() override;
    void CreateChests();
    void ShowBestAward();
    void AddChest(const engine::Ref<BasePrizeItem>& chest);
    engine::Routine ShowChests();
    engine::Routine ShowNoThanks();
    /// The chest that a press on `item` opens. If it is another, the two change places.
    BasePrizeItem& BringForward(BasePrizeItem& item);

    int _chanceToOpenDiamond = 0;  ///< A roll of 1 to 100 above this makes a hammer chest.
    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
    engine::Ref<BasePrizeItem> _itemDiamonds;
    engine::Ref<BasePrizeItem> _itemCoins;
    engine::Ref<PrizeItemSkin> _itemSkins;
    engine::Ref<engine::Image> _bestAwardContent;
    engine::Ref<engine::Object> _noThankYouButton;
    engine::Ref<engine::Object> _nextButton;
    engine::Ref<engine::Object> _content;  ///< Lays the chests out in the order of its children.
    float _delayShowChests = 0;
    float _delayNoThanks = 0;

    engine::RandomStream _rnd{engine::Random().Next()};
    std::vector<engine::Ref<BasePrizeItem>> _chestItems;
    bool _hasSkin = false;
    int _iteration = 0;
};

}  // namespace Parvel

/// Leads from the chests to the level's own win screen.
class NoThanksPrizeButton : public engine::Component {
public:
    static constexpr const char* OUT = "Out";

    static void Describe(engine::Fields<NoThanksPrizeButton>& fields);

    void OnClick();
    void ClearCoroutine();

private:
    void Disabled() override { ClearCoroutine(); }
    engine::Routine Leave();

    bool _isClosing = false;
};
