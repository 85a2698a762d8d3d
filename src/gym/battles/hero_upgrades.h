#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "gym/battles/upgrade_row.h"

/// An upgrade of the hero, on a panel that slides in at its station. It offers a video only when dollars are short.
class HeroUpgrade : public UpgradeRow {
public:
    static void Describe(engine::Fields<HeroUpgrade>& fields);

    void OpenPanel();
    void ClosePanel() { Slide("Hide"); }
    /// "None" at first, then "Show" or "Hide".
    const std::string& CurrentState() const { return currentState; }

protected:
    virtual void ReportUpgrade(bool isForMoney) const = 0;

    engine::Ref<engine::Animator> _animator;
    engine::LocalizedString _stepLocalized;

private:
    void Refresh() final;
    void Upgraded(Payment payment) final;

    void Slide(const std::string& state);

    engine::LocalizedString _lvlLocalized;
    engine::Ref<engine::Text> _moneyBuyNotEnough;
    engine::Ref<engine::Text> _progressPercentNotEnough;
    engine::Ref<engine::Text> _progressPercentADS;
    engine::Ref<engine::Object> _buyBtn;
    engine::Ref<engine::Object> _buyBtnInactive;  ///< Never shown.
    std::string currentState = "None";
};

class UpgradeDamagePlayerMeta : public HeroUpgrade {
public:
    static void Describe(engine::Fields<UpgradeDamagePlayerMeta>& fields);

private:
    UpgradeTerms Terms() const override;
    void ReportUpgrade(bool isForMoney) const override;
};

class UpgradeHealthPlayerMeta : public HeroUpgrade {
public:
    static void Describe(engine::Fields<UpgradeHealthPlayerMeta>& fields);

private:
    UpgradeTerms Terms() const override;
    void ReportUpgrade(bool isForMoney) const override;
};
