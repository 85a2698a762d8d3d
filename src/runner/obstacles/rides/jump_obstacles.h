#pragma once

#include "player/contact/obstacle_contract.h"

/// A straight jump that only a light girl makes properly.
class StraightJump : public engine::Component, public IJumping {
public:
    static void Describe(engine::Fields<StraightJump>& fields);

    bool IsJump() const final { return _isJump; }
    /// The greatest weight that makes the jump.
    int BreakingMin() const { return _breakingMin; }

protected:
    bool IsLightEnough(int weight) const { return weight <= _breakingMin; }
    void JumpProperly(const JumpFunc& jumpFunc, JumpView view) const {
        jumpFunc(_destinationJump, _hightJump, _forceJump, view);
    }

    float _forceJump = 0;  ///< Her speed over the ground.
    bool _isJump = false;

private:
    engine::Ref<engine::Object> _destinationJump;
    engine::Ref<engine::Object> _hightJump;  ///< Marks her height halfway.
    int _breakingMin = 4;
};

/// A gap, which a heavy girl jumps short of.
class JumpObstacle final : public StraightJump {
public:
    static void Describe(engine::Fields<JumpObstacle>& fields);
    void Jump(const JumpFunc& jumpFunc, int weight) override;

private:
    engine::Ref<engine::Object> _destinationJumpFall;
    engine::Ref<engine::Object> _hightJumpFall;
    float _forceJumpFall = 0;
};

/// A hurdle. A heavy girl doesn't take off, and trips over the solid collider on this object.
class LandJumpObstacle final : public StraightJump {
public:
    void Jump(const JumpFunc& jumpFunc, int weight) override;
};

/// A hole to dive through, in which a heavy girl gets stuck.
class HoleJumpObstacle final : public StraightJump {
public:
    static void Describe(engine::Fields<HoleJumpObstacle>& fields);
    void Jump(const JumpFunc& jumpFunc, int weight) override;

private:
    // What would stop a girl who has not jumped.
    engine::Ref<engine::Object> _colliderVar2;
    engine::Ref<engine::Object> _deadZone;

    engine::Ref<engine::Object> _destinationJumpStack;
    engine::Ref<engine::Object> _hightJumpStack;
};
