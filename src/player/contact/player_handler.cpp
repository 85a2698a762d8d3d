/*
 * Turns the girl's physics contacts into health changes and events that her states can react to.
 * TriggerEntered asks the touched object for each contract interface in turn, and the Meet methods
 * raise the matching event or end the handling. Health goes through the health system, whose
 * HealthChanged callback hits the last obstacle again and resizes her body. CreatePlayer runs
 * Setup right after instantiating, because the physics and late updates use the player system
 * unchecked. Once _isFinish is set, an obstacle's IsDeath no longer knocks her down.
 */
#include "player/contact/player_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "foundation/startup/game_assets.h"
#include "player/animation/player_animations.h"
#include "player/animation/player_fx.h"
#include "player/movement/surface_slider.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/character_skin_controller.h"
#include "player/states/beam_fall.h"
#include "player/states/player_system.h"
#include "screens/hud/world_collect_component.h"
#include "sdk/analytics/inventory_eat.h"

using namespace engine;

namespace {

/// An enemy's punch lands this long after the contact.
constexpr float ENEMY_PUNCH_DELAY = 0.2f;
/// A finish tap that would pass her maximum lifts it to this, whatever the sum.
constexpr float FINISH_MAX_HEALTH = 37;

// Relies on the order of the enumerators: Jump, JumpFinish, JumpFan, JumpBeams and JumpSlide
// count, while Beam before them and Drone after them are rides. A type inserted in between becomes
// a jump.
bool IsCurveJump(TypeObstaclePositiv type) {
    return type >= TypeObstaclePositiv::Jump && type <= TypeObstaclePositiv::JumpSlide;
}

}  // namespace

void PlayerHandler::Describe(Fields<PlayerHandler>& fields) {
    fields.Add("_skinController", &PlayerHandler::_skinController)
        .Add("_rootPlayer", &PlayerHandler::_rootPlayer)
        .Add("_surfaceSlider", &PlayerHandler::_surfaceSlider)
        .Add("_layerMask", &PlayerHandler::_layerMask)
        .Add("_playerAnimations", &PlayerHandler::_playerAnimations)
        .Add("_rigBones", &PlayerHandler::_rigBones)
        .Add("_collectComponent", &PlayerHandler::_collectComponent);
}

Ref<PlayerHandler> PlayerHandler::CreatePlayer(Vec2 healths, Ref<PlayerSystem> playerSystem,
                                               const Ref<Object>& spawnPoint) {
    // Without a spawn point she starts at the origin.
    const Vec3 position = spawnPoint ? spawnPoint->Position() : Vec3{};
    Ref<PlayerHandler> player = Instantiate(GameAssets::Instance()->PrefabPlayer, {{}, position, Quat{}});
    // Health starts as whole numbers, so 12.9 becomes 12.
    player->Setup({std::trunc(healths.x), std::trunc(healths.y), 0}, std::move(playerSystem));
    return player;
}

void PlayerHandler::Setup(const ::HealthSystem& healthSystem, Ref<PlayerSystem> playerSystem) {
    _healthSystem = healthSystem;
    _playerSystem = std::move(playerSystem);
    _collider = GetInChildren<CapsuleCollider>();
    _rigidbody = Get<Rigidbody>();
    _inventoryEat = Get<InventoryEat>();
    _assGrow = GetInChildren<AssGrow2>();
    _beamFall = GetInChildren<::BeamFall>();
    _playerFx = Get<PlayerFx>();
    _vibroPlayer = Get<VibroPlayer>();

    // The handlers go on the member, after the assignment, and not on the system passed in.
    _healthSystem.OnHealthChanged.Add(this, &PlayerHandler::HealthChanged);
    _healthSystem.OnDead.Add(this, &PlayerHandler::Died);
    GameEvents::OnFinishBonusAssTap.Add(this, &PlayerHandler::FinishBonusAssTap);
    GameEvents::OnGameCollectShow.Add(this, &PlayerHandler::ShowCollectHint);
    GameEvents::OnGameCollectHide.Add(this, &PlayerHandler::HideCollectHint);
}

void PlayerHandler::PhysicsStep() {
    // Runs before the states, so that a health change they cause can't reach an obstacle that has
    // been switched off.
    ForgetVanishedObstacle();
    _playerSystem->LogicUpdate();
}

