/*
 * Passes button clicks on to the shared UI: one component goes back, the other opens its
 * configured screen.
 */
#include "foundation/ui/panel_buttons.h"

#include "foundation/ui/ui.h"

using namespace engine;

void ButtonBackUI::ClickHandler() {
    UI::Instance()->Back();
}

namespace Parvel {

void OpenPanelById::Describe(Fields<OpenPanelById>& fields) {
    fields.Add("_id", &OpenPanelById::_id).Method("OnClick", &OpenPanelById::OnClick);
}

void OpenPanelById::OnClick() {
    UI::Instance()->Open(_id);
}

}  // namespace Parvel
