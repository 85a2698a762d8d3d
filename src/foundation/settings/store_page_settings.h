#pragma once

#include <memory>
#include <vector>

#include "foundation/settings/store_item_settings.h"

namespace Modules::Store {

/// A condition for showing a page.
class ICanShow {
public:
    virtual ~ICanShow() = default;
    virtual bool CanShow() const = 0;
};

/// One page of the store.
class StorePage {
public:
    static void Describe(engine::Fields<StorePage>& fields);

    const std::string& PageType() const { return _pageType; }
    const std::vector<engine::Ref<StoreItemSettings>>& Items() const { return _items; }
    /// The page's template.
    engine::Ref<engine::Object> Page() const { return _storePage; }
    /// Whether the template already holds a cell for each item.
    bool UseExistingItems() const { return _useExistingItems; }
    bool CanShow() const { return !_canShow || _canShow->CanShow(); }

private:
    std::string _pageType;
    std::vector<engine::Ref<StoreItemSettings>> _items;
    engine::Ref<engine::Object> _storePage;
    bool _useExistingItems = false;
    std::unique_ptr<ICanShow> _canShow;  ///< Optional.
};

/// Everything that the store has, page by page.
class StorePageSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<StorePageSettings>& fields);

    const std::vector<StorePage>& StorePages() const { return _storePages; }

private:
    std::vector<StorePage> _storePages;
};

}  // namespace Modules::Store
