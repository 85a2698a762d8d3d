/*
 * Wires a button's click to the subclass's ClickHandler, then calls StartAdditional, where _button
 * is already set.
 */
#include "foundation/ui/button_click_handler.h"

using namespace engine;

void ButtonClickHandler::Describe(Fields<ButtonClickHandler>& fields) {
    fields.Add("_button", &ButtonClickHandler::_button);
}

void ButtonClickHandler::BeforeFirstFrame() {
    if (!_button) _button = Get<Button>();
    _button->onClick.Add(this, &ButtonClickHandler::ClickHandler);
    StartAdditional();
}
