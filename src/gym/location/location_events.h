#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/ui/data_provider.h"

/// The gym's own panels, in the order of `UILocation`'s list.
NAMED_ENUM(PanelLocation, Administration, Assistance, Raiting);

/// Shows and hides the gym's own panels.
class UILocation : public engine::Component {
public:
    static void Describe(engine::Fields<UILocation>& fields);

    /// A panel that consumes data gets it before it is shown.
    void OpenPanel(PanelLocation panel, const IDataProvider* dataProvider = nullptr);
    void CloseLastPanel();

private:
    std::vector<engine::Ref<engine::Object>> _canvasPanels;
    engine::Ref<engine::Object> _curentPanel;
};

/// The gym's notice board. The component opens the panels that the notices ask for.
class LocationEvents : public engine::Component {
public:
    static void Describe(engine::Fields<LocationEvents>& fields);

    static inline engine::StaticEvent<PanelLocation> OnOpenPanelLocation;
    static inline engine::StaticEvent<> OnClosePanelLocation;
    /// An upgrade is to be celebrated.
    static inline engine::StaticEvent<> OnCloseAdministratorPanelLocation;
    /// With the dollars that the assistant collected while the player was away.
    static inline engine::StaticEvent<int> OnActiveAssistancePanel;
    static inline engine::StaticEvent<bool> OnUnlockMiniGame;

    // Raised by the debug tools.
    static inline engine::StaticEvent<> OnActivetadeAllTraining;
    static inline engine::StaticEvent<> OnDebugUpTime;
    static inline engine::StaticEvent<int> OnDebugUpdateEnergy;
    static inline engine::StaticEvent<> OnDebugUpTimeAssistance;

private:
    void Created() override;

    void OpenPanelLocation(PanelLocation panel) { _uiLocation->OpenPanel(panel); }
    void CloseLastPanel() { _uiLocation->CloseLastPanel(); }
    void LocationEvents_OnActiveAssistancePanel(int dollars);

    engine::Ref<UILocation> _uiLocation;
};
