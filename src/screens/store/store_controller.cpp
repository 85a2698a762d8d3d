/*
 * Builds the store's pages from their settings, fills the cells and keeps the selection and the
 * page's extra objects up to date. Initialize() creates pages and cells before it starts the
 * scroll snap, whose index then determines the current page. Cell clicks arrive in SelectItem(),
 * page changes in UpdatePageIndex(). Close() undoes all this, so each opening starts from empty
 * lists.
 */
#include "screens/store/store_controller.h"

#include "engine/ui/layout.h"
#include "foundation/saves/saves.h"

using namespace engine;

namespace Modules::Store {

ItemList LockedItemsOf(const StorePage& page) {
    ItemList items = page.Items();
    // Works on a copy, so the page's own list stays whole.
    std::erase_if(items, [](const auto& item) { return !item->CanBeSell() || !Saves::StoreItem(*item).IsLocked(); });
    return items;
}

ItemList LockedItemsOf(const StorePageSettings& store) {
    ItemList items;
    for (const StorePage& page : store.StorePages()) std::ranges::copy(LockedItemsOf(page), std::back_inserter(items));
    return items;
}

// An item counts when its price equals the balance, and it must report itself locked besides being
// locked in the saves.
bool CanBuyAnything(const StorePageSettings& store) {
    return std::ranges::any_of(LockedItemsOf(store), [](const auto& item) {
        return item->IsLocked() && item->Price() <= Saves::SoftCurrency.Value();
    });
}

void StorePageViewElements::Describe(Fields<StorePageViewElements>& fields) {
    fields.Add("_pageType", &StorePageViewElements::_pageType)
        .Add("_gameObjects", &StorePageViewElements::_gameObjects);
}

void StoreController::Describe(Fields<StoreController>& fields) {
    fields.Add("_storePageSettings", &StoreController::_storePageSettings)
        .Add("_storeItemComponent", &StoreController::_storeItemComponent)
        .Add("_content", &StoreController::_content)
        .Add("_storeScrollSnap", &StoreController::_storeScrollSnap)
        .Add("_storePageViewElements", &StoreController::_storePageViewElements)
        .Method("StartDrag", &StoreController::StartDrag);
}

void StoreController::Initialize() {
    const std::vector<StorePage>& pages = _storePageSettings->StorePages();
    GridLayout& grid = *_content->Get<GridLayout>();
    grid.SetColumns(static_cast<int>(pages.size()));
    _content->SetSizeDelta({grid.CellSize().x * static_cast<float>(pages.size()), 0});
    for (const StorePage& page : pages) {
        if (page.CanShow()) BuildPage(page);
    }
    // The pages must exist by now, because Init() counts them to size the content. It also sets
    // the first index before the listener is added, which is why UpdatePageIndex() is called by
    // hand below.
    _storeScrollSnap->Init();
    _storeScrollSnap->OnChangeIndex.Add(this, &StoreController::UpdatePageIndex);
    UpdatePageIndex(_storeScrollSnap->CurrentIndex());
}

void StoreController::BuildPage(const StorePage& page) {
    const Ref<Object> object = _pages.emplace_back(Instantiate(page.Page(), {_content->Owner()}));
    std::vector<Ref<IStoreItem>> cells;
    if (page.UseExistingItems()) {
        cells = object->GetAllInChildren<IStoreItem>();
    } else {
        std::generate_n(std::back_inserter(cells), page.Items().size(),
                        [&] { return Instantiate(_storeItemComponent, {object}); });
    }
    // Pairs cells and items by position and stops at the shorter list: 3 existing cells and 5
    // items show the first 3 items. Settings come before Init(), which reads them.
    for (std::size_t i = 0; i < std::min(cells.size(), page.Items().size()); ++i) {
        cells[i]->SetSettings(page.Items()[i]);
        cells[i]->OnItemClicked().Add(this, &StoreController::SelectItem);
        cells[i]->Init();
        _storeItems.push_back(cells[i]);
    }
}

void StoreController::Close() {
    // Matches the Add in Initialize(), which runs again at every opening.
    _storeScrollSnap->OnChangeIndex.Remove(this, &StoreController::UpdatePageIndex);
    _storeItems.clear();
    // At once, or a store that is opened again in this frame would count these pages too.
    for (const Ref<Object>& page : std::exchange(_pages, {})) page->DestroyNow();
    StartDrag();
}

void StoreController::SelectItem(const std::string& id) {
    const auto cell = std::ranges::find(_storeItems, id, [](const auto& each) { return each->Settings().Id(); });
    if (cell == _storeItems.end()) return Log::Error("Selected hole is empty");
    if ((*cell)->IsLocked()) return;
    // Must run before Select(): IsSelected() compares with the saved id, so once that is
    // overwritten the old cell could no longer be found and would keep its mark.
    for (const Ref<IStoreItem>& each : _storeItems) {
        if (each->IsSelected()) each->Deselect();
    }
    (*cell)->Select();
}

void StoreController::UpdatePageIndex(int value) {
    // Hiding everything first lets an object listed under several page types end up visible if one
    // of them matches.
    StartDrag();
    for (const StorePageViewElements& elements : _storePageViewElements) {
        if (elements._pageType != PageAt(value).PageType()) continue;
        for (const Ref<Object>& object : elements._gameObjects) object->SetActive(true);
    }
}

void StoreController::StartDrag() {
    for (const StorePageViewElements& elements : _storePageViewElements) {
        for (const Ref<Object>& object : elements._gameObjects) object->SetActive(false);
    }
}

// The cells of all pages lie in one list, so they are matched to the current page by item id and
// keep their order.
std::vector<Ref<IStoreItem>> StoreController::GetCurrentPageItems() const {
    std::vector<Ref<IStoreItem>> cells = _storeItems;
    std::erase_if(cells, [&](const Ref<IStoreItem>& cell) {
        return std::ranges::none_of(CurrentPage().Items(),
                                    [&](const auto& item) { return item->Id() == cell->Settings().Id(); });
    });
    return cells;
}

// An index outside the list gives the nearest page. With no pages, at() throws.
const StorePage& StoreController::PageAt(int index) const {
    const std::vector<StorePage>& pages = _storePageSettings->StorePages();
    return pages.at(Clamp(index, 0, static_cast<int>(pages.size()) - 1));
}

}  // namespace Modules::Store
