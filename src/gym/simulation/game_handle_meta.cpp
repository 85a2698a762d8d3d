/*
 * Runs the supply of guests and works out the gym's figures from the configuration and the saved
 * upgrade levels. Init builds the line, then the machines' dispatch that uses it, then the
 * assistant; it has to run before a guest can be requested. One-off and periodic timers and the
 * dispatch's event all request guests through one handler, which ignores them during a pause.
 * Update switches between arrivals and pauses and turns taps into a call to the assistant.
 */
#include "gym/simulation/game_handle_meta.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/settings/arena_config.h"
#include "foundation/settings/name_enemy.h"
#include "foundation/utils/utils_class.h"
#include "gym/simulation/building_meta_location.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/guest.h"
#include "gym/staff/controller_au_pair.h"
#include "gym/staff/fridge.h"

using namespace engine;
using namespace Shimrea::Utils;

namespace {

constexpr const char* GUEST_SUPPLY = "QueueGeneration";
constexpr float TAP_REACH = 10000;

// Levels count from 1, so level 1 gives the bare base: a base of 10 with a step of 5 gives 25 at
// level 4.
template <class Number>
Number Upgraded(Number base, Number step, const Saves::PrefsInt& level) {
    return base + step * static_cast<Number>(level.Value() - 1);
}

// The upgraded part is cut to a whole number before the luck is added: base 10 and step 2.5 at
// level 2 give 12 plus luck. The luck is drawn anew on each call, so a caller that needs a stable
// value must keep the result.
float OpponentValue(float base, float step, Vec2 addition) {
    const int luck = Random().Range(TruncateToInt(addition.x), TruncateToInt(addition.y));
    return std::trunc(Upgraded(base, step, Saves::BattleLvl)) + static_cast<float>(luck);
}

}  // namespace

// More percent means less time. Zero percent maps to the longest time and the maximum to the
// shortest; the negated bounds keep the target range ascending, and the absolute value undoes the
// sign. With a maximum of 100 and times from 20 to 60 seconds, 50 percent maps to -40, which is 40
// seconds. The cap keeps high levels from going below the shortest time.
float TrainingSeconds(const Shimrea::MetaConfig& config) {
    const float bought =
        Upgraded(config.SpeedTrainingPercent(), config.CoefSpeedTrainingPercent(), Saves::LevelUpgradeSpeedTraining);
    const float percent = std::min(std::trunc(bought), config.SpeedTrainingPercentMax());
    return std::abs(
        UtilsClass::Remap(percent, 0, config.SpeedTrainingPercentMax(), -config.TimeMaxBusy(), -config.TimeMinBusy()));
}

// Constructor and destructor are defined here, where the types behind the unique pointers are
// complete, as their destruction requires.
GameHandleMeta::GameHandleMeta() = default;
GameHandleMeta::~GameHandleMeta() = default;

void GameHandleMeta::Describe(Fields<GameHandleMeta>& fields) {
    fields.Add("_metaConfig", &GameHandleMeta::_metaConfig)
        .Add("_arenaConfig", &GameHandleMeta::_arenaConfig)
        .Add("_nameConfig", &GameHandleMeta::_nameConfig)
        .Add("_canvas", &GameHandleMeta::_canvas)
        .Add("GuestPrefabs", &GameHandleMeta::GuestPrefabs)
        .Add("_camera", &GameHandleMeta::_camera)
        .Add("_auPair", &GameHandleMeta::_auPair)
        .Add("_storage", &GameHandleMeta::_storage)
        .Add("_waterMachine", &GameHandleMeta::_waterMachine)
        .Add("_fridge", &GameHandleMeta::_fridge)
        .Add("trainerSprite", &GameHandleMeta::trainerSprite)
        .Add("_waitingQueueTransforms", &GameHandleMeta::_waitingQueueTransforms)
        .Add("_waitingQueueBottleTransforms", &GameHandleMeta::_waitingQueueBottleTransforms)
        .Add("_trainerDollyPositionList", &GameHandleMeta::_trainerDollyPositionList)
        .Add("_firstPosition", &GameHandleMeta::_firstPosition)
        .Add("_EntrancePosition", &GameHandleMeta::_entrancePosition)
        .Add("_exitPosition", &GameHandleMeta::_exitPosition)
        .Add("_waterMachinePoint", &GameHandleMeta::_waterMachinePoint)
        .Add("_waterMachinePointWait", &GameHandleMeta::_waterMachinePointWait)
        .Add("_waterPoint", &GameHandleMeta::_waterPoint);
}

