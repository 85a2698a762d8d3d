/*
 * Ties an object's visibility to the number of completed levels, and restores the selection mark
 * on a store cell.
 */
#include "screens/store/store_helpers.h"

#include "foundation/saves/saves.h"
#include "screens/store/store_cells.h"

using namespace engine;

namespace Parvel {

void ProgressLevelDisabler::Describe(Fields<ProgressLevelDisabler>& fields) {
    fields.Add("_numLevelEnable", &ProgressLevelDisabler::_numLevelEnable);
}

void ProgressLevelDisabler::BeforeFirstFrame() {
    Saves::LevelComplete.OnChanged().Add(this, &ProgressLevelDisabler::Refresh);
    Refresh();
}

// With _numLevelEnable at 3, the object is hidden at 2 completed levels and shown from 3.
void ProgressLevelDisabler::Refresh() {
    Owner().SetActive(Saves::LevelComplete.Value() >= _numLevelEnable);
}

Routine InitSelectItem::CheckItemSelected() {
    const auto cell = Get<StoreDemo::StoreItemComponent>();
    if (!cell) co_return;
    while (!cell->HasSettings()) co_await EndOfFrame{};
    // Saves the same id again; what counts is the mark.
    if (cell->IsSelected()) cell->Select();
}

}  // namespace Parvel
