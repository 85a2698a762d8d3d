#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// The root of a drop-down's open list. It covers the canvas, so that a tap beside the list closes it.
struct DropdownList : Button {
    static void Describe(Fields<DropdownList>& fields);

    Ref<Rect> panel;   ///< Grows with its items.
    Ref<Toggle> item;  ///< An inactive child of the panel with a text below it, copied for each option.
};

/// A button that shows one of several options and opens a list of them all.
class Dropdown : public Button {
public:
    static void Describe(Fields<Dropdown>& fields);

    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Clamps it to the options, and announces a change as a pick would.
    void SetValue(int value);
    void SetValueSilently(int value);
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// Raised ahead of the authored bindings.
    Event<int> onChanged;

private:
    void Enabled() override { SetValueSilently(_value); }
    void Disabled() override;
    void Clicked() override;
    void AddItem(const DropdownList& list, int index);
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _label;
    Ref<DropdownList> _list;  ///< A template.
    Bindings _onChanged;
    Ref<DropdownList> _openList;
};

/// Fills the drop-down on its object with the languages, and switches to the one that is picked.
class LanguagePicker : public Component {
private:
    void Created() override;
    void ShowCurrent();
};

}  // namespace engine
