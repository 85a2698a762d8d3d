/*
 * Shows a minimal screen that switches its object on and off, and a button that opens one through
 * UI.
 */
#include "foundation/ui/panel_examples.h"

#include "foundation/ui/ui.h"

using namespace engine;

namespace UIExample {

void PanelExample::Describe(Fields<PanelExample>& fields) {
    fields.Add("_id", &PanelExample::_id);
}

Routine PanelExample::Show() {
    Owner().SetActive(true);
    co_return;
}

Routine PanelExample::Hide() {
    Owner().SetActive(false);
    co_return;
}

void OpenPanelButton::Describe(Fields<OpenPanelButton>& fields) {
    fields.Add("_id", &OpenPanelButton::_id).Method("OpenPanel", &OpenPanelButton::OpenPanel);
}

void OpenPanelButton::OpenPanel() {
    // The cast goes by number: A opens PanelId 0, Loading, and H opens 7, WinGate.
    UI::Instance()->Open(static_cast<PanelId>(_id));
}

}  // namespace UIExample
