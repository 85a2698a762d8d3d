/*
 * Runs the building of the gym from the saved record to each new purchase. At the start every
 * building gets its price, the record is replayed, and the guest queue is sized from the result.
 * After that the gym's controller reports which building the avatar steps on: Offer finds its
 * entity, PrepareButton sets up the shared button, and the button's events lead through
 * SelectEntity and BuildEntities to BuildFinalize. That saves, puts the buildings up and, after a
 * delay, lets UpdateUI look at the next tier. The map _entities remembers what stands, so that
 * later tiers can hide it.
 */
#include "gym/location/location_component.h"

#include <algorithm>

#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/function_timer.h"
#include "gym/location/build_button_component.h"
#include "gym/location/meta_game_controller.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

namespace {

// Destroyed cancels the pending timer by this name, so both places must use the same one.
constexpr std::string_view NEXT_TIER_TIMER = "CloseMeta";
constexpr float NEXT_TIER_DELAY = 1.8f;
/// The name of the free first building, on which nobody trains.
constexpr std::string_view NOT_A_MACHINE = "Empty";
constexpr int GUESTS_OF_SMALLEST_GYM = 2;
constexpr int MACHINES_FOR_BATTLES = 7;
constexpr int DEBUG_FEW_DOLLARS = 1000;
constexpr int DEBUG_MANY_DOLLARS = 100000;

// Acts only on the locked step. It may be called after each further machine without throwing a
// player back to an earlier step.
void OpenBattles() {
    if (Saves::BuildTutorialMiniGame.Value() == BattleStep::LOCKED)
        Saves::BuildTutorialMiniGame.SetValue(BattleStep::SHOW_ZONE);
}

}  // namespace

void LocationComponent::Describe(Fields<LocationComponent>& fields) {
    fields.Add("_buildingComponents", &LocationComponent::_buildingComponents)
        .Add("_buildButton", &LocationComponent::_buildButton)
        .Add("_gameMeta", &LocationComponent::_gameMeta)
        .Add("_isStartDebug", &LocationComponent::_isStartDebug)
        .Add("_isMondeyAdd", &LocationComponent::_isMondeyAdd)
        .Add("_isStartClearSave", &LocationComponent::_isStartClearSave)
        .Method("ShowNextLocation", &LocationComponent::ShowNextLocation);
}

// Gives an empty reference when no building has the name; callers skip such parts.
Ref<BuildingComponent> LocationComponent::FindBuilding(std::string_view name) const {
    for (const auto& building : _buildingComponents) {
        if (building->Owner().Name() == name) return building;
    }
    return {};
}

void LocationComponent::Created() {
    _location = ShimraManager::GameSettingsManager::Instance()->Location();
}

void LocationComponent::BeforeFirstFrame() {
    // Must come before LoadData, which would otherwise restore the save that the switch is meant
    // to delete.
    ApplyDebugSwitches();
    for (const auto& building : _buildingComponents) {
        building->OnBuildingBuildComplete.Add(this, &LocationComponent::Building_OnBuildingBuildComplete);
    }
    for (const LocationLevel& tier : _location->Levels()) {
        for (const EntityData& entity : tier.EntityData()) Activate(entity);
    }
    // Needed when there is no file to load: AddPaid compares this id with the note, and Save uses
    // it as the key.
    _saveData.Id = _location->Id();
    if (_isStartDebug) {
        LoadData();
        UpdateUI();
    }
    SetShown(_buildButton, false);
    _gameMeta->Init();
    // Comes after the restoring, because the number of guests depends on the machines that stand
    // free by now.
    InitQueue();

    MetaGameController& gym = *MetaGameController::Instance();
    gym.OnBuildMeta.Add(this, &LocationComponent::BuildMetaBuilding);
    gym.OnBuildMetaAds.Add(this, &LocationComponent::BuildMetaBuildingAds);
    gym.OnBuildMetaExit.Add(this, &LocationComponent::BuildMetaExitBuilding);
}

void LocationComponent::InitQueue() const {
    const auto isFreeMachine = [](const auto& building) {
        return !building->IsZone() && building->Builnding()->IsFree();
    };
    // One free machine is held back, and the rest limit the opening guests. With NumberGuestStart
    // at 5, one free machine leaves 0 spare and brings 2 guests, two bring 1, four bring 3, and
    // eight leave 7 spare but bring only 5.
    const int spare = std::max(0, static_cast<int>(std::ranges::count_if(_buildingComponents, isFreeMachine)) - 1);
    const int most = _gameMeta->MetaConfig()->NumberGuestStart();
    UpdatePeriodic();
    // The smallest gym opens with more guests than the next larger one. That is meant.
    _gameMeta->InitQueue(spare >= most ? most : spare == 0 ? GUESTS_OF_SMALLEST_GYM : spare);
}

// Unlike the opening queue, this counts zones and occupied machines too. One building is taken
// off, never going below zero, so a gym with a single building reports 0.
void LocationComponent::UpdatePeriodic() const {
    const auto built =
        std::ranges::count_if(_buildingComponents, [](const auto& building) { return building->IsBuilt(); });
    _gameMeta->PeriodicGuest(std::max(0, static_cast<int>(built) - 1));
}

