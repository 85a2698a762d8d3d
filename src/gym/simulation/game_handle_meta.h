#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/settings/meta_config.h"
#include "gym/simulation/gym_records.h"

class ArenaConfig;
class AuPair;
class BuildingMetaLocation;
class BunchOfMoneyStorage;
class ControllerAuPair;
class ControllerGuest;
class Fridge;
class NameEnemy;
class WaitingQueue;
class WaterMachine;
struct QueueInfo;
struct SmoothPathTranier;

/// Seconds of one training, with the upgrades bought so far.
float TrainingSeconds(const Shimrea::MetaConfig& config);

/// The root of the gym's simulation: builds it, supplies its guests, and keeps its formulas and what the player did
/// during this visit.
class GameHandleMeta : public engine::Component {
public:
    /// The longest press that counts as a tap, in seconds.
    static constexpr float DURATION_CLICK_BUILDING = 0.2f;
    static constexpr const char* DEFAULT_NAME = "Guest_";

    static void Describe(engine::Fields<GameHandleMeta>& fields);
    static engine::Ref<GameHandleMeta> Instance() { return *_instance; }

    GameHandleMeta();
    ~GameHandleMeta() override;

    const engine::Ref<Shimrea::MetaConfig>& MetaConfig() const { return _metaConfig; }
    const engine::Ref<NameEnemy>& NameConfig() const { return _nameConfig; }

    /// Builds the queue, the dispatch and the assistant's controller. Once, when the buildings have their state.
    void Init();
    /// So many guests come, one a second.
    void InitQueue(int countGuest);
    /// Starts the steady supply anew, at the pace for a gym of so many buildings.
    void PeriodicGuest(int countGuest);
    /// Lets a guest in, unless the queue is full, the supply is pausing or the player is leaving.
    void _buildinsGYM_OnAddnewGirl();
    /// A guest who is already on a machine.
    ControllerGuest& CreateGuestOn(const engine::Object& seat);

    /// Hides the gym's canvases.
    void CloseGame();
    /// Notes that the player is leaving now.
    void SaveBackData() { SaveData(); }
    void SaveData();
    void DeleteData();
    /// Seconds since the player last left; 0 on the first visit.
    float GetDifferentTimeLastSession() const {
        return _saveData ? static_cast<float>(SecondsSince(_saveData->TimeEnd)) : 0;
    }
    /// Throws on the first visit.
    engine::WallTime GetDataSessionEnd() const {
        if (!_saveData) throw std::logic_error("The gym has not been left before");
        return _saveData->TimeEnd;
    }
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

    // Of the next battle's opponent, with a random addition that is drawn at each call.
    float GetDamageEnemyLocation() const;
    float GetHealyhEnemyLocation() const;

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
    void Created() override;
    void Update() override;
    void Destroyed() override;

    std::string GetName() { return DEFAULT_NAME + std::to_string(++_numberGuest); }
    void AddGuestQueue();
    void KeepRhythm();
    void PassTapToAssistant();

    static inline engine::PerRun<engine::Ref<GameHandleMeta>> _instance;

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    std::vector<engine::Ref<engine::CanvasGroup>> _canvas;
    engine::Ref<ArenaConfig> _arenaConfig;
    engine::Ref<NameEnemy> _nameConfig;
    engine::Ref<engine::Object> GuestPrefabs;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<AuPair> _auPair;
    engine::Ref<BunchOfMoneyStorage> _storage;
    engine::Ref<WaterMachine> _waterMachine;
    engine::Ref<Fridge> _fridge;
    engine::Ref<engine::Sprite> trainerSprite;  ///< Unused.
    std::vector<QueueInfo> _waitingQueueTransforms;
    std::vector<engine::Ref<engine::Object>> _waitingQueueBottleTransforms;  ///< From the cooler backwards.
    std::vector<SmoothPathTranier> _trainerDollyPositionList;
    engine::Ref<engine::Object> _firstPosition;  ///< Where guests appear.
    engine::Ref<engine::Object> _entrancePosition;
    engine::Ref<engine::Object> _exitPosition;
    engine::Ref<engine::Object> _waterMachinePoint;      ///< At the cooler, for guests and the assistant.
    engine::Ref<engine::Object> _waterMachinePointWait;  ///< For a guest who finds no machine.
    engine::Ref<engine::Object> _waterPoint;             ///< At the fridge, for the assistant.

    std::unique_ptr<WaitingQueue> waitingQueue;
    std::unique_ptr<BuildingMetaLocation> _buildinsGYM;
    std::unique_ptr<ControllerAuPair> _controllerAuPair;
    std::optional<SessionData> _saveData;  ///< As found when the gym opened.
    int _numberGuest = 0;
    double _timeBreak = 0;  ///< When guests last began or ceased to come, in real time.
    bool _isDontGo = false;
    float _timeClick = 0;

    bool _isUnlock = false;
    bool _isBuilding = false;
    bool _isMoneyBuild = false;
    bool _isAdsBuild = false;
    bool _isUpgrade = false;
    bool _isCollectMoney = false;
    bool _isCoolerUpload = false;
};
