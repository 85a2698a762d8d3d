/*
 * Places the walls on the finish floor and plays their impact. The walls are rebuilt from the
 * current layout at the start and after each upgrade of push force or walls. A wall answers the
 * first ragdoll limb that hits it with an effect, a shake and a notification.
 */
#include "runner/finish/finish_walls.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/particles.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_assets.h"
#include "foundation/utils/tutorial_state.h"
#include "foundation/utils/utils_class.h"
#include "runner/finish/finish_layout.h"

using namespace engine;

namespace {
constexpr float SHAKE_INTENSITY = 0.1f;
constexpr float SHAKE_SECONDS = 0.1f;
}  // namespace

// Also serves FinishEnemy for a landing on the floor, which passes its own rotation.
void PlayHitWall(Vec3 position, const Quat& rotation) {
    Instantiate(GameAssets::Instance()->HitWall, {{}, position, rotation})->Play();
}

void BarrierFinish::Describe(Fields<BarrierFinish>& fields) {
    fields.Add("_vibrationConfigComplete", &BarrierFinish::_vibrationConfigComplete);
}

void BarrierFinish::NotificationActive() {
    GameEvents::OnNotification();
}

void BarrierFinish::CollisionEntered(const Collision& collision) {
    // Only the limbs of a ragdoll have joints.
    if (_isActive || !collision.other || !collision.other->Get<Joint>()) return;
    // A ragdoll strikes with many limbs, so the flag lets a wall react just once.
    _isActive = true;
    PlayHitWall(collision.other->Owner().Position());
    if (_vibrationConfigComplete) _vibrationConfigComplete->Vibrate();
    Shimrea::Utils::UtilsClass::ShakeCamera(SHAKE_INTENSITY, SHAKE_SECONDS);
    NotificationActive();
}

void BarriersAddedFinish::Describe(Fields<BarriersAddedFinish>& fields) {
    fields.Add("_pfBarrier", &BarriersAddedFinish::_pfBarrier)
        .Add("_pfBarrierFake", &BarriersAddedFinish::_pfBarrierFake)
        .Add("_offsetPoint", &BarriersAddedFinish::_offsetPoint);
}

void BarriersAddedFinish::BeforeFirstFrame() {
    Saves::LevelUpgradePushForce.OnChanged().Add(this, &BarriersAddedFinish::UpdateWallFinish);
    Saves::LevelUpgradeWalls.OnChanged().Add(this, &BarriersAddedFinish::UpdateWallFinish);
    UpdateWallFinish();
}

void BarriersAddedFinish::UpdateWallFinish(int) {
    // The exchange empties the list before the new walls go in, which the choice of prefab below
    // depends on. A wall that is already gone is skipped.
    for (const Ref<BarrierFinish>& wall : std::exchange(_wellLists, {})) {
        if (wall) wall->Owner().Destroy();
    }
    // Placing any wall also sets WellFinish, which FinishEnemy::JumpComplete checks before it
    // moves the tutorial on.
    for (const int tile : FinishLayout::Current().WallTiles()) {
        // Only z grows with the tile: an offset of (0, 1, 4.5) puts the wall of tile 3 at (0, 1,
        // 13.5) from the owner.
        const Vec3 position = Owner().Position() + _offsetPoint * Vec3(1, 1, tile);
        // Tiles come nearest first, so the empty list marks the nearest wall, which gets
        // _pfBarrier; the others get _pfBarrierFake.
        _wellLists.push_back(
            Instantiate(_wellLists.empty() ? _pfBarrier : _pfBarrierFake, {Owner(), position, Quat{}}));
        *TutorialStateStatic::WellFinish = true;
    }
}