void LocationComponent::Destroyed() {
    FunctionTimer::StopAllTimersWithName(NEXT_TIER_TIMER);
}

void LocationComponent::ApplyDebugSwitches() const {
    // A balance of 999 becomes 100000, while 1000 stays as it is. Hammers are set to zero in
    // either case.
    if (_isMondeyAdd) {
        if (Saves::DollarCurrency.Value() < DEBUG_FEW_DOLLARS) Saves::DollarCurrency.SetValue(DEBUG_MANY_DOLLARS);
        Saves::HardCurrency.SetValue(0);
    }
    if (_isStartClearSave) {
        Serializer::Delete(_location->Id());
        Serializer::Delete(DATA_TRAINING_SAVE);
        Serializer::Delete(DATA_DOLLAR_SAVE);
    }
}

// Runs for every entity at the start, and again for the next tier and for the entity on offer.
// Parts without a building in the scene are passed over.
void LocationComponent::Activate(const EntityData& entity) const {
    for (const Entity& part : entity.Entities()) {
        if (const auto building = FindBuilding(part.Name())) {
            building->Active(entity.Cost(), entity.LevelOpen(), _gameMeta->GetSpeedTimeBusy(),
                             _gameMeta->MetaConfig()->MoneyCompleted(), entity.TypeCurrency());
        }
    }
}

void LocationComponent::LoadData() {
    if (auto saved = Serializer::Load<LocationSaveData>(_location->Id())) {
        _saveData = std::move(*saved);
    } else {
        // A new gym starts with the first entity of the first listed tier, so a location needs at
        // least one of each. This entry reaches the file with the first save that follows.
        const LocationLevel& first = _location->Levels().at(0);
        _saveData.Data.push_back({first.Level(), first.EntityData().at(0).Id()});
    }
    // Paid for just before the game was killed.
    if (_saveData.AddPaid()) _saveData.Save();
    for (const EntitySaveData& built : _saveData.Data) {
        const LocationLevel* tier = _location->FindLevel(built.Level);
        const EntityData* entity = tier ? tier->FindEntity(built.EntityId) : nullptr;
        // An entry whose tier or entity is not in the location puts nothing up, but it stays in
        // the record.
        if (!entity) continue;
        InstantiateEntities(*entity, tier->Level());
        // Repeated after each entry, because only buildings placed so far can be hidden. Replaying
        // in the order built thus gives the same end state as the purchases did.
        HideEntities(tier->HideEntityData());
    }
}

void LocationComponent::InstantiateEntities(const EntityData& entity, int tier) {
    PlaceEntity(entity, tier, [this](BuildingComponent& building) {
        // The free first building is counted here as well, so the eighth one restored means seven
        // real machines. That matches the threshold in Building_OnBuildingBuildComplete, which
        // leaves the free one out.
        if (!building.IsZone() && ++_currentCompleteBuild > MACHINES_FOR_BATTLES) OpenBattles();
        building.Completed();
    });
}

// Restoring and buying share these steps and differ only in what they pass as the last argument:
// Completed for a building that was bought earlier, Build for a new one.
void LocationComponent::PlaceEntity(const EntityData& entity, int tier,
                                    const std::function<void(BuildingComponent&)>& put) {
    Buildings buildings;
    for (const Entity& part : entity.Entities()) {
        const auto building = FindBuilding(part.Name());
        if (!building) continue;
        // An empty name has to be skipped, since every building's name contains the empty text.
        if (const auto& replaced = part.EntityObjectHide(); replaced && !replaced->EntityObjectHide().empty()) {
            building->HideObject(replaced->EntityObjectHide(), replaced->EntityObjectHideName());
        }
        put(*building);
        buildings.push_back(building);
    }
    _entities[HideEntityData::KeyOf(tier, entity.Id())] = std::move(buildings);
}

void LocationComponent::HideEntities(const std::vector<HideEntityData>& groups) const {
    for (const HideEntityData& group : groups) {
        const auto built = _entities.find(group.Level());
        // A group that has not been built has no entry, and there is nothing to hide.
        if (built == _entities.end()) continue;
        for (const auto& building : built->second) SetShown(building, false);
    }
}

int LocationComponent::GetCurrentLevel() const {
    // The check for an empty record is needed, because taking the maximum of an empty range is
    // undefined.
    return _saveData.Data.empty() ? 0 : std::ranges::max(_saveData.Data, {}, &EntitySaveData::Level).Level;
}

const LocationLevel* LocationComponent::GetNextLevel(int current) const {
    const LocationLevel* tier = _location->FindLevel(current);
    // Next in the order of the list, whatever its number. Stepping the pointer is valid because
    // the tiers lie side by side in a vector and the last one is ruled out first.
    return tier && tier != &_location->Levels().back() ? tier + 1 : nullptr;
}

