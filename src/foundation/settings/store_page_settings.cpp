/*
 * Lists the fields of the store's pages and of the asset that holds them.
 */
#include "foundation/settings/store_page_settings.h"

using namespace engine;

namespace Modules::Store {

// `_canShow` may stay null, which shows the page. Its unique ownership makes pages movable but not
// copyable.
void StorePage::Describe(Fields<StorePage>& fields) {
    fields.Add("_pageType", &StorePage::_pageType)
        .Add("_items", &StorePage::_items)
        .Add("_storePage", &StorePage::_storePage)
        .Add("_useExistingItems", &StorePage::_useExistingItems)
        .Add("_canShow", &StorePage::_canShow);
}

void StorePageSettings::Describe(Fields<StorePageSettings>& fields) {
    fields.Add("_storePages", &StorePageSettings::_storePages);
}

}  // namespace Modules::Store
