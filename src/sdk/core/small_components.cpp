/*
 * Lets a button destroy an object, and keeps a text in the current language for as long as its
 * component is enabled.
 */
#include "sdk/core/small_components.h"

#include "engine/ui/text.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/localization_manager.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

using namespace engine;

void DestroyButton::Describe(Fields<DestroyButton>& fields) {
    fields.Base<Button>().Add("_targetObject", &DestroyButton::_targetObject);
}

void DestroyButton::Clicked() {
    (_targetObject ? *_targetObject : Owner()).Destroy();
}

void TMPTextLocalizer::Describe(Fields<TMPTextLocalizer>& fields) {
    fields.Add("_textKey", &TMPTextLocalizer::_textKey);
}

void TMPTextLocalizer::Enabled() {
    // The language may have changed while this component wasn't listening, so the text is brought
    // up to date at once.
    UpdateText();
    Resolve<LocalizationManager>()->OnLanguageChanged.Add(this, &TMPTextLocalizer::UpdateText);
}

// Undoes what `Enabled` added, so that repeated enabling doesn't pile up listeners.
void TMPTextLocalizer::Disabled() {
    Resolve<LocalizationManager>()->OnLanguageChanged.Remove(this, &TMPTextLocalizer::UpdateText);
}

void TMPTextLocalizer::UpdateText() {
    std::string text = Resolve<LocalizationManager>()->Translate(_textKey);
    // A blank translation leaves the present text in place.
    if (!CSharpUtility::IsBlank(text)) Get<Text>()->SetText(std::move(text));
}

}  // namespace MorvaneSDK
