#pragma once

#include "foundation/ui/button_click_handler.h"
#include "foundation/ui/panel_id.h"

/// Goes back to the screen below.
class ButtonBackUI : public ButtonClickHandler {
private:
    void ClickHandler() override;
};

namespace Parvel {

/// Opens a screen when its `OnClick` is called, which a button's binding does.
class OpenPanelById : public engine::Component {
public:
    static void Describe(engine::Fields<OpenPanelById>& fields);

    void OnClick();

private:
    PanelId _id = PanelId::Loading;
};

}  // namespace Parvel
