/*
 * Wires each tab to the page with the same index and shows one page at a time, starting with
 * `_first`.
 */
#include "foundation/debug/debug_pages.h"

using namespace engine;

void DebugPages::Describe(Fields<DebugPages>& fields) {
    fields.Add("_tabs", &DebugPages::_tabs)
        .Add("_pages", &DebugPages::_pages)
        .Add("_first", &DebugPages::_first)
        .Method("Show", &DebugPages::Show);
}

void DebugPages::Created() {
    for (int page = 0; page < std::ssize(_tabs); ++page) _tabs[page]->onClick.Add(this, [this, page] { Show(page); });
    Show(_first);
}

void DebugPages::Show(int page) {
    for (int i = 0; i < std::ssize(_pages); ++i) {
        // An index outside the list matches no page, so it hides them all.
        _pages[i]->SetActive(i == page);
        if (i < std::ssize(_tabs)) _tabs[i]->SetOnSilently(i == page);
    }
}
