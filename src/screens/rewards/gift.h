#pragma once

#include "engine/animation/animator.h"
#include "engine/core/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/button_click_handler.h"
#include "player/skins/character_skin_controller.h"
#include "player/skins/setup_gift_player_skin.h"
#include "screens/rewards/skin_draw.h"

class OpenGiftButton;
class GiftWinRefuseButton;

/// The bar that wins fill, with the skin that it promises.
class GiftPanelController : public engine::Component {
public:
    static constexpr float GIFT_COMPLETE = 100;

    static void Describe(engine::Fields<GiftPanelController>& fields);

    StoreItemRef Skin() const { return _skin; }
    int GiftCoins() const { return _giftCoins; }
    engine::Animator& AnimatorGift() const { return *_animatorGift; }

    void UpdateProgressGift();
    /// Adds this win's step.
    void PlayAnimationGift();
    void SetFill(float percent);
    /// Whether this win's step fills the bar.
    bool CheckGiftopen() const { return Saves::GiftProgress.Value() + _giftProgress >= GIFT_COMPLETE; }
    /// Whether the screen is already on its way out through the refuse button.
    bool IsExit() const;
    void ExitGame();
    /// Lets the opened skin strike the next pose.
    void OpenSkin() { StartRoutine(Reveal()); }
    void Hide();

    engine::Event<> OnGiftProgressNotComplete;
    engine::Event<> OnGiftProgressFillComplete;  ///< The opened skin has begun her pose.
    engine::Event<> OnGiftProgressComplete;      ///< The gift was opened and shown.
    engine::Event<> OnInitFullItem;              ///< No skin is left to give.

private:
    void Enabled() override;
    void BeforeFirstFrame() override;
    void FindSkinStore();
    void ShowSkin();
    void UpdateFillGift();
    engine::Routine Fill(float from, float to);
    void ShowButtons();
    engine::Routine Reveal();

    void ShowOpenButton(bool isShown);

    engine::Ref<engine::Animator> _animatorGift;
    engine::Ref<engine::Object> _giftAdsButton;  ///< Optional. The video mark beside the open button.
    engine::Ref<engine::Object> _rewaredImage;
    engine::Ref<OpenGiftButton> _openGiftButton;  ///< The lose screen has none.
    engine::Ref<engine::Object> _progressPanel;
    int _giftCoins = 0;
    engine::Ref<engine::Image> _giftFill;
    engine::Ref<engine::Text> _textGift;
    engine::Curve _fillCurve;
    float _delay = 0.3f;  ///< Before and after the bar moves.
    float _duration = 0.8f;
    engine::Ref<CharacterSkinController> _playerGiftSkin;
    engine::Ref<CharacterSkinController> _playerGiftSkinQuestion;  ///< The silhouette.
    engine::Ref<SetupGiftPlayerSkin> _playerGiftSetup;
    engine::Ref<SetupGiftPlayerSkin> _playerGiftSetupQuestion;
    int _maxAnimations = 0;
    engine::Ref<GiftWinRefuseButton> _giftWinRefuseButton;  ///< Optional.
    float _scaleSkin = 1;
    float _scaleSkinQuestion = 1;

    StoreItemRef _skin;
    engine::RoutineHandle _fillRoutine;
    engine::RandomStream _rnd{engine::Random().Next()};
    float _lastValueGift = 0;
    float _giftProgress = 0;  ///< This win's step.
};

class OpenGiftButton : public engine::Component {
public:
    static void Describe(engine::Fields<OpenGiftButton>& fields);

    void OpenGift();
    void ActionOpen() { OpenAfterGift(); }

    /// What the gift pays when no skin is left in it. The bar sets it, with the box's animator, as it is shown.
    int RewardedCoinsForButton() const { return _rewardedCoinsForButton; }
    void SetRewardedCoinsForButton(int coins) { _rewardedCoinsForButton = coins; }
    engine::Animator& AnimatorGift() const { return *_animatorGift; }
    void SetAnimatorGift(engine::Animator& animator) { _animatorGift = animator; }

    engine::Event<> OpenAfterGift;

private:
    void Reward();

    engine::Ref<GiftPanelController> _giftPanel;
    std::vector<engine::Ref<engine::Object>> _show;
    std::vector<engine::Ref<engine::Object>> _hide;
    float _durationAfterOpen = 0.8f;
    engine::Ref<VibrationConfig> _vibrationConfigGift;  ///< Optional.
    engine::Ref<engine::Animator> _girlAnimator;        ///< Optional. The opened skin's preview.
    int _rewardedCoinsForButton = 0;
    engine::Ref<engine::Animator> _animatorGift;
};

/// Sends the gift to the back of the queue and ends the level.
class GiftWinRefuseButton : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<GiftWinRefuseButton>& fields);

    /// Whether one of the screen's ways out has been taken.
    bool IsClick() const;

private:
    void ClickHandler() override;

    engine::Ref<GiftPanelController> _giftPanel;
};
