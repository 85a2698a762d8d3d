/*
 * Runs the store button that buys an item from the current page after a light has run over the
 * affordable cells. A click filters and shuffles the cells, RouteOver() settles the order of
 * visits, RunHighlight() lights them one by one, and Buy() unlocks and selects the last. The price
 * and look follow the coin balance for as long as the button is enabled. The custom variant
 * changes the price shown, the end of the route and the effects of a purchase.
 */
#include "screens/store/open_store_item_button.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

namespace Modules::Store {

void OpenStoreItemButton::Describe(Fields<OpenStoreItemButton>& fields) {
    fields.Add("_storeController", &OpenStoreItemButton::_storeController)
        .Add("_textStars", &OpenStoreItemButton::_textStars)
        .Add("_textOpen", &OpenStoreItemButton::_textOpen)
        .Add("_starImage", &OpenStoreItemButton::_starImage)
        .Add("_firstPause", &OpenStoreItemButton::_firstPause)
        .Add("_counter", &OpenStoreItemButton::_counter)
        .Add("_decreasePauseStep", &OpenStoreItemButton::_decreasePauseStep)
        .Add("_buttonFx", &OpenStoreItemButton::_buttonFx)
        .Add("_inactiveColor", &OpenStoreItemButton::_inactiveColor)
        .Method("OnClick", &OpenStoreItemButton::OnClick);
}

void OpenStoreItemButton::OnClick() {
    Cells candidates = _storeController->GetCurrentPageItems();
    // Unlock() subtracts the price without comparing it to the balance, so this filter decides
    // what counts as payable. A price equal to the balance passes.
    std::erase_if(candidates, [](const Ref<IStoreItem>& cell) {
        return !cell->IsLocked() || !cell->Settings().CanBeSell() ||
               cell->Settings().Price() > Saves::SoftCurrency.Value();
    });
    // An empty route would give RunHighlight() no last cell to buy, and a second press must not
    // start another light while one is running.
    if (candidates.empty() || _coroutine.IsRunning()) return;
    Random().Shuffle(candidates);
    _coroutine = StartRoutine(RunHighlight(RouteOver(std::move(candidates))));
}

void OpenStoreItemButton::UpdateInfo() {
    const ItemList locked = _storeController->GetCurrentPageLockedItems();
    if (locked.empty()) return DisableButton();
    const int price = PriceOnOffer(locked);
    _textStars->SetNumber(price);
    ShowLook(Saves::SoftCurrency.Value() >= price);
}

// The unlock has to come before the click, because StoreController::SelectItem() ignores a locked
// cell. The refresh comes last: Unlock() pays before it lifts the lock, so a refresh set off by
// the coins alone would still count this item as locked.
void OpenStoreItemButton::Buy(IStoreItem& cell) {
    cell.Unlock();
    cell.OnClickedInvoke();
    UpdateInfo();
}

void OpenStoreItemButton::Enabled() {
    Saves::SoftCurrency.OnChanged().Add(this, &OpenStoreItemButton::UpdateButton);
    UpdateInfo();
}

void OpenStoreItemButton::Disabled() {
    Saves::SoftCurrency.OnChanged().Remove(this, &OpenStoreItemButton::UpdateButton);
    // A light cut short here buys nothing, since the purchase comes only after the last pause.
    _coroutine.Stop();
}

void OpenStoreItemButton::ShowLook(bool affordable) {
    Get<Button>()->SetInteractable(affordable);
    const Color color = affordable ? WHITE : _inactiveColor;
    _textStars->SetColor(color);
    _textOpen->SetColor(color);
    _starImage->SetColor(color);
    _buttonFx->SetActive(affordable);
}

Routine OpenStoreItemButton::RunHighlight(Cells route) {
    float pause = _firstPause;
    float step = _decreasePauseStep;
    for (const Ref<IStoreItem>& cell : route) {
        cell->HighLight(pause);
        co_await Seconds{pause};
        pause -= step;
        step /= 2;
    }
    Buy(*route.back());
}

void CustomOpenStoreItemButton::Describe(Fields<CustomOpenStoreItemButton>& fields) {
    fields.Base<OpenStoreItemButton>()
        .Add("_vibrationConfig", &CustomOpenStoreItemButton::_vibrationConfig)
        .Add("_pageSavesId", &CustomOpenStoreItemButton::_pageSavesId)
        .Add("_priceIncreasePerPurchase", &CustomOpenStoreItemButton::_priceIncreasePerPurchase);
}

CustomOpenStoreItemButton::CustomOpenStoreItemButton() {
    _firstPause = 0.5f;
    _counter = 15;
    _decreasePauseStep = 0.1f;
}

// Needs a non-empty list, which UpdateInfo() ensures by switching the button off first.
int CustomOpenStoreItemButton::PriceOnOffer(const ItemList& locked) const {
    return std::ranges::min(locked, {}, [](const auto& item) { return item->Price(); })->Price();
}

// Appends the cheapest cell a second time instead of moving it: prices 300, 100, 200 become 300,
// 100, 200, 100. A single candidate is therefore lit twice in a row.
auto CustomOpenStoreItemButton::RouteOver(Cells shuffled) const -> Cells {
    shuffled.push_back(std::ranges::min(shuffled, {}, [](const auto& cell) { return cell->Settings().Price(); }));
    return shuffled;
}

void CustomOpenStoreItemButton::Buy(IStoreItem& cell) {
    if (_vibrationConfig) _vibrationConfig->Vibrate();
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventChangeSkin();
    AudioManager::PlayOneShot("CASH_REGISTER");
    OpenStoreItemButton::Buy(cell);
}

}  // namespace Modules::Store
