#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gym/location/building_component.h"
#include "gym/location/location.h"

class BuildButtonComponent;
class GameHandleMeta;

/// Builds the gym: restores what was bought before, offers what the avatar stands on, and saves each purchase.
class LocationComponent : public engine::Component {
public:
    using Buildings = std::vector<engine::Ref<BuildingComponent>>;

    static void Describe(engine::Fields<LocationComponent>& fields);

    const Buildings& BuildingComponents() const { return _buildingComponents; }
    /// By the exact name of its object.
    engine::Ref<BuildingComponent> FindBuilding(std::string_view name) const;
    void ShowNextLocation() { Owner().Destroy(); }

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void Destroyed() override;

    void ApplyDebugSwitches() const;
    void Activate(const EntityData& entity) const;
    void InitQueue() const;
    /// The larger the gym, the faster guests come.
    void UpdatePeriodic() const;
    void LoadData();
    void InstantiateEntities(const EntityData& entity, int tier);
    /// Finds the entity's buildings, hides what each replaces before it is `put` up, and files them under the
    /// entity's key.
    void PlaceEntity(const EntityData& entity, int tier, const std::function<void(BuildingComponent&)>& put);
    void HideEntities(const std::vector<HideEntityData>& groups) const;

    int GetCurrentLevel() const;
    const LocationLevel* GetNextLevel(int current) const;
    /// Whether an earlier tier is unfinished.
    bool IsCanBuildLastLevel() const;
    void UpdateUI();

    void BuildMetaBuilding(const std::string& name) { Offer(name, false); }
    void BuildMetaBuildingAds(const std::string& name) { Offer(name, true); }
    void BuildMetaExitBuilding();
    void Offer(const std::string& name, bool isAds);
    void PrepareButton(const EntityData& entity, const LocationLevel& tier, bool isAds);
    void StopListeningToButton();
    void SelectEntity(int id, const LocationLevel& tier);
    void BuildEntities(bool isFullBuild, bool isAds);
    void BuildFinalize(bool isFullBuild);
    void Building_OnBuildingBuildComplete();

    engine::Ref<Location> _location;
    Buildings _buildingComponents;
    engine::Ref<BuildButtonComponent> _buildButton;
    engine::Ref<GameHandleMeta> _gameMeta;
    bool _isStartDebug = true;       ///< Without it nothing is restored.
    bool _isMondeyAdd = false;       ///< For trying things out: it overwrites the player's dollars and hammers.
    bool _isStartClearSave = false;  ///< Likewise: it starts with an empty gym.

    LocationSaveData _saveData;
    std::map<int, Buildings> _entities;  ///< What has been built, by `HideEntityData::KeyOf`.
    int _selectedEntityButtonId = 0;
    const LocationLevel* _selectedEntityButtonLevel = nullptr;
    int _countEventMeta = 0;  ///< The offers that the avatar stands on.
    bool _isCurrentAds = false;
    int _currentCompleteBuild = 0;  ///< Machines restored, the free one included.
};
