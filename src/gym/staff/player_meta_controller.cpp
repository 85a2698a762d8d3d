/*
 * Moves the avatar by joystick and lets her carry bottles from the fridge to the cooler. Each
 * physics step either stands or walks her, then turns her, while trigger contacts start, advance
 * and end the picking and deliver the load. Changes in her inventory select the idle and run
 * animations that the movement code then plays. Two clocks serve the tutorial: one measures the
 * current walk, the other the time since she was last active. The inventory exists only once her
 * skin has its bottles, so code that uses it has to check.
 */
#include "gym/staff/player_meta_controller.h"

#include "engine/input/pointer.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/joystick.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "gym/location/building_component.h"
#include "gym/location/meta_game_controller.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/water_machine.h"
#include "player/animation/player_animations.h"
#include "player/skins/skin_setup.h"
#include "sdk/analytics/events_meta_progress.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;
using Direction = PlayerMetaDirection;

namespace {

constexpr size_t STACK_HEIGHT = 21;

bool IsSideways(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

/// One delivery moves the tutorial on by one step only.
void CountDeliveryInTutorial() {
    // Read once, because Add changes the saved step. Reading it again for the report would no
    // longer find FILL_COOLER.
    const int step = Saves::BuildTutorialNew.Value();
    if (step == GymStep::FILL_COOLER || step == GymStep::DELIVER_AGAIN) Saves::BuildTutorialNew.Add(1);
    if (step == GymStep::FILL_COOLER) EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::BRING_TO_COOLER);
}

}  // namespace

Direction DirectionOfStick(Vec2 stick, Direction current) {
    // A stick exactly on an axis, or at rest, keeps the direction she has.
    if (stick.x == 0 || stick.y == 0) return current;
    // For (0.6, -0.8) the vertical part is larger and negative, which gives Bottom. Equal parts
    // count as vertical.
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? Direction::Right : Direction::Left;
    return stick.y > 0 ? Direction::Top : Direction::Bottom;
}

float SpeedKeptInTurn(Direction from, Direction to) {
    if (from == to) return 1;
    // Two different directions on the same axis are opposite. Left to Right keeps no speed, and
    // Left to Top keeps half.
    const bool isOpposite = from != Direction::None && to != Direction::None && IsSideways(from) == IsSideways(to);
    return isOpposite ? 0 : 0.5f;
}

void PlayerMetaController::Describe(Fields<PlayerMetaController>& fields) {
    fields.Add("_dynamicJoystick", &PlayerMetaController::_dynamicJoystick)
        .Add("_playerMetaConfig", &PlayerMetaController::_playerMetaConfig)
        .Add("_rotateTransform", &PlayerMetaController::_rotateTransform)
        .Add("_speedUp", &PlayerMetaController::_speedUp)
        .Add("_cameraStart", &PlayerMetaController::_cameraStart)
        .Add("_playerAnimations", &PlayerMetaController::_playerAnimations)
        .Add("_skinBottles", &PlayerMetaController::_skinBottles);
}

void PlayerMetaController::EnterAdministaration() {
    if (_progressAdministrationBarSystem) _progressAdministrationBarSystem->ResetProgress();
    _playerView->ShowProgressBarAdministartion();
}

void PlayerMetaController::CloseAdministaration() {
    if (_progressAdministrationBarSystem) _progressAdministrationBarSystem->ResetProgress();
    _playerView->HideProgressBarAdministartion();
}

void PlayerMetaController::TriggerEntered(Collider& other) {
    if (!_inventoryMeta) return;
    if (const auto fridge = other.Get<Fridge>()) {
        _playerView->ShowProgressBar();
        fridge->HideTutorial();
        ShowWhetherHandsAreFull();
        // Restarts the pick clock, so that time spent away from the fridge does not count towards
        // a bottle.
        _inventoryMeta->TakeBottle();
        if (_progressBarSystem) _progressBarSystem->ResetProgress();
    }
    if (const auto cooler = other.Get<WaterMachine>()) EmptyHandsInto(*cooler);
}

