/*
 * Picks the girl's jump by her weight and hands its landing, height marker, speed and view to the
 * caller's callback, which does the rest. Up to and including _breakingMin she gets the proper
 * jump. Above it she gets a shorter one, none at all, or one that leaves her stuck.
 */
#include "runner/obstacles/rides/jump_obstacles.h"

using namespace engine;

void StraightJump::Describe(Fields<StraightJump>& fields) {
    fields.Add("_destinationJump", &StraightJump::_destinationJump)
        .Add("_hightJump", &StraightJump::_hightJump)
        .Add("_forceJump", &StraightJump::_forceJump)
        .Add("_breakingMin", &StraightJump::_breakingMin)
        .Add("IsJump", &StraightJump::_isJump);
}

void JumpObstacle::Describe(Fields<JumpObstacle>& fields) {
    fields.Base<StraightJump>()
        .Add("_destinationJumpFall", &JumpObstacle::_destinationJumpFall)
        .Add("_hightJumpFall", &JumpObstacle::_hightJumpFall)
        .Add("_forceJumpFall", &JumpObstacle::_forceJumpFall);
}

void JumpObstacle::Jump(const JumpFunc& jumpFunc, int weight) {
    // Set before the callback runs, so IsJump() already answers true if it is asked from there.
    _isJump = true;
    if (IsLightEnough(weight)) return JumpProperly(jumpFunc, JumpView::Jump);
    jumpFunc(_destinationJumpFall, _hightJumpFall, _forceJumpFall, JumpView::Jump);
}

void LandJumpObstacle::Jump(const JumpFunc& jumpFunc, int weight) {
    // Here the flag can also return to false: with a _breakingMin of 4, a weight of 4 jumps, while
    // 5 leaves jumpFunc uncalled.
    _isJump = IsLightEnough(weight);
    if (_isJump) JumpProperly(jumpFunc, JumpView::Usual);
}

void HoleJumpObstacle::Describe(Fields<HoleJumpObstacle>& fields) {
    fields.Base<StraightJump>()
        .Add("_colliderVar2", &HoleJumpObstacle::_colliderVar2)
        .Add("_deadZone", &HoleJumpObstacle::_deadZone)
        .Add("_destinationJumpStack", &HoleJumpObstacle::_destinationJumpStack)
        .Add("_hightJumpStack", &HoleJumpObstacle::_hightJumpStack);
}

void HoleJumpObstacle::Jump(const JumpFunc& jumpFunc, int weight) {
    // Both go off whatever her weight, because a heavy girl is sent into the hole too.
    _colliderVar2->SetActive(false);
    _deadZone->SetActive(false);
    _isJump = true;
    if (IsLightEnough(weight)) return JumpProperly(jumpFunc, JumpView::Hole);
    jumpFunc(_destinationJumpStack, _hightJumpStack, _forceJump, JumpView::HoleStack);
}
