/*
 * Defines what the store asks of a cell, and the component that fulfils it for one item. The
 * controller gives a cell its settings, listens to its click event and then calls Init(); a click
 * only reports the item's id, and the controller decides whether to select it.
 */
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "foundation/settings/store_item_settings.h"

class PlayerCharactersAllSkinsSettings;

namespace Modules::Store {

/// A cell of the store.
class IStoreItem {
public:
    virtual ~IStoreItem() = default;

    virtual const IItemSettings& Settings() const = 0;
    // Has to come before Init() and the queries, which read the item through Settings().
    virtual void SetSettings(engine::Ref<IItemSettings> settings) = 0;
    /// Raised with the item's id.
    virtual engine::Event<const std::string&>& OnItemClicked() = 0;
    // Brings the cell's look in line with the saved state.
    virtual void Init() = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsSelected() const = 0;
    // Saves the item as the selected one and shows its mark.
    virtual void Select() = 0;
    // Removes the mark only; the saved selection stays until another cell's Select() overwrites
    // it.
    virtual void Deselect() = 0;
    virtual void HighLight(float seconds) = 0;
    /// Pays the item's price, too.
    virtual void Unlock() = 0;
    virtual void OnClickedInvoke() = 0;
};

}  // namespace Modules::Store

namespace StoreDemo {

class StoreItemComponent : public engine::Component, public Modules::Store::IStoreItem {
public:
    static void Describe(engine::Fields<StoreItemComponent>& fields);

    // Dereferences the reference unchecked, so ask HasSettings() first wherever the cell may not
    // have its item yet, as InitSelectItem does.
    const Modules::Store::IItemSettings& Settings() const override { return *_settings; }
    bool HasSettings() const { return static_cast<bool>(_settings); }
    void SetSettings(engine::Ref<Modules::Store::IItemSettings> settings) override { _settings = std::move(settings); }
    engine::Event<const std::string&>& OnItemClicked() override { return _onItemClicked; }
    void Init() override;
    bool IsLocked() const override;
    bool IsSelected() const override;
    void Select() override;
    void Deselect() override { _itemSelect->SetActive(false); }
    // Returns at once; the light goes out later in a routine of the cell.
    void HighLight(float seconds) override { StartRoutine(Flash(seconds)); }
    void Unlock() override;
    // Does not test the lock, so a locked cell reports its click too.
    void OnClickedInvoke() override { _onItemClicked(Settings().Id()); }

    int WatchVideoCounter() const { return _videoCounter; }
    void SetWatchVideoCounter(int count) { _videoCounter = count; }

private:
    engine::Routine Flash(float seconds);

    engine::Ref<engine::Object> _itemSelect;
    engine::Ref<engine::Object> _itemLocked;
    engine::Ref<engine::Object> _highLighted;
    engine::Ref<engine::Object> _unlockEffect;
    int _videoCounter = 0;

    engine::Ref<Modules::Store::IItemSettings> _settings;
    engine::Event<const std::string&> _onItemClicked;
    int _flashes = 0;  ///< A cell can be lit again before its last light is out.
};

/// A cell that shows its skin's portrait.
class StoreSkinComponent final : public StoreItemComponent {
public:
    static void Describe(engine::Fields<StoreSkinComponent>& fields);

    void Init() override;
    void OnClickedInvoke() override;

private:
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
};

}  // namespace StoreDemo
