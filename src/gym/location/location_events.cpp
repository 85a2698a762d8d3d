/*
 * Connects the gym's static notices to its panels. LocationEvents subscribes when created and
 * passes requests to UILocation, which remembers the panel opened last.
 */
#include "gym/location/location_events.h"

#include "gym/visibility.h"

using namespace engine;

void UILocation::Describe(Fields<UILocation>& fields) {
    fields.Add("_canvasPanels", &UILocation::_canvasPanels);
}

void UILocation::OpenPanel(PanelLocation panel, const IDataProvider* dataProvider) {
    // The list needs an entry for every panel, in enum order: Assistance is index 1, and a missing
    // entry throws.
    _curentPanel = _canvasPanels.at(static_cast<size_t>(panel));
    const Ref<IDataConsumer> consumer = _curentPanel->Get<IDataConsumer>();
    if (dataProvider && consumer) consumer->SetData(*dataProvider);
    _curentPanel->SetActive(true);
}

void UILocation::CloseLastPanel() {
    // Closes only the latest panel; one opened before it stays as it is.
    SetShown(_curentPanel, false);
}

void LocationEvents::Describe(Fields<LocationEvents>& fields) {
    fields.Add("_uiLocation", &LocationEvents::_uiLocation);
}

void LocationEvents::Created() {
    OnOpenPanelLocation.Add(this, &LocationEvents::OpenPanelLocation);
    OnClosePanelLocation.Add(this, &LocationEvents::CloseLastPanel);
    OnActiveAssistancePanel.Add(this, &LocationEvents::LocationEvents_OnActiveAssistancePanel);
}

void LocationEvents::LocationEvents_OnActiveAssistancePanel(int dollars) {
    // Lives only until this method returns, so a consumer must not keep its address.
    const DataProvider earnings(dollars);
    _uiLocation->OpenPanel(PanelLocation::Assistance, &earnings);
}