void PlayerMetaController::TriggerStayed(Collider& other) {
    // Once her hands are full the picking stops, and so does the bar.
    if (_inventoryMeta && _progressBarSystem && !_inventoryMeta->IsFull() && other.Get<Fridge>()) {
        _progressBarSystem->UpdateProgreess(_inventoryMeta->WaitingBottle());
    }
    if (const auto site = other.Get<BuildingComponent>(); site && site->Builnding() && !site->IsBuilt()) {
        // Waiting at a site under construction is not idleness, so both tutorial clocks are put
        // back although she stands still.
        _timeTutorial = Time::Now();
        NoteActivity();
    }
}

void PlayerMetaController::TriggerExited(Collider& other) {
    if (const auto fridge = other.Get<Fridge>()) {
        _playerView->HideProgressBar();
        fridge->ShowTutorialCheck();
    }
}

void PlayerMetaController::Created() {
    _skinBottles->BottlesReady.Add(this, &PlayerMetaController::BottlesReady);
    _rigidbody = Get<Rigidbody>();
    _playerView = Get<PlayerView>();
}

void PlayerMetaController::BeforeFirstFrame() {
    _timeTutorial = _timeTutorialMove = Time::Now();
    // The bars are created only here, which is why the trigger handlers test them before use.
    _progressBarSystem.emplace(_playerView->GetProgressBar());
    _progressAdministrationBarSystem.emplace(_playerView->GetProgressBarAdministration(), GetDurationAdministration());
}

void PlayerMetaController::PhysicsStep() {
    const Vec2 stick = _dynamicJoystick->Direction();
    // During the WALK step a mere touch does not count as activity, so the hint stays until she
    // has really walked.
    if (Pointer::IsDown() && Saves::BuildTutorialNew.Value() > GymStep::WALK) NoteActivity();
    if (!_playerAnimations->IsAnimatorReady()) return;

    // The lower bound keeps a resting stick from counting as a walk even if the configured
    // threshold is 0.
    if (glm::length(stick) < std::max(_playerMetaConfig->WalkMagnitude(), TINY_LENGTH)) {
        Stand();
    } else {
        Walk(stick);
    }
    // Runs in both cases, so a push too weak to walk still turns her.
    ToRotateMovingForward({stick.x, 0, stick.y});
    // She is moved by position alone, and must not drift from a shove.
    _rigidbody->SetVelocity({0, _rigidbody->Velocity().y, 0});
}

void PlayerMetaController::Destroyed() {
    if (_inventoryMeta) _inventoryMeta->Dispose();
}

void PlayerMetaController::Stand() {
    // Put back on every standing step, so while she walks it tells when this walk began.
    _timeTutorial = Time::Now();
    _speedPlayer = 0;
    _playerMetaDirection = Direction::None;
    if (Time::Now() - _timeTutorialMove > _playerMetaConfig->DurationMoveTutorial()) {
        MetaGameController::Instance()->OnActiveMoveTutorial();
    }
    // Play is called only on a change, or the animation would be started again at every physics
    // step.
    if (_playerMetaState != _currentIdleState) Play(_currentIdleState);
}

void PlayerMetaController::Walk(Vec2 stick) {
    _timeTutorialMove = Time::Now();
    SwitchStateRun(DirectionOfStick(stick, _playerMetaDirection));

    const bool isLearning = Saves::BuildTutorialNew.Value() == GymStep::WALK;
    // The first lesson needs one unbroken walk of the configured length. Until then NoteActivity
    // is not called, so the movement hint is not dismissed. Later on, any walking dismisses it at
    // once.
    if (!isLearning || Time::Now() - _timeTutorial > _playerMetaConfig->DurationFirstTutorial()) {
        if (isLearning) Saves::BuildTutorialNew.SetValue(GymStep::UNLOCK_AREA);
        NoteActivity();
    }
    if (_playerMetaState != _currentRunState) Play(_currentRunState);
    Movement({stick.x, 0, stick.y});
}

void PlayerMetaController::SwitchStateRun(Direction direction) {
    // Must come before the new direction is stored, as the factor depends on the old one. A speed
    // of 4 drops to 2 on a quarter turn and to 0 on a reversal.
    _speedPlayer *= SpeedKeptInTurn(_playerMetaDirection, direction);
    _playerMetaDirection = direction;
}

