/*
 * Carries the camera from the finish line to the fighters and then calls for the battle. An
 * arena's finish line spaces the waypoints out before its first frame, and at the finish it starts
 * the controller's clock, switches it on and raises the finish event. The gym's controller starts
 * itself and raises a different event. Framing the winner is a separate, lasting update on the
 * virtual camera.
 */
#include "runner/battle/finish_camera.h"

#include "engine/camera/camera_steps.h"
#include "engine/camera/smooth_path.h"
#include "engine/camera/virtual_camera.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/function_updater.h"
#include "gym/battles/mini_game_events.h"

using namespace engine;

namespace {

/// The newer decorations are filmed from this height, in the path's own space, at both places of the battle.
constexpr float HEIGHT_IN_NEW_ARENAS = 7.49f;
constexpr std::size_t BATTLE_WAYPOINTS = 2;
/// The share of the way to the winner's framing that each frame covers.
constexpr float FRAMING_STEP = 0.1f;

void RaiseBattleWaypoints(SmoothPath& path) {
    const std::size_t count = path.Waypoints().size();
    // Of five waypoints this takes indices 3 and 4. The min keeps the unsigned subtraction from
    // wrapping round when the path has fewer than two.
    for (std::size_t index = count - std::min(count, BATTLE_WAYPOINTS); index < count; ++index) {
        const Vec3 waypoint = path.Waypoints()[index];
        path.SetWaypoint(index, {waypoint.x, HEIGHT_IN_NEW_ARENAS, waypoint.z});
    }
}

}  // namespace

void FinishCameraParamets::Describe(Fields<FinishCameraParamets>& fields) {
    fields.Add("Tint", &FinishCameraParamets::Tint)
        .Add("Pan", &FinishCameraParamets::Pan)
        .Add("ZoomScale", &FinishCameraParamets::ZoomScale);
}

void FinishCameraController::Describe(Fields<FinishCameraController>& fields) {
    fields.Add("_dollyCart", &FinishCameraController::_dollyCart)
        .Add("_path", &FinishCameraController::_path)
        .Add("_virtualCamera", &FinishCameraController::_virtualCamera)
        .Add("_speed", &FinishCameraController::_speed)
        .Add("_durationFight", &FinishCameraController::_durationFight)
        .Add("_isInit", &FinishCameraController::_isInit);
}

void FinishCameraController::Init() {
    _dollyCart->speed = _speed;
    _timeFight = Time::Now();
    if (Saves::GetNumberValueBossEnd() >= 1) RaiseBattleWaypoints(*_path);
}

void FinishCameraController::Frame(const FinishCameraParamets& framing) {
    // Captures by value, since the updater calls this after Frame has returned. A tilt going from
    // 0 to 5 reads 0.5, then 0.95, then 1.355, in ever smaller steps.
    const auto ease = [recomposer = _virtualCamera->Get<Recomposer>(), framing] {
        if (!recomposer) return true;
        recomposer->tilt = Lerp(recomposer->tilt, framing.Tint, FRAMING_STEP);
        recomposer->pan = Lerp(recomposer->pan, framing.Pan, FRAMING_STEP);
        recomposer->zoomScale = Lerp(recomposer->zoomScale, framing.ZoomScale, FRAMING_STEP);
        return false;
    };
    Shimrea::Utils::FunctionUpdater::Create(GetScene(), ease, "FinishCamera");
}

void FinishCameraController::BeforeFirstFrame() {
    if (_isInit) Init();
}

void FinishCameraController::Update() {
    if (_isCompleteMove || Time::Now() - _timeFight <= _durationFight) return;
    // Set before the event, so the battle is called for only once.
    _isCompleteMove = true;
    if (_isInit) {
        MiniGameEvents::OnFightShimreaGame();
    } else {
        GameEvents::OnFightShimreaGame();
    }
}

void FinishLineLogic::Describe(Fields<FinishLineLogic>& fields) {
    fields.Add("_finishCameraController", &FinishLineLogic::_finishCameraController)
        .Add("_path", &FinishLineLogic::_path)
        .Add("_pointWayCamera", &FinishLineLogic::_pointWayCamera);
}

void FinishLineLogic::OnFinishGame() {
    // Init has to come before activation: until it stamps the clock the start time is 0, and the
    // first Update could call for the battle at once.
    _finishCameraController->Init();
    _finishCameraController->Owner().SetActive(true);
    GameEvents::OnFinishGame();
}

void FinishLineLogic::BeforeFirstFrame() {
    float z = Owner().LocalPosition().z;
    for (std::size_t index = 0; index < _path->Waypoints().size(); ++index) {
        // Offsets add up: a line at 100 with offsets 5, 10 and 20 puts the waypoints at 105, 115
        // and 135. Fewer offsets than waypoints makes at() throw.
        z += _pointWayCamera.at(index);
        const Vec3 waypoint = _path->Waypoints()[index];
        _path->SetWaypoint(index, {waypoint.x, waypoint.y, z});
    }
}