void PlayerHandler::LateUpdate() {
    _playerSystem->LogicLateUpdate();
}

// One object may implement several interfaces, so the order matters. Food comes first, and the
// obstacle, the ride and the jump then judge her by the new health. A false from a Meet method
// skips everything after it, including a finish on the same object.
void PlayerHandler::TriggerEntered(Collider& other) {
    const Object& object = other.Owner();
    if (const auto subject = object.Get<ISubjects>()) {
        HealthUpate(subject->TakeSubject());
        _inventoryEat->AddToInventoryEat(*subject);
    }
    if (const auto obstacle = object.Get<IObstacle>(); obstacle && !MeetObstacle(obstacle, other)) return;
    if (const auto wall = object.Get<IWall>()) {
        const InfoWall info = wall->Impact(*this);
        OnPunchWall({info.PositionEnd, info.IsDamage});
    }
    if (const auto enemy = object.Get<IEnemy>(); enemy && !MeetEnemy(*enemy)) return;
    if (const auto positive = object.Get<IPositiveObstacle>(); positive && !MeetPositiveObstacle(*positive)) return;
    if (const auto zone = object.Get<ISneak>()) zone->Sneak(std::bind_front(&PlayerHandler::SneakObstacle, this));
    if (const auto jump = object.Get<IJumping>()) {
        jump->Jump(std::bind_front(&PlayerHandler::JumpAcrossObstacle, this), WholeWeight());
    }
    if (const auto finish = object.Get<IFinish>()) {
        finish->OnFinishGame();
        _isFinish = true;
        // A slowed run left by AlternativeFinish is dropped before the finish logic starts.
        _pendingFinishRun.reset();
        _playerSystem->FinishLogic();
    }
}

void PlayerHandler::TriggerExited(Collider& other) {
    if (const auto obstacle = other.Get<IObstacle>()) {
        // Forgotten before the call, so that a health change raised inside Deactivation wouldn't
        // hit her with the obstacle she has just left.
        _lastObstacle = nullptr;
        obstacle->Deactivation();
    }
    if (other.Get<ISneak>()) ToNotSneak();
}

void PlayerHandler::CollisionEntered(const Collision& collision) {
    const auto jump = collision.other ? collision.other->Get<IJumping>() : nullptr;
    // Only a jump object that refuses the jump is fatal. Other collisions pass without effect.
    if (!jump || jump->IsJump()) return;
    _healthSystem.OnCriticalDamage();
    // Played after the damage, so that StepFall replaces a trigger that the death handling may
    // have set.
    _playerAnimations->PlayAnimation(AnimationState::StepFall);
}

void PlayerHandler::CollisionExited(const Collision& collision) {
    // Clears whatever motion the contact with the enemy left her with.
    if (collision.other && collision.other->Get<IEnemy>()) _rigidbody->SetVelocity({});
}

bool PlayerHandler::MeetObstacle(const Ref<IObstacle>& obstacle, Collider& collider) {
    // Remembered before Impact, so an Impact that changes her health is called again from inside,
    // through HealthChanged. Obstacles have to cope with that. IsDeath is read only afterwards,
    // when Impact has had the chance to decide it.
    _lastObstacle = obstacle;
    _lastObstacleCollider = collider;
    obstacle->Impact(WholeWeight(), *this);
    if (!obstacle->IsDeath() || _isFinish) return true;
    OnPunch({.PunchDirection = FORWARD, .IsDead = true});
    return false;
}

bool PlayerHandler::MeetEnemy(IEnemy& enemy) {
    const std::optional<EnemyFightByPlayer> fight = enemy.Impact(*this);
    if (!fight) return false;
    // A hit with a side carries no delay, while a plain punch waits ENEMY_PUNCH_DELAY.
    if (fight->TypeFightAss != TypeFightAss::None) {
        OnPunchAss({fight->DirectionPlayer, fight->TypeFightAss, fight->IsDeath, 0, _isFinish});
    } else {
        OnPunch({fight->DirectionPlayer, TypeFightAss::None, fight->IsDeath, ENEMY_PUNCH_DELAY, _isFinish});
    }
    return true;
}

