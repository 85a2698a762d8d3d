/*
 * Keeps a chosen index in step with its label, and opens a copy of the list template on a click. A
 * pick closes that copy first and then sets the value, so listeners run with the list already
 * closed. The language picker ties the index to the order of the languages.
 */
#include "engine/ui/dropdown.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// Keeps an open list clear of the screen's ends, where a notch or a banner may be.
constexpr float SCREEN_MARGIN = 180;

}  // namespace

void DropdownList::Describe(Fields<DropdownList>& fields) {
    fields.Base<Button>().Add("panel", &DropdownList::panel).Add("item", &DropdownList::item);
}

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Button>()
        .Add("options", &Dropdown::_options)
        .Add("value", &Dropdown::_value)
        .Add("label", &Dropdown::_label)
        .Add("list", &Dropdown::_list)
        .Add("onChanged", &Dropdown::_onChanged);
}

// Compares after clamping: with three options, 7 becomes 2, and if 2 was chosen before, nothing is
// announced.
void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueSilently(value);
    if (_value == before) return;
    onChanged(_value);
    _onChanged.Call(Encode(_value));
}

void Dropdown::SetValueSilently(int value) {
    _value = _options.empty() ? 0 : Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    _label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Keeps the index where it still fits: at 4, going from five options to two makes it 1,
    // without an event.
    SetValueSilently(_value);
}

void Dropdown::Disabled() {
    Button::Disabled();
    // The open list hangs below the canvas, not this object, so it has to be closed separately.
    Close();
}

void Dropdown::Clicked() {
    _openList = Instantiate(_list, {GetInParents<Canvas>()->Owner()});
    _openList->onClick.Add(this, &Dropdown::Close);
    for (int i = 0; i < std::ssize(_options); ++i) AddItem(*_openList, i);
    Rect& panel = *_openList->panel;
    panel.SetSize({GetRect().Size().x, 0});
    // The panel's height is known only once its items are in and arranged, and the placing below
    // depends on it.
    Layout::ArrangeAll();

    const Area own = GetRect().LocalArea();
    const Area screen = panel.ParentArea();
    Vec2 corner = _openList->Owner().ToLocal(Owner().ToWorld({own.min, 0}));
    // Hangs the panel from the button's lower edge, or lifts it to the margin. With that edge at
    // -700, a height of 400 and the screen's end at -960, -1100 is raised to -780.
    corner.y = std::max(corner.y - panel.Size().y, screen.min.y + SCREEN_MARGIN);
    panel.Cover({corner, corner + panel.Size()});
}

void Dropdown::AddItem(const DropdownList& list, int index) {
    const Ref<Toggle> item = Instantiate(list.item, {list.panel->Owner()});
    item->Owner().SetName(_options[index]);
    item->Owner().SetActive(true);
    item->GetInChildren<Text>()->SetText(_options[index]);
    item->SetOnSilently(index == _value);
    item->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (_openList) std::exchange(_openList, nullptr)->Owner().Destroy();
}

void LanguagePicker::Created() {
    std::vector<std::string> names;
    for (const Language& language : Localization::Languages()) names.push_back(language.nativeName);
    const Ref<Dropdown> dropdown = Get<Dropdown>();
    dropdown->SetOptions(std::move(names));
    dropdown->onChanged.Add(this,
                            [](int index) { Localization::SetLanguage(Localization::Languages().at(index).name); });
    Localization::onLanguageChanged.Add(this, &LanguagePicker::ShowCurrent);
    ShowCurrent();
}

void LanguagePicker::ShowCurrent() {
    // Silent, since announcing the change would set the language again.
    Get<Dropdown>()->SetValueSilently(Localization::CurrentIndex());
}

}  // namespace engine
