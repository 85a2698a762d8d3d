/*
 * Declares the reception's rows as one shared base and four leaves that supply their terms.
 * `UpgradeRow` does the buying and calls down into `Refresh` and `Upgraded`; both are final here,
 * so a leaf can vary its numbers and two texts, but not the flow.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "gym/battles/upgrade_row.h"

/// A row of the reception's panel. It offers dollars and a video side by side.
class ReceptionUpgrade : public UpgradeRow {
public:
    static void Describe(engine::Fields<ReceptionUpgrade>& fields);

protected:
    // As for a number of bottles, unless overridden.
    virtual std::string ProgressValue() const;
    virtual std::string CurrentValue() const;

private:
    void Refresh() final;
    void Upgraded(Payment payment) final;

    // Repaints only the dollar offer, as the video doesn't depend on the balance.
    void OnCheckBuy(int dollars);

    engine::LocalizedString _localizedLevel;
    engine::LocalizedString _localizedProgress;
    engine::Ref<engine::Image> _dollarIcon;
    engine::Ref<engine::Text> _moneyMax;
    engine::Ref<engine::Button> _buyBtn;
    engine::Ref<engine::Image> _progressBar;
    engine::Color _moneyBuyColorNormal;
    engine::Color _moneyBuyColorInsufficient;
};

class UpgradeCoolerCapacity : public ReceptionUpgrade {
private:
    UpgradeTerms Terms() const override;
};

class UpgradePlayerBottleCapacity : public ReceptionUpgrade {
private:
    UpgradeTerms Terms() const override;
};

class UpgradePecentIncome : public ReceptionUpgrade {
private:
    UpgradeTerms Terms() const override;
    // The percent rows override both texts, since the defaults print a plain step and a count over
    // its maximum.
    std::string ProgressValue() const override;
    std::string CurrentValue() const override { return fmt::format("{}%", GetUpgrade()); }
};

class UpgradePecentSpeed : public ReceptionUpgrade {
private:
    UpgradeTerms Terms() const override;
    std::string ProgressValue() const override;
    std::string CurrentValue() const override { return fmt::format("{}%", GetUpgrade()); }
};
