#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "foundation/ui/data_provider.h"
#include "player/animation/animation_names.h"

// How level objects act on the girl. A component that implements one of these interfaces sits on the same object as
// the collider that touches her.

class PlayerHandler;

namespace engine {
class Animator;
}
namespace Shimrea {
class ObstacleDroneSettings;
}

NAMED_ENUM(TypeObstaclePositiv, Beam, Jump, JumpFinish, JumpFan, JumpBeams, JumpSlide, Drone, Trolley, SwimPush, Swim,
           SurfCurve);
NAMED_ENUM(JumpView, Usual, Jump, Hole, HoleStack);
NAMED_ENUM(TypeFightAss, None, Left, Right, Well);
NAMED_ENUM(EatType, None, Broccole = 2, BroccoleBig, Burger, BurgerBig, Virus = 11, Weight_1, Dumbbell_1 = 14,
           VirusBig = 16);

/// A ride or a curve jump.
struct ObstaclePosition {
    engine::Vec3 StartPosition;
    engine::Vec3 EndPosition;
    std::vector<engine::Ref<engine::Object>> MultiplyEnd;  ///< Chained landing points.
    float Duration = 0;
    TypeObstaclePositiv TypeObstacle = TypeObstaclePositiv::Beam;
    engine::Ref<engine::Collider> ColliderObstacle;
    int Damage = 0;
    int MoreThenPlayerHealth = 0;  ///< The object acts only on a girl whose health is below this.
    bool isRotate = false;
    bool isVibro = false;
    DataProvider dataProvider;  ///< Of a drone ride: the drone, as a `Ref<IDrone>`.
};

struct InfoWall {
    engine::Vec3 PositionEnd;  ///< Where the girl ends up behind the wall.
    bool IsDamage = false;
};

struct EnemyFightByPlayer {
    engine::Vec3 DirectionPlayer;
    bool IsDeath = false;
    ::TypeFightAss TypeFightAss = ::TypeFightAss::None;
    float TimeDuration = 0;  ///< Seconds before the knock-down.
    bool IsFinish = false;
};

struct InfoSneak {
    static void Describe(engine::Fields<InfoSneak>& fields) {
        fields.Add("AnimationState", &InfoSneak::AnimationState)
            .Add("AnimationParametrs", &InfoSneak::AnimationParametrs)
            .Add("SpeedAnimation", &InfoSneak::SpeedAnimation);
    }

    ::AnimationState AnimationState = ::AnimationState::Idle;  ///< The trigger to play; `None` for none.
    ::AnimationParametrs AnimationParametrs = ::AnimationParametrs::AnimSpeed;
    float SpeedAnimation = 0;  ///< Not zero on a treadmill, which drives the parameter.
};

class IObstacle {
public:
    virtual ~IObstacle() = default;
    /// Read right after the impact on entry: true knocks the girl down to die.
    virtual bool IsDeath() const = 0;
    /// On entry, and again after every change of her health while this is the last obstacle she entered.
    virtual void Impact(int weight, PlayerHandler& player) = 0;
    /// The contact has ended.
    virtual void Deactivation() = 0;
};

class IWall {
public:
    virtual ~IWall() = default;
    virtual InfoWall Impact(PlayerHandler& player) = 0;
};

class IEnemy {
public:
    virtual ~IEnemy() = default;
    /// Nothing means no fight, and ends the handling of this contact.
    virtual std::optional<EnemyFightByPlayer> Impact(PlayerHandler& playerHandler) = 0;
};

class IPositiveObstacle {
public:
    virtual ~IPositiveObstacle() = default;
    virtual ObstaclePosition GetPositionWay(PlayerHandler& player) = 0;
};

/// What the girl needs of the drone that she rides.
class IDrone {
public:
    virtual ~IDrone() = default;
    /// The model, which she takes along in her hand and gives back to its parent.
    virtual engine::Ref<engine::Object> DroneRig() const = 0;
    virtual engine::Ref<Shimrea::ObstacleDroneSettings> Settings() const = 0;
    virtual engine::Ref<engine::Animator> DroneAnimator() const = 0;
};

class IJumping {
public:
    using JumpFunc = std::function<void(const engine::Ref<engine::Object>& destination,
                                        const engine::Ref<engine::Object>& height, float force, JumpView view)>;

    virtual ~IJumping() = default;
    /// Read on a solid collision: false means that the girl trips and dies.
    virtual bool IsJump() const = 0;
    /// Calls `jumpFunc` if it lets her jump.
    virtual void Jump(const JumpFunc& jumpFunc, int weight) = 0;
};

class ISneak {
public:
    using SneakFunc = std::function<void(float speedForward, float speedSide, const InfoSneak& info)>;

    virtual ~ISneak() = default;
    virtual void Sneak(const SneakFunc& skeakFunc) = 0;
};

/// A pickup.
class ISubjects {
public:
    virtual ~ISubjects() = default;
    /// The signed change of her health. Asked once, on entry.
    virtual int TakeSubject() = 0;
    virtual ::EatType EatType() const = 0;
};

class IFinish {
public:
    virtual ~IFinish() = default;
    virtual void OnFinishGame() = 0;
};
