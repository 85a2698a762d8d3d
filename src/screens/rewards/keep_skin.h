#pragma once

#include "engine/animation/animator.h"
#include "foundation/ui/button_click_handler.h"
#include "foundation/ui/data_provider.h"
#include "player/skins/character_skin_controller.h"
#include "screens/rewards/skin_draw.h"

NAMED_ENUM(StateNewSkin, None, Get, Complete);

/// After a win in a tried skin: offers to keep it, then leads on to the win screen.
class TryNewSkinBuy : public engine::Component, public IDataConsumer {
public:
    static void Describe(engine::Fields<TryNewSkinBuy>& fields);

    /// Takes whether a boss was beaten.
    void SetData(const IDataProvider& dataProvider) override { _isBoss = dataProvider.GetData<bool>(); }
    StoreItemRef Skin() const { return _skin; }
    bool IsBoss() const { return _isBoss; }
    /// The skin is kept: the win screen follows a little later.
    void OnBuySkinComplete();
    void OpenWinPanel();

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void OnTryBuyClose();

    engine::Ref<CharacterSkinController> _skinPreview;
    engine::Ref<engine::Object> _gameplayWinPanel;  ///< Optional. Kept out of sight while the offer stands.
    float _scaleRig = 1;
    float _durationComplete = 2;
    StoreItemRef _skin;
    float _timeRestart = 0;
    bool _isBoss = false;
    StateNewSkin _stateNewSkin = StateNewSkin::None;
};

/// Refuses the skin; once it has been kept, merely goes on.
class TrySkinBuyRefuse : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<TrySkinBuyRefuse>& fields);

    void Show();
    void Hide();
    void ShowContinue();

private:
    void ClickHandler() override;

    engine::Ref<engine::Object> _goTextNoThanks;
    engine::Ref<engine::Object> _goTextContinue;
    bool isRejected = true;
};

class TrySkinBuyReceiveButton : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<TrySkinBuyReceiveButton>& fields);

private:
    void Enabled() override { _refuseButton->Show(); }
    void ClickHandler() override;
    void Keep();

    engine::Ref<engine::Animator> _skinGirl;  ///< Optional.
    engine::Ref<TryNewSkinBuy> _trySkinNew;
    engine::Ref<TrySkinBuyRefuse> _refuseButton;
};
