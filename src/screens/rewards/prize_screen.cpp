/*
 * Fills a screen with three fresh chests each time it is enabled and destroys them when it is
 * disabled. A press on a locked chest passes through BringForward, which may open a different
 * chest in its place, and the count of open chests then decides which way out is shown. The first
 * opening starts the delayed refusal, and the third replaces it with the next button. The refuse
 * button plays the closing animation and, after a short wait, opens the win screen.
 */
#include "screens/rewards/prize_screen.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/events/win_route.h"
#include "foundation/saves/saves.h"

using namespace engine;

namespace {
/// Whatever is worth more is kept for the last opening.
constexpr int MOST_FOR_EARLY_CHEST = 500;
constexpr float CLOSE_SECONDS = 0.8f;
}  // namespace

namespace Parvel {

void ScreenPrizeManager::Describe(Fields<ScreenPrizeManager>& fields) {
    fields.Add("_chanceToOpenDiamond", &ScreenPrizeManager::_chanceToOpenDiamond)
        .Add("_skinsSettings", &ScreenPrizeManager::_skinsSettings)
        .Add("_itemDiamonds", &ScreenPrizeManager::_itemDiamonds)
        .Add("_itemCoins", &ScreenPrizeManager::_itemCoins)
        .Add("_itemSkins", &ScreenPrizeManager::_itemSkins)
        .Add("_bestAwardContent", &ScreenPrizeManager::_bestAwardContent)
        .Add("_noThankYouButton", &ScreenPrizeManager::_noThankYouButton)
        .Add("_nextButton", &ScreenPrizeManager::_nextButton)
        .Add("_content", &ScreenPrizeManager::_content)
        .Add("_delayShowChests", &ScreenPrizeManager::_delayShowChests)
        .Add("_delayNoThanks", &ScreenPrizeManager::_delayNoThanks)
        .Method("Close", &ScreenPrizeManager::Close);
}

void ScreenPrizeManager::Enabled() {
    Owner().Get<Animator>()->SetTrigger("In");
    _iteration = 0;
    // The chests must exist before ShowBestAward, which reads _hasSkin and the last chest.
    CreateChests();
    ShowBestAward();
    StartRoutine(ShowChests());
    _noThankYouButton->SetActive(false);
    _nextButton->SetActive(false);
}

void ScreenPrizeManager::Disabled() {
    // Emptying the list along with the destruction lets the next Enabled build its three chests
    // from nothing.
    for (const Ref<BasePrizeItem>& chest : std::exchange(_chestItems, {})) {
        if (chest) chest->Owner().Destroy();
    }
}

void ScreenPrizeManager::CreateChests() {
    bool isOldConfig = false;
    const bool needsHammers = Saves::GetMetaLevel(isOldConfig) < Saves::LevelComplete.Value();
    for (int i = 0; i < COUNT_ITEMS - 1; ++i) {
        // With a chance of 70, rolls of 71 to 100 give hammers, but only while the meta level lags
        // behind the completed levels; otherwise the chest holds coins.
        const bool holdsHammers = Random().Range(1, 101) > _chanceToOpenDiamond && needsHammers;
        AddChest(Instantiate(holdsHammers ? _itemDiamonds : _itemCoins, {_content}));
    }

    const StoreItemRef skin = DrawSkinByWeight(RollSkinWeight(), _rnd);
    // The very first store item counts as no skin. A drawn skin comes from the same list, so
    // front() has an item to return here.
    _hasSkin = skin && skin->Id() != AllStoreItems().front()->Id();
    if (!_hasSkin) return AddChest(Instantiate(_itemDiamonds, {_content}));
    const Ref<PrizeItemSkin> chest = Instantiate(_itemSkins, {_content});
    chest->SetItemSetting(skin);
    AddChest(chest);
}

void ScreenPrizeManager::ShowBestAward() {
    if (!_hasSkin) return _bestAwardContent->SetSprite(_itemDiamonds->Sprite());
    // The skin chest is the last in the list, since CreateChests adds it last and BringForward
    // changes only places on screen, not the order of the list.
    _skinsSettings->GetSkinSettings(_chestItems.back()->Id())
        ->LoadPortrait(PortraitPlacement::Market, [picture = _bestAwardContent](Ref<Sprite> portrait) {
            if (picture) picture->SetSprite(std::move(portrait));
        });
    _bestAwardContent->Owner().SetActive(true);
}

void ScreenPrizeManager::AddChest(const Ref<BasePrizeItem>& chest) {
    chest->ButtonRewarded().Init(
        *chest, [this] { return GetAdPlacement(); }, [this] { return GetIteration(); },
        [this](BasePrizeItem& item) { ChestClicked(item); });
    _chestItems.push_back(chest);
    chest->Hide();
}

Routine ScreenPrizeManager::ShowChests() {
    AudioManager::PlayOneShot("BOX_APPEAR");
    for (int i = 0; i < COUNT_ITEMS; ++i) {
        _chestItems[i]->Show();
        co_await Seconds{_delayShowChests};
    }
}

void ScreenPrizeManager::ChestClicked(BasePrizeItem& item) {
    if (!item.IsLocked()) return;
    AudioManager::PlayOneShot("BOX_OPEN");
    // Runs before the count goes up, because BringForward compares the number of chests opened
    // before this press.
    BasePrizeItem& opened = BringForward(item);
    opened.Unlock();
    opened.ButtonRewarded().SetDeactiveState();
    ++_iteration;

    for (const Ref<BasePrizeItem>& chest : _chestItems) chest->StateSecond();
    if (_iteration == 1) StartRoutine(ShowNoThanks());
    if (_iteration == COUNT_ITEMS) {
        _noThankYouButton->SetActive(false);
        _nextButton->SetActive(true);
    }
    GameEvents::OpenSuitCase(_iteration);
}

// A chest is held back if it costs more than 500, or if it is a best reward and no skin is in
// play. The last opening takes whatever is left.
BasePrizeItem& ScreenPrizeManager::BringForward(BasePrizeItem& item) {
    const bool isModest = item.Cost() <= MOST_FOR_EARLY_CHEST && (!item.IsBestReward() || _hasSkin);
    if (isModest || _iteration == COUNT_ITEMS - 1) return item;

    // At most one chest is open at this point, so a second locked one is there to be found.
    BasePrizeItem& other =
        **std::ranges::find_if(_chestItems, [&](auto& chest) { return &*chest != &item && chest->IsLocked(); });
    // Read before the first move, which changes it. If the chest at place 2 is held back for the
    // one at place 0, they trade places and the opened chest appears where the player pressed.
    const int pressedPlace = item.Owner().SiblingIndex();
    item.Owner().SetSiblingIndex(other.Owner().SiblingIndex());
    other.Owner().SetSiblingIndex(pressedPlace);
    return other;
}

Routine ScreenPrizeManager::ShowNoThanks() {
    co_await Seconds{_delayNoThanks};
    // All three chests may have been opened during the delay, and then the next button has already
    // taken over.
    if (_iteration < COUNT_ITEMS) _noThankYouButton->SetActive(true);
}

}  // namespace Parvel

void NoThanksPrizeButton::Describe(Fields<NoThanksPrizeButton>& fields) {
    fields.Method("OnClick", &NoThanksPrizeButton::OnClick);
}

// The flag swallows further presses during the closing wait. ClearCoroutine resets it, and since
// that also stops the routine, disabling the button before the wait ends cancels the move to the
// win screen.
void NoThanksPrizeButton::OnClick() {
    if (!std::exchange(_isClosing, true)) StartRoutine(Leave());
}

void NoThanksPrizeButton::ClearCoroutine() {
    StopAllRoutines();
    _isClosing = false;
}

Routine NoThanksPrizeButton::Leave() {
    GetInParents<Parvel::ScreenPrizeManager>()->Owner().Get<Animator>()->SetTrigger(OUT);
    co_await Seconds{CLOSE_SECONDS};
    // Completed levels divisible by the boss period count as boss wins: with a period of 5, level
    // 10 does and level 11 does not.
    OpenWinScreen(Saves::LevelComplete.Value() % Saves::GetPeriodShowBoss() == 0);
}
