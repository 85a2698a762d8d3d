/*
 * Draws the reception's upgrade rows and supplies the numbers behind each of them. `Refresh`
 * rebuilds a whole row from its terms and the saved levels; the base class calls it at `Init` and
 * whenever one of the two levels or the dollar balance changes. Purchases run in the base class
 * too, which calls `Upgraded` once they are done. The four leaf classes differ in their terms, and
 * the two percent rows also in their texts.
 */
#include "gym/battles/reception_upgrades.h"

#include "foundation/saves/saves.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

void ReceptionUpgrade::Describe(Fields<ReceptionUpgrade>& fields) {
    fields.Base<UpgradeRow>()
        .Add("_localizedLevel", &ReceptionUpgrade::_localizedLevel)
        .Add("_localizedProgress", &ReceptionUpgrade::_localizedProgress)
        .Add("_dollarIcon", &ReceptionUpgrade::_dollarIcon)
        .Add("_moneyMax", &ReceptionUpgrade::_moneyMax)
        .Add("_buyBtn", &ReceptionUpgrade::_buyBtn)
        .Add("_progressBar", &ReceptionUpgrade::_progressBar)
        .Add("_moneyBuyColorNormal", &ReceptionUpgrade::_moneyBuyColorNormal)
        .Add("_moneyBuyColorInsufficient", &ReceptionUpgrade::_moneyBuyColorInsufficient);
}

// By default the gain is the bare step, which is the same at each level.
std::string ReceptionUpgrade::ProgressValue() const {
    return FormatGeneral(Terms().step);
}

std::string ReceptionUpgrade::CurrentValue() const {
    return fmt::format("{}/{}", GetUpgrade(), FormatGeneral(Terms().maximum));
}

void ReceptionUpgrade::Refresh() {
    const UpgradeTerms terms = Terms();
    _lvlUpgradeText->SetTerm(_localizedLevel, {std::to_string(terms.costLevel.Value())});
    _progressPercent->SetTerm(_localizedProgress, {ProgressValue()});
    _progressCurrentPercent->SetText(CurrentValue());
    // The bar starts empty at the base, not at zero. With a base of 4, a step of 2 and a maximum
    // of 20, level 3 gives 8, and (8 - 4) / (20 - 4) fills a quarter.
    _progressBar->SetFillAmount(InverseLerp(terms.base, terms.maximum, static_cast<float>(GetUpgrade())));

    const bool isMax = IsMax();
    _moneyBuy->SetNumber(GetCost());
    // At the maximum both offers give way to `_moneyMax`. For the video this is the only barrier,
    // as `UpgradeADS` doesn't check the maximum itself.
    SetShown(_moneyBuy, !isMax);
    SetShown(_adsBtn, !isMax);
    SetShown(_buyBtn, !isMax);
    SetShown(_moneyMax, isMax);
    OnCheckBuy(Saves::DollarCurrency.Value());
}

// Both levels have risen by now, so the level reported is the one just bought, not the one it was
// bought from.
void ReceptionUpgrade::Upgraded(Payment payment) {
    GameHandleMeta::Instance()->SetIsUpgrade(true);
    if (const auto analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventMetaUpgrade(Terms().analyticsName, AnalyticsName(payment), Terms().costLevel.Value());
}

// A balance equal to the cost is enough: 150 dollars buy at 150, while 149 turn the price and its
// icon to the other color and disable the button. The video button is left alone, so a player
// short of dollars can still use it.
void ReceptionUpgrade::OnCheckBuy(int dollars) {
    const bool isAffordable = dollars >= GetCost();
    const Color color = isAffordable ? _moneyBuyColorNormal : _moneyBuyColorInsufficient;
    _buyBtn->SetInteractable(isAffordable);
    _moneyBuy->SetColor(color);
    _dollarIcon->SetColor(color);
}

// The levels are references to the saves themselves, so a caller can raise them through the
// returned terms. The initializers have to keep the order in which `UpgradeTerms` declares its
// members.
UpgradeTerms UpgradeCoolerCapacity::Terms() const {
    return {.effectLevel = Saves::LevelUpgradeCoolerCapacity,
            .costLevel = Saves::LevelUpgradeCoolerCapacityLvl,
            .base = static_cast<float>(Config().CoolerCapacityCount()),
            .step = static_cast<float>(Config().CoefCoolerCapacityCount()),
            .maximum = static_cast<float>(Config().CoolerCapacityCountMax()),
            .startCost = static_cast<float>(Config().CoolerCapacityStartBuy()),
            .costStep = Config().CoefCoolerBuy(),
            .placement = "meta_cooler",
            .analyticsName = "cooler"};
}

UpgradeTerms UpgradePlayerBottleCapacity::Terms() const {
    return {.effectLevel = Saves::LevelUpgradePlayerForBottle,
            .costLevel = Saves::LevelUpgradePlayerForBottleLvl,
            .base = static_cast<float>(Config().BottleSizeCount()),
            .step = static_cast<float>(Config().CoefbottleSizeCount()),
            .maximum = static_cast<float>(Config().BottleSizeCountMax()),
            .startCost = static_cast<float>(Config().BottleSizeStartBuy()),
            .costStep = Config().CoefbottleSizeCountBuy(),
            .placement = "meta_your_capacity",
            .analyticsName = "your_capacity"};
}

UpgradeTerms UpgradePecentIncome::Terms() const {
    return {.effectLevel = Saves::LevelUpgradeIncomeLocation,
            .costLevel = Saves::LevelUpgradeIncomeLocationLvl,
            .base = Config().IncomePercent(),
            .step = Config().CoefIncomePercent(),
            .maximum = Config().IncomePercentMax(),
            .startCost = Config().IncomeStartBuy(),
            .costStep = Config().CoefIncomeBuy(),
            .placement = "meta_income",
            .analyticsName = "income"};
}

// Shows the income that the simulation reports, not a figure worked out from this row's terms.
std::string UpgradePecentIncome::ProgressValue() const {
    return FormatFixed(GameHandleMeta::Instance()->GetIncomeLocation(), 0);
}

UpgradeTerms UpgradePecentSpeed::Terms() const {
    return {.effectLevel = Saves::LevelUpgradeSpeedTraining,
            .costLevel = Saves::LevelUpgradeSpeedTrainingLvl,
            .base = Config().SpeedTrainingPercent(),
            .step = Config().CoefSpeedTrainingPercent(),
            .maximum = Config().SpeedTrainingPercentMax(),
            .startCost = Config().SpeedStartBuy(),
            .costStep = Config().CoefSpeedBuy(),
            .placement = "meta_tranning_speed",
            .analyticsName = "tranning_speed"};
}

// The whole effect of the next level rather than the step. `GetUpgrade` caps it, so at the maximum
// it repeats the current value.
std::string UpgradePecentSpeed::ProgressValue() const {
    return std::to_string(GetUpgrade(Terms().effectLevel.Value() + 1));
}
