#pragma once

#include <optional>

#include "foundation/settings/player_meta_config.h"
#include "gym/staff/inventory_meta.h"
#include "gym/staff/player_view.h"
#include "player/animation/animation_names.h"

class PlayerAnimations;
class SetupMetaPlayerSkin;
class WaterMachine;

namespace engine {
class Joystick;
class Rigidbody;
}  // namespace engine

NAMED_ENUM(PlayerMetaDirection, None, Left, Right, Top, Bottom);

/// The quarter that the stick points into. Exactly along an axis it is in none, and `current` stands.
PlayerMetaDirection DirectionOfStick(engine::Vec2 stick, PlayerMetaDirection current);
/// The share of her speed that she keeps when the stick swings from one quarter to another.
float SpeedKeptInTurn(PlayerMetaDirection from, PlayerMetaDirection to);

/// The avatar. She walks the gym by the joystick, and carries bottles from the fridge to the cooler.
class PlayerMetaController : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerMetaController>& fields);

    /// Null until her skin has loaded.
    const InventoryMeta* Inventory() const { return _inventoryMeta ? &*_inventoryMeta : nullptr; }

    // The bar that fills while she waits at the reception.
    float GetDurationAdministration() const { return _playerMetaConfig->DurationAdministration(); }
    void EnterAdministaration();
    void UpdateTimeAdministration(float seconds) {
        if (_progressAdministrationBarSystem) _progressAdministrationBarSystem->UpdateProgreess(seconds);
    }
    void CloseAdministaration();

    void TriggerEntered(engine::Collider& other) override;
    void TriggerStayed(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void PhysicsStep() override;
    void Destroyed() override;

    void Stand();
    void Walk(engine::Vec2 stick);
    void SwitchStateRun(PlayerMetaDirection direction);
    void Movement(engine::Vec3 direction);
    void ToRotateMovingForward(engine::Vec3 direction);
    void Play(AnimationState state);
    /// Puts off the hint to move.
    void NoteActivity();

    void BottlesReady(engine::Object& first);
    void InventoryMeta_OnTakeBottle(InventoryMeta::OnInventoryEventArgs change);
    void InventoryMeta_OnFullInventory() { _playerView->ShowMaxBar(); }
    void ShowWhetherHandsAreFull();
    void EmptyHandsInto(WaterMachine& cooler);

    engine::Ref<engine::Joystick> _dynamicJoystick;
    engine::Ref<Shimrea::PlayerMetaConfig> _playerMetaConfig;
    engine::Ref<engine::Object> _rotateTransform;
    float _speedUp = 1;                        ///< The share of the missing speed that she gains in each step.
    engine::Ref<engine::Object> _cameraStart;  ///< The opening shot, which ends with her first step.
    engine::Ref<PlayerAnimations> _playerAnimations;
    engine::Ref<SetupMetaPlayerSkin> _skinBottles;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<PlayerView> _playerView;
    std::optional<InventoryMeta> _inventoryMeta;
    std::optional<ProgressBarSystem> _progressBarSystem;
    std::optional<ProgressBarAdministrationSystem> _progressAdministrationBarSystem;  ///< From the first frame on.
    AnimationState _playerMetaState = AnimationState::Idle;
    AnimationState _currentIdleState = AnimationState::Idle;
    AnimationState _currentRunState = AnimationState::Run;
    PlayerMetaDirection _playerMetaDirection = PlayerMetaDirection::None;
    float _timeTutorial = 0;      ///< Since when she has walked without a break.
    float _timeTutorialMove = 0;  ///< When the player last did something.
    float _speedPlayer = 0;
};
