#pragma once

#include "engine/engine.h"
#include "engine/ui/dropdown.h"

namespace Shimra {

/// The language panel, which stays open or shut from one launch to the next. Its drop-down makes the switch; this tells
/// the game of it. The key N steps through the languages.
class ToggleLocalizationContainer : public engine::Component {
public:
    static void Describe(engine::Fields<ToggleLocalizationContainer>& fields);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void Toggle();
    /// As if the player had picked it; after the last comes the first.
    void NextLanguage();
    /// For the drop-down to call.
    void OnValueChangetEvent(int indexLanguage) { StartRoutine(AnnounceSoon(indexLanguage)); }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void SetShown(bool isShown);
    static engine::Routine AnnounceSoon(int indexLanguage);

    engine::Ref<engine::Object> _forShow;
    engine::Ref<engine::Dropdown> _dropDown;
};

}  // namespace Shimra
