#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/text/localization.h"

namespace engine {
class Text;
}

/// A button that pays for a rewarded video, at most once each time it is enabled.
class RewardButton : public engine::Component {
public:
    static void Describe(engine::Fields<RewardButton>& fields);

    virtual void OnClick();

protected:
    using Payment = std::function<void()>;

    void Enabled() override { *_isSuccsed = false; }

    virtual std::string Placement() const = 0;
    /// Pays what the button offers now. It owns all that it needs, as a video can outlast its button.
    virtual Payment Offer() = 0;

    bool IsPaid() const { return *_isSuccsed; }
    void Pay() { OfferOnce()(); }

private:
    Payment OfferOnce();

    std::shared_ptr<bool> _isSuccsed = std::make_shared<bool>(false);
};

/// The reward button of a result screen. Once it has paid, it makes way for the continue button.
class ResultRewardButton : public RewardButton {
public:
    static void Describe(engine::Fields<ResultRewardButton>& fields);

    void OnClick() override;

    /// The multiplier that the amount was won with.
    int BonusGateX() const { return _bonusGateX; }
    void SetBonusGateX(int value) { _bonusGateX = value; }

    /// A video has closed without the reward.
    engine::Event<> OnRewardedClosed;

protected:
    void Enabled() override;
    void Disabled() override;
    virtual void ShowAmount() = 0;
    /// Its video has been asked for and has not closed yet.
    bool AwaitsClose() const { return _awaitsClose; }
    void Finish();

    engine::Ref<engine::Object> _fx;  ///< Optional.

private:
    void RewardedClosed();

    engine::Ref<engine::Object> _noThanksText;
    engine::Ref<engine::Object> _continueText;
    engine::Ref<engine::Object> _continueButton;
    bool _ifFirstSession = false;  ///< Pays without a video, and leaves going on to the screen.
    int _bonusGateX = 0;
    bool _awaitsClose = false;
};

/// Multiplies the coins of a won level.
class AddRewardedCoinsButton : public ResultRewardButton {
public:
    static void Describe(engine::Fields<AddRewardedCoinsButton>& fields);

    /// What it pays.
    int RewardedCoins() const { return _rewardedCoins; }
    void SetRewardedCoins(int coins) { _rewardedCoins = coins; }
    /// What it shows: that and the coins already paid.
    int RewardedCoinsForButton() const { return _rewardedCoinsForButton; }
    void SetRewardedCoinsForButton(int coins);

private:
    std::string Placement() const override { return "boss_get_coins"; }
    Payment Offer() override;
    void ShowAmount() override;

    engine::Ref<engine::Text> _buttonText;
    int _rewardedCoins = 0;
    int _rewardedCoinsForButton = 0;
};

/// Multiplies the prize of a won battle: coins, the coins of a gym battle, or hammers.
class AddRewardedHammersButton : public ResultRewardButton {
public:
    static void Describe(engine::Fields<AddRewardedHammersButton>& fields);

    /// Chooses the icon, the effect, and the placement whose videos light it.
    void Init(bool isCoin);

    bool IsCoins() const { return _isCoins; }
    void SetIsCoins(bool value) { _isCoins = value; }
    /// A gym battle's button. `IsCoins` comes first.
    bool IsDiamond() const { return _isDiamond; }
    void SetIsDiamond(bool value) { _isDiamond = value; }

    /// What it pays.
    int RewardedHammers() const { return _rewardedHammers; }
    void SetRewardedHammers(int amount) { _rewardedHammers = amount; }
    /// What it shows.
    int RewardedHammersForButton() const { return _rewardedHammersForButton; }
    void SetRewardedHammersForButton(int amount);

private:
    void Enabled() override;
    void Disabled() override;
    std::string Placement() const override;
    Payment Offer() override;
    void ShowAmount() override;
    void RewardedVideoAdReward();

    std::vector<engine::Ref<engine::Text>> _buttonText;
    engine::LocalizedString _getLocalized;
    bool _isCoins = false;
    bool _isDiamond = false;
    engine::Ref<engine::Object> _hammerIcon;
    engine::Ref<engine::Object> _coinIcon;
    engine::Ref<engine::Object> _fxHammer;
    engine::Ref<engine::Object> _fxCoin;
    int _rewardedHammers = 0;
    int _rewardedHammersForButton = 0;
};

/// A panel that takes over the paying of a dollar button below it, to count the amount up.
class IDollarRewardPanel {
public:
    virtual ~IDollarRewardPanel() = default;
    virtual void UpdateCount(int dollars) = 0;
};

/// Multiplies what the gym's assistant has earned.
class AddRewardedDolllarsButton : public RewardButton {
public:
    static void Describe(engine::Fields<AddRewardedDolllarsButton>& fields);

    /// The dollars that it shows and pays.
    int RewardedHammersForButton() const { return _rewardedHammersForButton; }
    void SetRewardedHammersForButton(int dollars);

private:
    std::string Placement() const override { return "meta_offline_assistant"; }
    Payment Offer() override;

    std::vector<engine::Ref<engine::Text>> _buttonText;
    engine::LocalizedString _getLocalized;
    int _rewardedHammersForButton = 0;
};