bool LocationComponent::IsCanBuildLastLevel() const {
    // The number of purchases is the bound: three entries mean that tiers 0 to 2 are checked.
    // Filling a tier takes at least one purchase, so if those three are full, no entry is left
    // over for a higher tier.
    for (int number = 0; number < std::ssize(_saveData.Data); ++number) {
        const LocationLevel* tier = _location->FindLevel(number);
        if (!tier) continue;
        for (const EntityData& entity : tier->EntityData()) {
            if (!_saveData.Contains(number, entity.Id())) return true;
        }
    }
    return false;
}

void LocationComponent::UpdateUI() {
    if (const LocationLevel* next = GetNextLevel(GetCurrentLevel())) {
        // Reaching a tier is enough to prepare the next one; the current tier need not be full.
        // Completion is noted only once the last tier is reached and no gap is found.
        for (const EntityData& entity : next->EntityData()) Activate(entity);
    } else if (!IsCanBuildLastLevel()) {
        SetShown(_buildButton, false);
        Saves::LocationBuildComplete.SetValue(1);
    }
}

void LocationComponent::BuildMetaExitBuilding() {
    // She also leaves buildings that made her no offer.
    _countEventMeta = std::max(_countEventMeta - 1, 0);
    // Zones can overlap. After two offers the first exit leaves the count at 1 and the button
    // stays; the second brings it to 0 and hides it.
    if (_countEventMeta == 0) SetShown(_buildButton, false);
}

void LocationComponent::Offer(const std::string& name, bool isAds) {
    // Counted even if no entity has the name, so that the exit from that building does not use up
    // another one's offer.
    ++_countEventMeta;
    // By the tiers' numbers, which run from 0, rather than by their order in the list.
    for (int number = 0; number < std::ssize(_location->Levels()); ++number) {
        const LocationLevel* tier = _location->FindLevel(number);
        if (!tier) continue;
        const auto entity = std::ranges::find(tier->EntityData(), name, &EntityData::Name);
        if (entity != tier->EntityData().end()) return PrepareButton(*entity, *tier, isAds);
    }
}

void LocationComponent::PrepareButton(const EntityData& entity, const LocationLevel& tier, bool isAds) {
    // The one button serves all offers. Without this, stepping onto a second building would add
    // the handlers again and a purchase would run twice.
    StopListeningToButton();
    BuildButtonComponent& button = *_buildButton;
    button.SetCost(entity.Cost());
    button.SetDataBuild(entity);
    button.SetLocationLevel(tier);
    button.SetId(entity.Id());
    button.UpdateSkinButton(entity.IsZone(), isAds);
    Activate(entity);

    button.OnButtonActivated(isAds);
    button.OnSelected.Add(this, &LocationComponent::SelectEntity);
    button.OnBuild.Add(this, &LocationComponent::BuildEntities);
    button.Owner().SetActive(true);
    // Passes what the player can put towards the price: with a cost of 500, a balance of 300 gives
    // 300 and a balance of 800 gives 500.
    button.ToChekedBuy(std::min(BalanceOf(entity.TypeCurrency()).Value(), entity.Cost()), isAds);
    button.SetPremium(false);
    button.Get<Animator>()->SetTrigger("Open");
}

void LocationComponent::StopListeningToButton() {
    _buildButton->OnSelected.RemoveAll(this);
    _buildButton->OnBuild.RemoveAll(this);
}

void LocationComponent::SelectEntity(int id, const LocationLevel& tier) {
    _selectedEntityButtonId = id;
    // Keeps the address, not a copy, so the tier has to outlive the purchase. The selection must
    // arrive before OnBuild, since BuildFinalize uses it unchecked.
    _selectedEntityButtonLevel = &tier;
}

void LocationComponent::BuildEntities(bool isFullBuild, bool isAds) {
    // Kept for the analytics, which are sent only when a building reports that it is complete.
    _isCurrentAds = isAds;
    BuildFinalize(isFullBuild);
}

void LocationComponent::BuildFinalize(bool isFullBuild) {
    // One offer builds once; the handlers return with the next PrepareButton.
    StopListeningToButton();
    const LocationLevel& tier = *_selectedEntityButtonLevel;
    // Saved first: building moves the tutorial on, which must never be ahead of what the save holds.
    if (isFullBuild) {
        _saveData.Data.push_back({tier.Level(), _selectedEntityButtonId});
        _saveData.Save();
    }
    // The selected id must belong to the selected tier, because the result of the search is used
    // without a null check.
    PlaceEntity(*tier.FindEntity(_selectedEntityButtonId), tier.Level(), &BuildingComponent::Build);
    HideEntities(tier.HideEntityData());
    UpdatePeriodic();
    // The timer may outlast this component, so the callback runs only while it is alive.
    FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { UpdateUI(); }), NEXT_TIER_DELAY, NEXT_TIER_TIMER);
}

void LocationComponent::Building_OnBuildingBuildComplete() {
    const auto machines = static_cast<int>(std::ranges::count_if(_buildingComponents, [](const auto& building) {
        return !building->IsZone() && building->Name() != NOT_A_MACHINE && building->IsBuilt();
    }));
    if (const auto analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventMetaSimulator(machines, _isCurrentAds ? Saves::LocationBuildCountAds.Value() - 1 : 0);
    if (machines >= MACHINES_FOR_BATTLES) OpenBattles();
}
