#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/meta_config.h"

class AdministrationPanel;

/// A row that an `AdministrationPanel` brings to life.
class IUpgradePecent {
public:
    virtual ~IUpgradePecent() = default;
    virtual void Init(Shimrea::MetaConfig& metaConfig, AdministrationPanel& administrationPanel) = 0;
};

/// Holds rows of upgrades, and has the avatar celebrate when one was bought.
class AdministrationPanel : public engine::Component {
public:
    static void Describe(engine::Fields<AdministrationPanel>& fields);

    /// There is something to celebrate.
    void UpdateLvl() { _isUpdate = true; }
    /// Celebrates now, if there is something.
    void CloseUpdate();
    void ClosePanel();

private:
    void Enabled() override { _isUpdate = false; }
    void BeforeFirstFrame() override;

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    std::vector<engine::Ref<IUpgradePecent>> _upgradePanelLists;
    bool _isUpdate = false;
};

/// What sets one upgrade apart from the others.
struct UpgradeTerms {
    const Saves::PrefsInt& effectLevel;
    const Saves::PrefsInt& costLevel;  ///< Also the level on show.
    float base;
    float step;
    float maximum;
    float startCost;
    float costStep;
    const char* placement;
    const char* analyticsName;
};

/// One of the gym's six upgrades, each level of which costs dollars or a video.
class UpgradeRow : public engine::Component, public IUpgradePecent {
public:
    static void Describe(engine::Fields<UpgradeRow>& fields);

    void Init(Shimrea::MetaConfig& metaConfig, AdministrationPanel& administrationPanel) final;
    void DoUpgrade();
    void DoUpgradeAds();

    int GetCost() const { return GetCost(Terms().costLevel.Value()); }
    int GetCost(int sourceLevel) const;
    /// Its effect: bottles, percent or points.
    int GetUpgrade() const { return GetUpgrade(Terms().effectLevel.Value()); }
    int GetUpgrade(int sourceLevel) const;
    bool IsMax() const { return static_cast<float>(GetUpgrade()) >= Terms().maximum; }

protected:
    enum class Payment { Dollars, Video };

    const Shimrea::MetaConfig& Config() const { return *_metaConfig; }
    virtual UpgradeTerms Terms() const = 0;
    virtual void Refresh() = 0;
    /// Both levels have risen, and the price is paid.
    virtual void Upgraded(Payment payment) = 0;
    static const char* AnalyticsName(Payment payment) { return payment == Payment::Dollars ? "dollars" : "ads"; }

    engine::Ref<engine::Text> _lvlUpgradeText;
    engine::Ref<engine::Text> _moneyBuy;
    engine::Ref<engine::Text> _progressPercent;         ///< What the next level brings.
    engine::Ref<engine::Text> _progressCurrentPercent;  ///< The effect so far.
    engine::Ref<engine::Object> _adsBtn;
    engine::Ref<AdministrationPanel> _administrationPanel;

private:
    void UpgradeADS();
    void RaiseLevels();

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
};
