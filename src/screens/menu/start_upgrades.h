#pragma once

#include <array>
#include <vector>

#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/utils/tutorial_state.h"
#include "screens/menu/upgrades.h"

class VibrationConfig;

namespace Shimrea {

enum class UpgradeState { Normal, Ads, Disable };

/// What the two upgrade buttons show: the push force first, then the wall.
/// `variant` is the remote value `BothAdUpgrades`, and `didUpgrade` the saved `DidUpgradeThisLevel`.
std::array<UpgradeState, 2> UpgradeStates(std::array<int, 2> costs, int coins, std::string_view variant,
                                          int didUpgrade);

class IButtonUpgrade {
public:
    virtual ~IButtonUpgrade() = default;

    virtual UpgradeState State() const = 0;
    /// Of the next level.
    virtual int GetCost() const = 0;
    virtual void SetStateNormal() = 0;
    virtual void SetStateAds() = 0;
    virtual void SetStateDisable() = 0;
    virtual void UpdateButtonText() = 0;
    /// Grants a level for a video.
    virtual void DoUpgradeAds() = 0;
};

namespace Utils {

/// Finds its button on its own object or below it.
class BaseButton : public engine::Component {
protected:
    void Created() override { _button = GetInChildren<engine::Button>(engine::Inactive::Include); }

    engine::Ref<engine::Button> _button;
};

}  // namespace Utils

/// An upgrade on the start screen.
class UpgradeButton : public Utils::BaseButton, public IButtonUpgrade {
public:
    static void Describe(engine::Fields<UpgradeButton>& fields);

    const RunnerUpgrade& Upgrade() const { return _upgrade; }
    UpgradeState State() const override { return _state; }
    int GetCost() const override { return GetCost(_upgrade.level.Value()); }
    int GetCost(int sourceLevel) const { return _upgrade.CostAfter(sourceLevel); }
    void SetStateNormal() override { Show(UpgradeState::Normal); }
    void SetStateAds() override { Show(UpgradeState::Ads); }
    void SetStateDisable() override { Show(UpgradeState::Disable); }
    void UpdateButtonText() override;
    void DoUpgradeAds() override;
    /// Buys a level for coins.
    void DoUpgrade();

protected:
    explicit UpgradeButton(const RunnerUpgrade& upgrade) : _upgrade(upgrade) {}

private:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    void Created() override;
    void Enabled() override;
    void Show(UpgradeState state);
    void Complete(const char* paidWith);

    const RunnerUpgrade& _upgrade;
    Objects _stateNormal;
    Objects _upgradeTutorial;
    Objects _stateAds;
    Objects _stateDisable;
    TutorialState _tutorailPumping = TutorialState::None;  ///< The tutorial step that this button completes.
    std::vector<engine::Ref<engine::Text>> _cost;
    std::vector<engine::Ref<engine::Text>> _numLevel;
    engine::Ref<engine::Particles> _fx;
    engine::Ref<engine::Particles> _fxFrame;
    engine::LocalizedString _levelLocalized;
    UpgradeState _state = UpgradeState::Normal;
};

class UpgradeStartUnits final : public UpgradeButton {
public:
    UpgradeStartUnits() : UpgradeButton(RunnerUpgrade::PUSH_FORCE) {}
};

/// Offers the video for the upgrade button above it.
class AdsButton final : public Utils::BaseButton {
private:
    void BeforeFirstFrame() override { _button->onClick.Add(this, &AdsButton::OnClicked); }
    void OnClicked();
    void RewardedComplete();
};

/// Decides what the two upgrade buttons below it show.
class PumpingManager : public engine::Component {
public:
    static void Describe(engine::Fields<PumpingManager>& fields);

private:
    void Created() override { _buttons = GetAllInChildren<IButtonUpgrade>(); }
    void Enabled() override { UpdateTexts(); }
    void BeforeFirstFrame() override;
    void Upgraded();
    void UpdateTexts();
    void UpdateABPumping();

    engine::Ref<VibrationConfig> _vibroConfig;  ///< Optional.
    std::vector<engine::Ref<IButtonUpgrade>> _buttons;
};

}  // namespace Shimrea

class UpgradeFinishWell final : public Shimrea::UpgradeButton {
public:
    static void Describe(engine::Fields<UpgradeFinishWell>& fields);

    UpgradeFinishWell() : UpgradeButton(RunnerUpgrade::WALLS) {}
    void UpdateButtonText() override;

private:
    std::vector<engine::Ref<engine::Text>> _textsXUpgrade;
    engine::LocalizedString _distanceLocalized;
    engine::LocalizedString _maxLocalized;
};
