#pragma once

#include <optional>

#include "foundation/events/game_events.h"
#include "foundation/utils/health_system.h"
#include "player/animation/ass_grow.h"
#include "player/contact/obstacle_contract.h"

class BeamFall;
class CharacterRigBonesReference;
class CharacterSkinController;
class InventoryEat;
class PlayerAnimations;
class PlayerFx;
class PlayerSystem;
class SurfaceSlider;
class VibroPlayer;
class WorldCollectComponent;

namespace engine {
class Rigidbody;
}

struct FinishMoveArgs {
    float PercentSlow = 0;  ///< The share of the finish speed that the finish run starts with.
};

struct JumpEventArgs {
    engine::Ref<engine::Object> Destination;
    engine::Ref<engine::Object> HeightJump;  ///< Marks the height at mid-jump.
    float ForceJump = 0;                     ///< The speed over the ground.
    JumpView JumpViewPlayer = JumpView::Usual;
};

struct SneakEventArgs {
    float SpeedForward = 0;
    float SpeedSide = 0;
    InfoSneak InfSneak;
};

struct EnemyEventArgs {
    engine::Vec3 PunchDirection;
    ::TypeFightAss TypeFightAss = ::TypeFightAss::None;
    bool IsDead = false;
    float TimeDuration = 0;  ///< Seconds before the knock-down.
    bool IsFinish = false;
};

struct WallEventArgs {
    engine::Vec3 PositionEnd;
    bool IsDamage = false;
};

/// The runner girl. Her health is her body size and her weight. She turns each contact with a level object into
/// events, on which her state machine acts at once.
class PlayerHandler : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerHandler>& fields);
    /// `healths` is (maximum, minimum). Without a spawn point she stands at the origin.
    static engine::Ref<PlayerHandler> CreatePlayer(engine::Vec2 healths, engine::Ref<PlayerSystem> playerSystem,
                                                   const engine::Ref<engine::Object>& spawnPoint);

    ::HealthSystem& HealthSystem() { return _healthSystem; }
    float GetWeight() const { return _healthSystem.GetHealth(); }
    bool IsFinish() const { return _isFinish; }

    /// The part of her that turns.
    engine::Object& RootPlayer() const { return *_rootPlayer; }
    CharacterRigBonesReference& RigBones() const { return *_rigBones; }
    ::BeamFall& BeamFall() const { return *_beamFall; }
    PlayerAnimations& ToPlayerAnimations() const { return *_playerAnimations; }
    CharacterSkinController& ToSkinController() const { return *_skinController; }
    engine::Collider& GetCollider() const { return *_collider; }
    /// What counts as ground.
    engine::LayerMask GetLayerMask() const { return _layerMask; }
    engine::Rigidbody& GetRigitbody() const { return *_rigidbody; }
    SurfaceSlider& GetSurfaceSlider() const { return *_surfaceSlider; }

    /// Shrinks her. Damage alone never kills.
    void DamagePlayer(int damage);
    /// Throws her back, as a wall does that she is too light for.
    void PunchPlayer(engine::Vec3 punchDirection);
    /// She has crossed the start of the finish run.
    void AlternativeFinish(float percentSlow);
    /// The finish run that she is owed, once: she may have crossed its start in a state that couldn't begin it.
    std::optional<FinishMoveArgs> TakePendingFinishRun() { return std::exchange(_pendingFinishRun, {}); }

    /// A vertical wall narrows the lane to (left, right) with true, and gives it back with false.
    engine::Event<bool, engine::Vec2> OnClampVerticalWell;
    engine::Event<const ObstaclePosition&> OnMovePosition;
    engine::Event<const ObstaclePosition&> OnJumpPosition;
    engine::Event<engine::Vec3> OnFanActive;
    engine::Event<FinishMoveArgs> OnAlternativeFinish;
    engine::Event<> OnNotSneakPlayer;
    engine::Event<const SneakEventArgs&> OnSneakPlayer;
    engine::Event<const JumpEventArgs&> OnJumpPlayer;
    engine::Event<> OnDeadPlayer;  ///< At her first death only.
    engine::Event<> OnWin;
    engine::Event<const EnemyEventArgs&> OnPunch;
    engine::Event<const EnemyEventArgs&> OnPunchAss;
    engine::Event<const WallEventArgs&> OnPunchWall;
    engine::Event<int> OnHealthChange;  ///< With the signed amount of a pickup.
    engine::Event<> OnPraisePlayer;

    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void CollisionEntered(const engine::Collision& collision) override;
    void CollisionExited(const engine::Collision& collision) override;

private:
    void Setup(const ::HealthSystem& healthSystem, engine::Ref<PlayerSystem> playerSystem);
    void PhysicsStep() override;
    void LateUpdate() override;

    // These say whether the handling of the contact goes on.
    bool MeetObstacle(const engine::Ref<IObstacle>& obstacle, engine::Collider& collider);
    bool MeetEnemy(IEnemy& enemy);
    bool MeetPositiveObstacle(IPositiveObstacle& obstacle);

    void SneakObstacle(float speedForward, float speedSide, const InfoSneak& info);
    void JumpAcrossObstacle(const engine::Ref<engine::Object>& destination, const engine::Ref<engine::Object>& height,
                            float force, JumpView view);
    void ToNotSneak() { OnNotSneakPlayer(); }
    void ForgetVanishedObstacle();

    int WholeWeight() const { return engine::TruncateToInt(GetWeight()); }
    void HealthUpate(int amount);
    void HealthChanged();
    void Died();
    void FinishBonusAssTap(int health, int praise);
    void ShowCollectHint(ActiveObject collectable);
    void HideCollectHint();

    engine::Ref<CharacterSkinController> _skinController;
    engine::Ref<engine::Object> _rootPlayer;
    engine::Ref<SurfaceSlider> _surfaceSlider;
    engine::LayerMask _layerMask;
    engine::Ref<PlayerAnimations> _playerAnimations;
    engine::Ref<CharacterRigBonesReference> _rigBones;
    engine::Ref<WorldCollectComponent> _collectComponent;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<PlayerFx> _playerFx;
    engine::Ref<InventoryEat> _inventoryEat;
    engine::Ref<AssGrow2> _assGrow;
    engine::Ref<::BeamFall> _beamFall;
    engine::Ref<VibroPlayer> _vibroPlayer;
    engine::Ref<PlayerSystem> _playerSystem;

    ::HealthSystem _healthSystem{0, 0, 0};
    StateAssGrow _stateAssGrow = StateAssGrow::None;
    engine::Ref<IObstacle> _lastObstacle;
    engine::Ref<engine::Collider> _lastObstacleCollider;
    std::optional<FinishMoveArgs> _pendingFinishRun;
    bool _isFinish = false;
    bool _isDead = false;
};
