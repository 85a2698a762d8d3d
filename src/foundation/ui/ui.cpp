/*
 * Keeps a stack of open screens, a short history of requested ids and a list of reusable panels.
 * Open drives it all: it hides the top screen, finds or instantiates the requested one, pushes it
 * and presents it. Back and OpenAndWaitClose are built on Open, so they follow the same path.
 * Hiding runs as a routine of its own and may still be going on while the next screen shows.
 */
#include "foundation/ui/ui.h"

using namespace engine;

namespace Modules::UI {
namespace {

PerRun<Ref<UI>> instance;

}  // namespace

void UI::Describe(Fields<UI>& fields) {
    fields.Add("_initPanelId", &UI::_initPanelId)
        .Add("_maxCountHistory", &UI::_maxCountHistory)
        .Add("_canvasPanels", &UI::_canvasPanels)
        .Add("_prefabPanels", &UI::_prefabPanels);
}

Ref<UI> UI::Instance() {
    return *instance;
}

// The canvas screens are registered before the first Open, which would otherwise look for a
// template. A second UI doesn't replace a living instance.
void UI::Created() {
    if (!*instance) *instance = this;
    for (const Ref<Object>& object : _canvasPanels) {
        if (const auto panel = object->Get<IPanel>()) _panels.push_back(panel);
    }
    Open(_initPanelId);
}

void UI::Open(PanelId id, const IDataProvider* dataProvider) {
    AddPanelToHistory(id);
    // Opening the current id again doesn't hide it; it is presented once more with the new data.
    if (!_stack.empty() && _stack.back().id != id && _stack.back().panel) StartRoutine(HidePanel(_stack.back().panel));

    Ref<IPanel> panel = TakeExisting(id);
    if (!panel) {
        panel = CreateFromTemplate(id);
        if (panel) _panels.push_back(panel);
    }
    if (panel) {
        _stack.push_back({id, panel});
        Present(panel, dataProvider);
    }
    OnPanelChanged(id);
}

Routine UI::OpenAndWaitClose(PanelId id) {
    if (!CheckHasScreen()) co_return;
    const PanelId before = CurrentPanelId();
    // The current id has to be noted before this call, which changes the top of the stack. If no
    // screen is found for the id, the old one stays on top and the wait ends at once.
    Open(id);
    const Ref<UI> self = this;
    co_await Until{[&] { return self && CurrentPanelId() == before; }};
}

void UI::Back() {
    if (!CheckHasScreen()) return;
    const PanelId current = CurrentPanelId();
    // Skips entries with the current id, and Open then drops everything above the one found. With
    // a single screen nothing happens.
    const auto below = std::find_if(_stack.rbegin(), _stack.rend(), [&](auto& entry) { return entry.id != current; });
    if (below != _stack.rend()) Open(below->id);
}

void UI::CreateSinglePanel(PanelId id, const IDataProvider* dataProvider) {
    // The copy isn't added to _panels either, so a later Open won't find and reuse it.
    if (const auto panel = CreateFromTemplate(id)) {
        Present(panel, dataProvider);
    } else {
        Log::Error("The screen {} has no template", EnumName(id));
    }
}

PanelId UI::CurrentPanelId() const {
    return CheckHasScreen() ? _stack.back().id : PanelId::Loading;
}

PanelId UI::GetPreviousPanelId() const {
    return _history.empty() ? PanelId::Loading : _history.front();
}

void UI::AddPanelToHistory(PanelId panelId) {
    // With a limit of 2, asking for StartPanel, GamePlayPanel and WinPanel leaves the last two,
    // and the front is GamePlayPanel.
    _history.push_back(panelId);
    if (std::ssize(_history) > _maxCountHistory) _history.pop_front();
}

bool UI::CheckHasScreen() const {
    if (_stack.empty()) Log::Warning("No screen is open");
    return !_stack.empty();
}

Ref<IPanel> UI::TakeExisting(PanelId id) {
    const auto stacked = std::find_if(_stack.rbegin(), _stack.rend(), [id](auto& entry) { return entry.id == id; });
    if (stacked != _stack.rend()) {
        const Ref<IPanel> panel = stacked->panel;
        // Converts the reverse iterator to the entry itself and drops it with all above it:
        // opening GamePlayPanel on StartPanel, GamePlayPanel, WinPanel leaves StartPanel, and Open
        // pushes GamePlayPanel again.
        _stack.erase(std::prev(stacked.base()), _stack.end());
        // A destroyable screen that was covered this very frame still exists, but is no longer known.
        return std::ranges::find(_panels, panel) != _panels.end() ? panel : nullptr;
    }
    const auto known = std::ranges::find_if(_panels, [id](auto& panel) { return panel && panel->Id() == id; });
    return known != _panels.end() ? *known : nullptr;
}

Ref<IPanel> UI::CreateFromTemplate(PanelId id) {
    for (const Ref<Object>& prefab : _prefabPanels) {
        const auto panel = prefab->Get<IPanel>();
        if (panel && panel->Id() == id) return Instantiate(panel, {.parent = Owner()});
    }
    return {};
}

void UI::Present(const Ref<IPanel>& panel, const IDataProvider* dataProvider) {
    // The object must be on before it receives data, and the data must be in place before Show
    // starts.
    panel->PanelObject().SetActive(true);
    const auto consumer = panel->GetComponent<IDataConsumer>();
    if (consumer && dataProvider) consumer->SetData(*dataProvider);
    StartRoutine(panel->Show());
}

// Takes the reference by value, because Open may drop the stack entry while this routine is still
// waiting.
Routine UI::HidePanel(Ref<IPanel> panel) {
    const Ref<Object> object = panel->PanelObject();
    if (!object->IsActive()) co_return;

    const auto destroyable = panel.As<IDestroyable>();
    // Forgotten before the wait, so that reopening the id meanwhile makes a fresh copy instead of
    // reusing one about to be destroyed.
    if (destroyable) std::erase(_panels, panel);
    co_await panel->Hide();
    if (!destroyable) co_return;
    destroyable->Destroy();
    if (object) object->Destroy();
}

}  // namespace Modules::UI
