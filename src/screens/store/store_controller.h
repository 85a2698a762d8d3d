#pragma once

#include <string>
#include <vector>

#include "foundation/settings/store_page_settings.h"
#include "screens/store/store_cells.h"
#include "screens/store/store_scroll_snap.h"

namespace Modules::Store {

using ItemList = std::vector<engine::Ref<StoreItemSettings>>;

/// The items that are for sale and still locked, in the order of the store.
ItemList LockedItemsOf(const StorePage& page);
ItemList LockedItemsOf(const StorePageSettings& store);
/// Whether the player's coins reach for any of them.
bool CanBuyAnything(const StorePageSettings& store);

/// What is shown while a page of one type is current.
struct StorePageViewElements {
    static void Describe(engine::Fields<StorePageViewElements>& fields);

    std::string _pageType;
    std::vector<engine::Ref<engine::Object>> _gameObjects;
};

/// Builds the store's pages and cells whenever it is enabled, and tears them down when it is disabled.
class StoreController : public engine::Component {
public:
    static void Describe(engine::Fields<StoreController>& fields);

    const Store::StorePageSettings& StorePageSettings() const { return *_storePageSettings; }
    const std::vector<engine::Ref<IStoreItem>>& StoreItems() const { return _storeItems; }

    /// A locked item stays unselected.
    void SelectItem(const std::string& id);
    void UpdatePageIndex(int value);
    /// Hides what belongs to any page.
    void StartDrag();

    ItemList GetLockedStoreItems() const { return LockedItemsOf(*_storePageSettings); }
    ItemList GetCurrentPageLockedItems() const { return LockedItemsOf(CurrentPage()); }
    std::vector<engine::Ref<IStoreItem>> GetCurrentPageItems() const;
    bool IsStoreObjectCanBuy() const { return CanBuyAnything(*_storePageSettings); }

private:
    void Enabled() override { Initialize(); }
    void Disabled() override { Close(); }
    void Initialize();
    void Close();
    void BuildPage(const StorePage& page);
    const StorePage& PageAt(int index) const;
    const StorePage& CurrentPage() const { return PageAt(_storeScrollSnap->CurrentIndex()); }

    engine::Ref<Store::StorePageSettings> _storePageSettings;
    engine::Ref<IStoreItem> _storeItemComponent;  ///< The template of a cell.
    engine::Ref<engine::Rect> _content;
    engine::Ref<StoreScrollSnap> _storeScrollSnap;
    std::vector<StorePageViewElements> _storePageViewElements;

    std::vector<engine::Ref<IStoreItem>> _storeItems;
    std::vector<engine::Ref<engine::Object>> _pages;
};

}  // namespace Modules::Store
