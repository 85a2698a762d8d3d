#pragma once

#include "engine/ui/text.h"
#include "screens/store/store_controller.h"

class VibrationConfig;

namespace Modules::Store {

/// Lets a light run over the affordable items of the current page, and buys the one that it stops on.
class OpenStoreItemButton : public engine::Component {
public:
    static void Describe(engine::Fields<OpenStoreItemButton>& fields);

    void OnClick();
    /// Shows the price of the item on offer. With none on the page it switches itself off.
    void UpdateInfo();
    void SetActiveButton() { ShowLook(true); }
    void SetInactiveButton() { ShowLook(false); }
    void DisableButton() { Owner().SetActive(false); }
    void UpdateButton(int /*coins*/) { UpdateInfo(); }

protected:
    using Cells = std::vector<engine::Ref<IStoreItem>>;

    virtual int PriceOnOffer(const ItemList& locked) const { return locked.front()->Price(); }
    /// The cells that the light visits in turn; it stops on the last.
    virtual Cells RouteOver(Cells shuffled) const { return shuffled; }
    virtual void Buy(IStoreItem& cell);

    float _firstPause = 0;         ///< Seconds of the first light.
    float _decreasePauseStep = 0;  ///< By how much the second is shorter; the step halves each time.
    int _counter = 0;

private:
    void Enabled() override;
    void Disabled() override;
    void ShowLook(bool affordable);
    engine::Routine RunHighlight(Cells route);

    engine::Ref<StoreController> _storeController;
    engine::Ref<engine::Text> _textStars;  ///< The price.
    engine::Ref<engine::Text> _textOpen;
    engine::Ref<engine::Image> _starImage;
    engine::Ref<engine::Object> _buttonFx;
    engine::Color _inactiveColor;
    engine::RoutineHandle _coroutine;
};

/// The game's own button. Its light looks random, and always ends on the cheapest item, whose price it shows.
class CustomOpenStoreItemButton final : public OpenStoreItemButton {
public:
    static void Describe(engine::Fields<CustomOpenStoreItemButton>& fields);
    CustomOpenStoreItemButton();

private:
    int PriceOnOffer(const ItemList& locked) const override;
    Cells RouteOver(Cells shuffled) const override;
    void Buy(IStoreItem& cell) override;

    engine::Ref<VibrationConfig> _vibrationConfig;
    std::string _pageSavesId;
    int _priceIncreasePerPurchase = 0;
};

}  // namespace Modules::Store
