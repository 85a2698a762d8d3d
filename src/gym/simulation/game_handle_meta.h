#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "foundation/settings/meta_config.h"
#include "gym/simulation/gym_records.h"

/// Seconds of one training, with the upgrades bought so far.
float TrainingSeconds(const Shimrea::MetaConfig& config);

/// The root of the gym's simulation: its formulas, and what the player did during this visit.
class GameHandleMeta : public engine::Component {
public:
    static void Describe(engine::Fields<GameHandleMeta>& fields);
    static engine::Ref<GameHandleMeta> Instance() { return *_instance; }

    const engine::Ref<Shimrea::MetaConfig>& MetaConfig() const { return _metaConfig; }

    /// Hides the gym's canvases.
    void CloseGame();
    /// Notes that the player is leaving now.
    void SaveBackData() { SaveData(); }
    void SaveData();
    /// How this visit's machines were paid for.
    std::string GetStateBuildingAnalytics() const;

    // With the upgrades bought so far.
    float GetSpeedTimeBusy() const { return TrainingSeconds(*_metaConfig); }
    /// Dollars for one training.
    float GetIncomeLocation() const;
    /// Seconds that the avatar needs for each bottle at the fridge.
    float GetTimeTakeAwayBottle() const;
    /// The bottles that she can carry.
    float GetUpgradePlayerBottlekSize() const;
    int GetUpgradeCoolerCapacity() const;
    int GetDamageLocation() const { return _metaConfig->GetCurrentDamage(); }
    int GetHealthLocation() const { return _metaConfig->GetCurrentHealth(); }

    // What the player did during this visit, reported when it ends.
    bool IsUnlock() const { return _isUnlock; }
    void SetIsUnlock(bool value) { _isUnlock = value; }
    bool IsBuilding() const { return _isBuilding; }
    void SetIsBuilding(bool value) { _isBuilding = value; }
    bool IsMoneyBuild() const { return _isMoneyBuild; }
    void SetIsMoneyBuild(bool value) { _isMoneyBuild = value; }
    bool IsAdsBuild() const { return _isAdsBuild; }
    void SetIsAdsBuild(bool value) { _isAdsBuild = value; }
    bool IsUpgrade() const { return _isUpgrade; }
    void SetIsUpgrade(bool value) { _isUpgrade = value; }
    bool IsCollectMoney() const { return _isCollectMoney; }
    void SetIsCollectMoney(bool value) { _isCollectMoney = value; }
    bool IsCoolerUpload() const { return _isCoolerUpload; }
    void SetIsCoolerUpload(bool value) { _isCoolerUpload = value; }

private:
    void Created() override { *_instance = this; }

    static inline engine::PerRun<engine::Ref<GameHandleMeta>> _instance;

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    std::vector<engine::Ref<engine::CanvasGroup>> _canvas;
    bool _isUnlock = false;
    bool _isBuilding = false;
    bool _isMoneyBuild = false;
    bool _isAdsBuild = false;
    bool _isUpgrade = false;
    bool _isCollectMoney = false;
    bool _isCoolerUpload = false;
};
