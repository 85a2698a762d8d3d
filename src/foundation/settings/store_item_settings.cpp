/*
 * Lists the fields of a store item and of its weighted variant.
 */
#include "foundation/settings/store_item_settings.h"

using namespace engine;
using Modules::Store::StoreItemSettings;

void StoreItemSettings::Describe(Fields<StoreItemSettings>& fields) {
    fields.Add("_id", &StoreItemSettings::_id)
        .Add("_price", &StoreItemSettings::_price)
        .Add("_isLocked", &StoreItemSettings::_isLocked)
        .Add("_canBeSell", &StoreItemSettings::_canBeSell);
}

// This `Describe` hides the inherited one, so the base class is named explicitly before `_weight`
// is added.
void StoreItemSettingsExtended::Describe(Fields<StoreItemSettingsExtended>& fields) {
    fields.Base<StoreItemSettings>().Add("_weight", &StoreItemSettingsExtended::_weight);
}