bool PlayerHandler::MeetPositiveObstacle(IPositiveObstacle& obstacle) {
    const ObstaclePosition way = obstacle.GetPositionWay(*this);
    // The limit itself is excluded: with a limit of 10, a health of 9 takes the ride and 10 does
    // not.
    if (GetWeight() >= static_cast<float>(way.MoreThenPlayerHealth)) return false;
    (IsCurveJump(way.TypeObstacle) ? OnJumpPosition : OnMovePosition)(way);
    return true;
}

void PlayerHandler::SneakObstacle(float speedForward, float speedSide, const InfoSneak& info) {
    OnSneakPlayer({speedForward, speedSide, info});
}

void PlayerHandler::JumpAcrossObstacle(const Ref<Object>& destination, const Ref<Object>& height, float force,
                                       JumpView view) {
    OnJumpPlayer({destination, height, force, view});
}

void PlayerHandler::ForgetVanishedObstacle() {
    // A collider that is switched off sends no exit, and its obstacle must not hit her from afar when she shrinks.
    if (!_lastObstacleCollider || !_lastObstacleCollider->IsActiveAndEnabled()) _lastObstacle = nullptr;
}

void PlayerHandler::DamagePlayer(int damage) {
    // The direction is set before the damage, because HealthChanged hands it on to the resize.
    // Damage dealt directly through here doesn't raise OnHealthChange, so it leaves a praise
    // streak alone.
    _stateAssGrow = StateAssGrow::Down;
    _healthSystem.Damage(static_cast<float>(damage));
}

void PlayerHandler::PunchPlayer(Vec3 punchDirection) {
    OnPunch({.PunchDirection = punchDirection, .TypeFightAss = TypeFightAss::Well});
}

void PlayerHandler::AlternativeFinish(float percentSlow) {
    _isFinish = true;
    // Stored before the event is raised, so that handlers already find the pending run.
    _pendingFinishRun = FinishMoveArgs{percentSlow};
    OnAlternativeFinish({percentSlow});
}

// An amount of -3 becomes damage of 3, and zero counts as a heal. Listeners get the signed amount
// as requested, after the health system has dealt with it.
void PlayerHandler::HealthUpate(int amount) {
    if (amount < 0) {
        DamagePlayer(-amount);
    } else {
        _stateAssGrow = StateAssGrow::Up;
        _healthSystem.Heal(static_cast<float>(amount));
    }
    OnHealthChange(amount);
}

void PlayerHandler::HealthChanged() {
    // Health can also change between physics steps, so the check is repeated here.
    ForgetVanishedObstacle();
    if (_lastObstacle) _lastObstacle->Impact(WholeWeight(), *this);
    // Switch returns early without a rig, so the size is recorded separately for those who read
    // AssSize.
    _assGrow->SetAssSize(GetWeight());
    _assGrow->Switch(GetWeight(), _stateAssGrow);
}

void PlayerHandler::Died() {
    // The flag is set and tested in one step, so a second death report raises nothing.
    if (std::exchange(_isDead, true)) return;
    OnDeadPlayer();
    Log::Info("Dead");
}

void PlayerHandler::FinishBonusAssTap(int health, int praise) {
    // Comes before Heal, whose resize would otherwise still ease along the old curve.
    _assGrow->ReplaceFinishCurveGrow();
    const auto gain = static_cast<float>(health);
    // With a maximum of 30, a health of 28 and a gain of 4, the sum of 32 lifts the maximum to 37.
    // This has to precede Heal to make room for the gain.
    if (GetWeight() + gain > _healthSystem.GetMaxHealth()) _healthSystem.SeetMax(FINISH_MAX_HEALTH);
    if (praise == 1) OnPraisePlayer();
    _healthSystem.Heal(gain);
    // Read after the heal, so the burst matches her new size.
    _playerFx->ResizeButtFX(WholeWeight());
    _playerFx->PlayFX();
    _vibroPlayer->PlayVibrationFinish();
}

void PlayerHandler::ShowCollectHint(ActiveObject collectable) {
    // The hint is filled in before it is switched on, so it doesn't appear with its earlier
    // content.
    _collectComponent->Handle(collectable);
    _collectComponent->Owner().SetActive(true);
}

void PlayerHandler::HideCollectHint() {
    _collectComponent->Owner().SetActive(false);
}
