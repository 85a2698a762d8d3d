/*
 * Pays soft currency for rewarded videos and keeps the store's badge, page dots and page sound in
 * step with its events. A click asks for a video, whose callback pays first and then celebrates
 * through a virtual call, so a derived button changes the show but not the payment. Widgets that
 * listen subscribe in Enabled and unsubscribe in Disabled, with themselves as the key.
 */
#include "screens/store/store_widgets.h"

#include "engine/render/particles.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "screens/store/store_events.h"

using namespace engine;
using Modules::Store::StoreEvents;

namespace Modules::Store {

void WatchVideoForStarsButton::Describe(Fields<WatchVideoForStarsButton>& fields) {
    fields.Add("_softCurrencyAmount", &WatchVideoForStarsButton::_softCurrencyAmount)
        .Add("_text", &WatchVideoForStarsButton::_text)
        .Method("OnClicked", &WatchVideoForStarsButton::OnClicked);
}

void WatchVideoForStarsButton::OnClicked() {
    if (Saves::ForceRewardedAds.Value() == 0) StoreEvents::OnShowRewarded();
    // The amount is copied and Pay is static, so the coins are credited even if the button is gone
    // when the video ends; only the celebration needs the button.
    WatchVideoFor(Owner(), "shop_coins", [button = Ref(this), coins = _softCurrencyAmount] {
        Pay(coins);
        if (button) button->Celebrate();
    });
}

void WatchVideoForStarsButton::Enabled() {
    _text->SetText(fmt::format("+{}", _softCurrencyAmount));
}

void WatchVideoForStarsButton::Pay(int coins) {
    // Credited before the event, so that its listeners find the coins already in the balance.
    Saves::SoftCurrency.Add(coins);
    StoreEvents::OnRewardedComplete();
}

void BadgeNotification::Describe(Fields<BadgeNotification>& fields) {
    fields.Add("_badge", &BadgeNotification::_badge).Add("_storePageSettings", &BadgeNotification::_storePageSettings);
}

void BadgeNotification::Enabled() {
    Saves::SoftCurrency.OnChanged().Add(this, &BadgeNotification::Refresh);
    // An item is paid for while it is still locked.
    StoreEvents::OnItemUnlocked.Add(this, &BadgeNotification::Refresh);
    // Changes made while the badge was off went unheard, so its state is worked out afresh here.
    Refresh();
}

void BadgeNotification::Disabled() {
    Saves::SoftCurrency.OnChanged().RemoveAll(this);
    StoreEvents::OnItemUnlocked.RemoveAll(this);
}

void CloseStoreButton::Describe(Fields<CloseStoreButton>& fields) {
    fields.Add("_store", &CloseStoreButton::_store)
        .Method("OnClick", &CloseStoreButton::OnClick)
        .Method("Destroy", &CloseStoreButton::Destroy);
}

void CloseStoreButton::OnClick() {
    if (_store) _store->SetActive(false);
}

void DynamicPagesCounter::Describe(Fields<DynamicPagesCounter>& fields) {
    fields.Add("_storeScrollSnap", &DynamicPagesCounter::_storeScrollSnap)
        .Add("_storeController", &DynamicPagesCounter::_storeController)
        .Add("_onePageBackgroundPanelSize", &DynamicPagesCounter::_onePageBackgroundPanelSize)
        .Add("_pagePointerPrefab", &DynamicPagesCounter::_pagePointerPrefab)
        .Add("_background", &DynamicPagesCounter::_background)
        .Add("_parent", &DynamicPagesCounter::_parent);
}

void DynamicPagesCounter::Enabled() {
    const std::size_t pages = _storeController->StorePageSettings().StorePages().size();
    // With fewer than two pages the counter switches itself off before it builds dots or
    // subscribes.
    if (pages < 2) return Owner().SetActive(false);
    // Only the width grows: at 100 a page, three pages make 300.
    _background->SetSizeDelta({_onePageBackgroundPanelSize * static_cast<float>(pages), _background->SizeDelta().y});
    while (_pagePointers.size() < pages) _pagePointers.push_back(Instantiate(_pagePointerPrefab, {_parent}));
    Light(0);
    _storeScrollSnap->OnChangeIndex.Add(this, &DynamicPagesCounter::Light);
}

void DynamicPagesCounter::Disabled() {
    _storeScrollSnap->OnChangeIndex.RemoveAll(this);
    // The list is emptied too, so that the next Enabled builds dots for the page count of that
    // moment.
    for (const Ref<PagePointer>& dot : std::exchange(_pagePointers, {})) dot->Owner().Destroy();
}

void DynamicPagesCounter::Light(int page) {
    // A page outside the list leaves all dots unlit.
    for (int i = 0; i < std::ssize(_pagePointers); ++i) _pagePointers[i]->SetOn(i == page);
}

}  // namespace Modules::Store

namespace Modules::UI {

void AddCurrencyButton::Describe(Fields<AddCurrencyButton>& fields) {
    fields.Base<WatchVideoForStarsButton>()
        .Add("_getLocalized", &AddCurrencyButton::_getLocalized)
        .Add("_fxCoin", &AddCurrencyButton::_fxCoin);
}

// Replaces the base version without calling it, so the label comes from the localized format
// rather than the plain "+" and amount.
void AddCurrencyButton::Enabled() {
    _text->SetText(_getLocalized.Format(_softCurrencyAmount));
    _fxCoin->SetActive(false);
    // Brings the effect back under the button after Celebrate has moved it to the parent.
    _fxCoin->SetParent(Owner());
}

void AddCurrencyButton::Celebrate() {
    AudioManager::PlayOneShot("CASH_REGISTER");
    _fxCoin->SetActive(true);
    _fxCoin->SetParent(Owner().Parent());
    _fxCoin->Get<Particles>()->Restart();
}

}  // namespace Modules::UI

void AudioStore::Enabled() {
    StoreEvents::OnChangePageIndex.Add(this, [] { AudioManager::PlayOneShot("CLICK_BUTTON"); });
}

void AudioStore::Disabled() {
    StoreEvents::OnChangePageIndex.RemoveAll(this);
}