void PlayerMetaController::Movement(Vec3 direction) {
    SetShown(_cameraStart, false);
    // Closes a fixed share of the gap at each step. With a share of 0.1 and a top speed of 5, the
    // speed goes 0, 0.5, 0.95.
    _speedPlayer = Lerp(_speedPlayer, _playerMetaConfig->SpeedPlayer(), _speedUp);
    // The direction keeps the stick's length, so a half push moves her at half the speed.
    _rigidbody->MoveBy(direction * _speedPlayer * Time::STEP);
}

void PlayerMetaController::ToRotateMovingForward(Vec3 direction) {
    _rotateTransform->SetForward(
        Lerp(_rotateTransform->Forward(), direction, Time::STEP * _playerMetaConfig->SpeedTurn()));
}

void PlayerMetaController::Play(AnimationState state) {
    _playerAnimations->PlayAnimation(state);
    _playerMetaState = state;
}

void PlayerMetaController::NoteActivity() {
    _timeTutorialMove = Time::Now();
    if (const auto gym = MetaGameController::Instance()) gym->OnDeactiveMoveTutorial();
}

void PlayerMetaController::BottlesReady(Object& first) {
    // Each bottle is the first child of the one below it.
    std::vector<Ref<Object>> bottleList{&first};
    while (bottleList.size() < STACK_HEIGHT) bottleList.emplace_back(&bottleList.back()->Child(0));

    _inventoryMeta.emplace(std::move(bottleList));
    _inventoryMeta->OnTakeBottle.Add(this, &PlayerMetaController::InventoryMeta_OnTakeBottle);
    _inventoryMeta->OnFullInventory.Add(this, &PlayerMetaController::InventoryMeta_OnFullInventory);
    // The handlers were added after the inventory was built, so its starting count has to be shown
    // by hand.
    _playerView->UpdateUI(std::to_string(_inventoryMeta->GetBottlesCount()));
    _playerView->ShowCarried(_inventoryMeta->GetBottlesCount() > 0);
    ShowWhetherHandsAreFull();
}

void PlayerMetaController::InventoryMeta_OnTakeBottle(InventoryMeta::OnInventoryEventArgs change) {
    const bool carries = change.Bottle > 0;
    // Both idle states are tested, because the one playing may belong to the load she had before
    // this change.
    const bool stands = _playerMetaState == AnimationState::Idle_Bottle || _playerMetaState == AnimationState::Idle;
    _playerView->UpdateUI(std::to_string(change.Bottle));
    _playerView->ShowCarried(carries);
    if (carries) AudioManager::PlayOneShot("WATER_BOTTLE_TAKE");
    _currentIdleState = carries ? AnimationState::Idle_Bottle : AnimationState::Idle;
    _currentRunState = carries ? AnimationState::Run_Bottle : AnimationState::Run;
    // Switches at once, since the animation must match her hands even if she neither stops nor
    // sets off.
    Play(stands ? _currentIdleState : _currentRunState);
}

void PlayerMetaController::ShowWhetherHandsAreFull() {
    if (!_inventoryMeta) return;
    if (_inventoryMeta->IsFull()) {
        _playerView->ShowMaxBar();
    } else {
        _playerView->HideMaxBar();
    }
}

// What the cooler has no room for is thrown away.
void PlayerMetaController::EmptyHandsInto(WaterMachine& cooler) {
    if (!_inventoryMeta) return;  // Her hands come with her skin.
    // With room for 10, 8 inside and 5 carried, needed is 2: the cooler takes 2 and all 5 leave
    // her hands.
    const int needed = cooler.MaxBottle() - cooler.NumberBottle();
    // Kept in a local because it is needed again after the cooler has been updated.
    const int carried = _inventoryMeta->GetBottlesCount();
    EventsMetaProgress::ReportPutBottles(needed, carried);
    if (cooler.IsFullMachine()) {
        _inventoryMeta->RemoveBottle(carried);
        // A delivery to a full cooler still counts, so the tutorial cannot get stuck on it.
        CountDeliveryInTutorial();
        return;
    }
    if (needed <= 0) return;

    GameHandleMeta::Instance()->SetIsCoolerUpload(true);
    // Arriving with empty hands makes no sound and does not move the tutorial on.
    if (carried > 0) {
        AudioManager::PlayOneShot("WATER_BOTTLE_DROP");
        CountDeliveryInTutorial();
    }
    cooler.UpdateBottleInWaterMachine(std::min(needed, carried));
    _inventoryMeta->RemoveBottle(carried);
}
