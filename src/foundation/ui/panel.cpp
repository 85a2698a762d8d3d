/*
 * Shows and hides a screen by switching its object on or off, with nothing to wait for.
 */
#include "foundation/ui/panel.h"

using namespace engine;

namespace Modules::UI {

void Panel::Describe(Fields<Panel>& fields) {
    fields.Add("_id", &Panel::_id);
}

Routine Panel::Show() {
    Owner().SetActive(true);
    co_return;
}

Routine Panel::Hide() {
    Owner().SetActive(false);
    co_return;
}

}  // namespace Modules::UI