void GameHandleMeta::Created() {
    *_instance = this;
    // Read this early because Destroyed overwrites the same entry with the current time.
    _saveData = Serializer::Load<SessionData>(DATA_SESSION_END);
}

void GameHandleMeta::Destroyed() {
    SaveData();
    _controllerAuPair.reset();
    // Still null if the object goes before Init has run.
    if (_buildinsGYM) _buildinsGYM->Dispose();
}

void GameHandleMeta::Init() {
    // Starts the first spell now; otherwise the time passed before Init would count towards it.
    _timeBreak = Time::PreciseReal();
    BuildingMetaLocation::Places places{
        _trainerDollyPositionList, {}, _exitPosition, _waterMachinePoint, _waterMachinePointWait};
    // The scene gives objects, but the line works with points. They must be filled in before
    // `places` is handed to the queue and the dispatch below.
    for (const auto& point : _waitingQueueBottleTransforms) places.coolerLine.push_back(point->Position());

    waitingQueue = std::make_unique<WaitingQueue>(GetScene(), _metaConfig, _waitingQueueTransforms, places.coolerLine,
                                                  *_entrancePosition);
    _buildinsGYM = std::make_unique<BuildingMetaLocation>(*this, *waitingQueue, places, *_storage, *_waterMachine);
    _buildinsGYM->OnAddnewGirl.Add(this, &GameHandleMeta::_buildinsGYM_OnAddnewGirl);
    _controllerAuPair =
        std::make_unique<ControllerAuPair>(*_auPair, *_metaConfig, *_waterMachine, _waterPoint, _waterMachinePoint);
    _controllerAuPair->InitAuPair(_metaConfig->TimeBuy());
}

void GameHandleMeta::InitQueue(int countGuest) {
    // One timer per guest, a second apart: a count of 3 asks for guests after 1, 2 and 3 seconds,
    // and a count of 0 for none. A request that meets a pause or a full line is lost, not
    // postponed.
    for (int second = 1; second <= countGuest; ++second) {
        FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { _buildinsGYM_OnAddnewGirl(); }),
                              static_cast<float>(second));
    }
}

void GameHandleMeta::PeriodicGuest(int countGuest) {
    if (GetScene()->IsUnloading()) return;
    const float interval = _metaConfig->PerSecondCheckNewGuest().Evaluate(static_cast<float>(countGuest));
    // Timers are found by this name. Without stopping the previous one, each call would add
    // another supply on top of it.
    FunctionPeriodic::StopAllFunc(GUEST_SUPPLY);
    FunctionPeriodic::Create(GetScene(), WhileAlive(*this, [this] { _buildinsGYM_OnAddnewGirl(); }), interval,
                             GUEST_SUPPLY);
}

void GameHandleMeta::_buildinsGYM_OnAddnewGirl() {
    if (_isDontGo || GetScene()->IsUnloading()) return;
    // A new guest is made only when the line can't add one and still has room. When it can, nobody
    // is created. Either way the guest who joins is the one that GetGuestSequential returns, not
    // necessarily the new one.
    if (!waitingQueue->CanAddGuest()) {
        if (waitingQueue->IsFullQueue()) return;
        Instantiate(GuestPrefabs, {.parent = Owner(), .position = _firstPosition->Position()})->SetName(GetName());
    }
    AddGuestQueue();
}

void GameHandleMeta::AddGuestQueue() {
    waitingQueue->AddGuest(Guest::GetGuestSequential()->Controller());
}

// Bypasses the line: she appears directly in the seat's pose and is never passed to AddGuest.
ControllerGuest& GameHandleMeta::CreateGuestOn(const Object& seat) {
    const Ref<Object> guest = Instantiate(GuestPrefabs, {Owner(), seat.Position(), seat.Rotation()});
    guest->SetTag("Untagged");
    guest->SetName(GetName());
    return guest->Get<Guest>()->Controller();
}

void GameHandleMeta::Update() {
    KeepRhythm();
    PassTapToAssistant();
}

// Guests come in waves: spells of arrivals and pauses take turns.
void GameHandleMeta::KeepRhythm() {
    if (Time::PreciseReal() - _timeBreak <= _metaConfig->PerSecondBreakGuest()) return;
    _isDontGo = !_isDontGo;
    // Restarts from the current time instead of adding the length of a spell, so a long stall
    // causes one switch and not several in a row. Arrivals and pauses last equally long.
    _timeBreak = Time::PreciseReal();
}

