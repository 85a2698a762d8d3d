#pragma once

#include "engine/ui/text.h"
#include "screens/store/store_controller.h"

// The small things around the store.

namespace Modules::Store {

/// Pays coins for a video.
class WatchVideoForStarsButton : public engine::Component {
public:
    static void Describe(engine::Fields<WatchVideoForStarsButton>& fields);

    void OnClicked();
    void Success() const { Pay(_softCurrencyAmount); }

protected:
    void Enabled() override;
    /// Shows that the coins have come, if the button is still there by then.
    virtual void Celebrate() {}

    int _softCurrencyAmount = 0;
    engine::Ref<engine::Text> _text;

private:
    static void Pay(int coins);
};

/// Lights up while the player can afford something in the store.
class BadgeNotification : public engine::Component {
public:
    static void Describe(engine::Fields<BadgeNotification>& fields);

private:
    void Enabled() override;
    void Disabled() override;
    void Refresh() { _badge->SetActive(CanBuyAnything(*_storePageSettings)); }

    engine::Ref<engine::Object> _badge;
    engine::Ref<StorePageSettings> _storePageSettings;
};

/// Switches the store off; the `ButtonBackUI` beside it returns to the screen below.
class CloseStoreButton : public engine::Component {
public:
    static void Describe(engine::Fields<CloseStoreButton>& fields);

    void OnClick();
    void Destroy() { _store->Destroy(); }

private:
    engine::Ref<engine::Object> _store;
};

/// The dot of one page.
class PagePointer : public engine::Component {
public:
    static void Describe(engine::Fields<PagePointer>& fields) { fields.Add("_on", &PagePointer::_on); }
    void SetOn(bool on) { _on->SetActive(on); }

private:
    engine::Ref<engine::Object> _on;
};

/// Shows a dot for each page, with the current one lit.
class DynamicPagesCounter : public engine::Component {
public:
    static void Describe(engine::Fields<DynamicPagesCounter>& fields);

private:
    void Enabled() override;
    void Disabled() override;
    void Light(int page);

    engine::Ref<StoreScrollSnap> _storeScrollSnap;
    engine::Ref<StoreController> _storeController;
    float _onePageBackgroundPanelSize = 100;
    engine::Ref<PagePointer> _pagePointerPrefab;
    engine::Ref<engine::Rect> _background;
    engine::Ref<engine::Object> _parent;
    std::vector<engine::Ref<PagePointer>> _pagePointers;
};

}  // namespace Modules::Store

namespace Modules::UI {

/// Pays coins for a video, with a ring of the till and coins that fly to the counter.
class AddCurrencyButton final : public Store::WatchVideoForStarsButton {
public:
    static void Describe(engine::Fields<AddCurrencyButton>& fields);

private:
    void Enabled() override;
    void Celebrate() override;

    engine::LocalizedString _getLocalized;
    engine::Ref<engine::Object> _fxCoin;
};

}  // namespace Modules::UI

/// Clicks when the store turns a page.
class AudioStore : public engine::Component {
    void Enabled() override;
    void Disabled() override;
};
