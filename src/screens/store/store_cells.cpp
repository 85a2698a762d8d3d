/*
 * Implements the store's cells, which keep no lock or selection of their own but read both from
 * the saves by the item's id. The objects for selection, lock and highlight only mirror that
 * state, so each method that changes a save also updates its mark. The skin cell adds a portrait
 * and a click sound.
 */
#include "screens/store/store_cells.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "player/skins/skin_settings.h"
#include "screens/store/store_events.h"

using namespace engine;

namespace StoreDemo {

void StoreItemComponent::Describe(Fields<StoreItemComponent>& fields) {
    fields.Add("_itemSelect", &StoreItemComponent::_itemSelect)
        .Add("_itemLocked", &StoreItemComponent::_itemLocked)
        .Add("_highLighted", &StoreItemComponent::_highLighted)
        .Add("_unlockEffect", &StoreItemComponent::_unlockEffect)
        .Add("_videoCounter", &StoreItemComponent::_videoCounter)
        .Method("OnClickedInvoke", &StoreItemComponent::OnClickedInvoke);
}

void StoreItemComponent::Init() {
    _highLighted->SetActive(false);
    _itemSelect->SetActive(IsSelected());
    _itemLocked->SetActive(IsLocked());
}

bool StoreItemComponent::IsLocked() const {
    return Saves::StoreItem(Settings()).IsLocked();
}

bool StoreItemComponent::IsSelected() const {
    return Settings().Id() == Saves::SelectedStoreItem.Value();
}

// Leaves the mark of the previously selected cell alone; StoreController::SelectItem() clears it
// beforehand.
void StoreItemComponent::Select() {
    Saves::SelectedStoreItem.SetValue(Settings().Id());
    _itemSelect->SetActive(true);
}

// The event goes out last, when the coins, the saved lock and the cell's look already agree.
void StoreItemComponent::Unlock() {
    Saves::SoftCurrency.Add(-Settings().Price());
    Saves::StoreItem(Settings()).SetIsLocked(false);
    _highLighted->SetActive(false);
    _itemLocked->SetActive(false);
    _unlockEffect->SetActive(true);
    Modules::Store::StoreEvents::OnItemUnlocked();
}

// Counts overlapping lights. If a second flash starts before the first ends, the count is 2; the
// first end brings it to 1 and the light stays on, the second brings it to 0 and turns it off.
Routine StoreItemComponent::Flash(float seconds) {
    ++_flashes;
    _highLighted->SetActive(true);
    co_await Seconds{seconds};
    if (--_flashes == 0) _highLighted->SetActive(false);
}

void StoreSkinComponent::Describe(Fields<StoreSkinComponent>& fields) {
    fields.Base<StoreItemComponent>()
        .Add("_itemImage", &StoreSkinComponent::_itemImage)
        .Add("_skinsSettings", &StoreSkinComponent::_skinsSettings);
}

void StoreSkinComponent::Init() {
    // Captures the image and not the cell, so a portrait that arrives late does not reach into the
    // cell.
    const auto show = [image = _itemImage](Ref<Sprite> portrait) {
        if (!image) return;
        image->SetSprite(std::move(portrait));
        image->SetEnabled(true);
    };
    _skinsSettings->GetSkinSettings(Settings().Id())->LoadPortrait(PortraitPlacement::Market, show);
    StoreItemComponent::Init();
}

void StoreSkinComponent::OnClickedInvoke() {
    // A purchase calls this after the unlock, so the click is heard then as well.
    if (!IsLocked()) AudioManager::PlayOneShot("CLICK_BUTTON");
    StoreItemComponent::OnClickedInvoke();
}

}  // namespace StoreDemo