void GameHandleMeta::PassTapToAssistant() {
    if (Pointer::WentDown()) _timeClick = Time::Now();
    // Only a short press counts: a cancelled one, or one held longer than DURATION_CLICK_BUILDING,
    // is dropped before any ray is cast.
    if (!Pointer::WentUp() || Pointer::WasCancelled() || Time::Now() - _timeClick > DURATION_CLICK_BUILDING) return;

    // The ray runs through the pointer from the near to the far plane, which holds for whatever
    // projection the camera uses.
    const Vec3 nearPoint = _camera->ScreenToWorld({Pointer::Position(), _camera->nearClip});
    const Vec3 direction = Normalized(_camera->ScreenToWorld({Pointer::Position(), _camera->farClip}) - nearPoint);
    // Only the GuestUI layer is tested, so objects on other layers can't block the tap. The
    // collider may sit on a child, hence the search through its parents.
    const std::optional<RayHit> hit = Physics::CastRay(nearPoint, direction, TAP_REACH, LayerMask::Named("GuestUI"));
    if (const Ref<AuPair> assistant = hit ? hit->collider->GetInParents<AuPair>() : nullptr)
        assistant->OnBuyAuPairAds();
}

void GameHandleMeta::DeleteData() {
    Serializer::Delete(DATA_SESSION_END);
}

void GameHandleMeta::CloseGame() {
    for (const auto& canvas : _canvas) canvas->SetAlpha(0);
}

void GameHandleMeta::SaveData() {
    Serializer::Save(DATA_SESSION_END, SessionData{Time::Wall()});
}

// The money and ads flags count only once `_isBuilding` is set; without it the answer is "no"
// whatever they say.
std::string GameHandleMeta::GetStateBuildingAnalytics() const {
    if (!_isBuilding) return "no";
    if (_isMoneyBuild) return _isAdsBuild ? "money+ads" : "money";
    return _isAdsBuild ? "ads" : "no";
}

// The percentage is cut to a whole number first: 10 percent with a step of 5.5 is 15.5 at level 2
// and counts as 15, so a payment of 200 becomes 230.
float GameHandleMeta::GetIncomeLocation() const {
    const float percent =
        Upgraded(_metaConfig->IncomePercent(), _metaConfig->CoefIncomePercent(), Saves::LevelUpgradeIncomeLocation);
    return _metaConfig->MoneyCompleted() * (1 + std::trunc(percent) / 100);
}

// Inverted like TrainingSeconds: a bigger bottle size means a shorter wait. With a largest size of
// 10 and waits from 1 to 5 seconds, size 5 maps to -3, which is 3 seconds.
float GameHandleMeta::GetTimeTakeAwayBottle() const {
    return std::abs(
        UtilsClass::Remap(GetUpgradePlayerBottlekSize(), 0, static_cast<float>(_metaConfig->BottleSizeCountMax()),
                          -_metaConfig->WaitingTakeAwayBottleMax(), -_metaConfig->WaitingTakeAwayBottleMin()));
}

float GameHandleMeta::GetUpgradePlayerBottlekSize() const {
    return static_cast<float>(Upgraded(_metaConfig->BottleSizeCount(), _metaConfig->CoefbottleSizeCount(),
                                       Saves::LevelUpgradePlayerForBottle));
}

int GameHandleMeta::GetUpgradeCoolerCapacity() const {
    return Upgraded(_metaConfig->CoolerCapacityCount(), _metaConfig->CoefCoolerCapacityCount(),
                    Saves::LevelUpgradeCoolerCapacity);
}

// Damage and health are rolled separately, each with its own range of luck, so an opponent can be
// lucky in one and not in the other.
float GameHandleMeta::GetDamageEnemyLocation() const {
    return OpponentValue(_metaConfig->DamageEnemyBattle(), _metaConfig->UpDamageEnemyBattle(),
                         _arenaConfig->PointsRandombBattleDamageAdd());
}

float GameHandleMeta::GetHealyhEnemyLocation() const {
    return OpponentValue(_metaConfig->HealthEnemyBattle(), _metaConfig->UpHealthEnemyBattle(),
                         _arenaConfig->PointsRandombBattleHealthAdd());
}
