/*
 * Shows or hides the language panel and steps through the languages. The saved value decides what
 * is shown: it is applied on creation, flipped by Toggle and rewritten by each SetShown. A
 * language step goes through the drop-down, whose callback starts a short wait before the rest of
 * the game hears of the change.
 */
#include "foundation/localization/toggle_localization_container.h"

#include "engine/input/pointer.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"

namespace Shimra {

using namespace engine;

namespace {

/// Lets everything else that listens to the drop-down finish the switch first.
constexpr float ANNOUNCE_DELAY = 0.05f;

bool WasLeftShown() {
    return Saves::LocalizationPanel.Value() != 0;
}

}  // namespace

void ToggleLocalizationContainer::Describe(Fields<ToggleLocalizationContainer>& fields) {
    using Self = ToggleLocalizationContainer;
    fields.Add("_forShow", &Self::_forShow)
        .Add("_dropDown", &Self::_dropDown)
        .Method("Show", &Self::Show)
        .Method("Hide", &Self::Hide)
        .Method("Toggle", &Self::Toggle)
        .Method("NextLanguage", &Self::NextLanguage)
        .Method("OnValueChangetEvent", &Self::OnValueChangetEvent);
}

void ToggleLocalizationContainer::Toggle() {
    SetShown(!WasLeftShown());
}

void ToggleLocalizationContainer::NextLanguage() {
    const int count = static_cast<int>(Localization::Languages().size());
    // With three languages, index 2 leads to (2 + 1) % 3 = 0. The list must hold at least one
    // language, as its size is the divisor.
    _dropDown->SetValue((Localization::CurrentIndex() + 1) % count);
}

void ToggleLocalizationContainer::Created() {
    SetShown(WasLeftShown());
}

void ToggleLocalizationContainer::Enabled() {
    GameEvents::OnLocalizationPanel.Add(this, &ToggleLocalizationContainer::Show);
}

void ToggleLocalizationContainer::Disabled() {
    GameEvents::OnLocalizationPanel.Remove(this, &ToggleLocalizationContainer::Show);
}

void ToggleLocalizationContainer::Update() {
    // Acts on the release, so holding the key down doesn't race through the languages.
    if (Keyboard::WentUp('n')) NextLanguage();
}

void ToggleLocalizationContainer::SetShown(bool isShown) {
    _forShow->SetActive(isShown);
    Saves::LocalizationPanel.SetValue(isShown ? 1 : 0);
}

// Static, with the index as its own copy, so it needs nothing of the panel after the wait. Two
// switches in quick succession give two announcements, each with its own index.
Routine ToggleLocalizationContainer::AnnounceSoon(int indexLanguage) {
    co_await Seconds{ANNOUNCE_DELAY};
    GameEvents::OnChangeLanguage(indexLanguage);
}

}  // namespace Shimra
