#pragma once

#include <deque>
#include <vector>

#include "foundation/ui/data_provider.h"
#include "foundation/ui/panel.h"

namespace Modules::UI {

/// The stack of screens, on the canvas that holds them. Only the top one is shown.
class UI : public engine::Component {
public:
    static void Describe(engine::Fields<UI>& fields);
    /// The oldest living one, if any.
    static engine::Ref<UI> Instance();

    /// Covers the current screen with this one; if it is further down the stack, what lies above it is dropped.
    /// An id without a screen still hides the current one.
    void Open(PanelId id, const IDataProvider* dataProvider = nullptr);
    void Open(PanelId id, const IDataProvider& dataProvider) { Open(id, &dataProvider); }
    /// Ends when the screen that is current now is current again.
    engine::Routine OpenAndWaitClose(PanelId id);
    /// Returns to the screen below, if there is one.
    void Back();
    /// Shows a fresh copy of a screen's template on top of everything, outside the stack.
    void CreateSinglePanel(PanelId id, const IDataProvider* dataProvider = nullptr);
    void CreateSinglePanel(PanelId id, const IDataProvider& dataProvider) { CreateSinglePanel(id, &dataProvider); }

    /// `Loading` while no screen has opened.
    PanelId CurrentPanelId() const;
    /// The oldest id in the history: normally the one asked for before the latest.
    PanelId GetPreviousPanelId() const;
    void AddPanelToHistory(PanelId panelId);

    /// Raised after every `Open`.
    engine::Event<PanelId> OnPanelChanged;

private:
    /// The id outlasts a destroyable screen, so that going back can make it again.
    struct StackEntry {
        PanelId id;
        engine::Ref<IPanel> panel;
    };

    void Created() override;

    bool CheckHasScreen() const;
    engine::Ref<IPanel> TakeExisting(PanelId id);
    engine::Ref<IPanel> CreateFromTemplate(PanelId id);
    void Present(const engine::Ref<IPanel>& panel, const IDataProvider* dataProvider);
    engine::Routine HidePanel(engine::Ref<IPanel> panel);

    PanelId _initPanelId = PanelId::Loading;
    int _maxCountHistory = 2;
    std::vector<engine::Ref<engine::Object>> _canvasPanels;  ///< Screens that are already under the canvas.
    std::vector<engine::Ref<engine::Object>> _prefabPanels;  ///< Templates of those that are made on demand.

    std::vector<StackEntry> _stack;
    std::deque<PanelId> _history;
    std::vector<engine::Ref<IPanel>> _panels;
};

}  // namespace Modules::UI

using Modules::UI::UI;
