#include "player/input/touch_input.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "foundation/utils/utils_class.h"
#include "player/contact/player_handler.h"
#include "player/skins/character_skin_controller.h"

using namespace engine;
using ShimraManager::GameManager;
using Shimrea::Utils::UtilsClass;

namespace {
/// Ahead of the girl, whose states poll the drag in the same physics step.
constexpr int EXECUTION_ORDER = -1;

const Shimrea::PlayerSettings& Tuning() {
    return *GameManager::Instance()->PlayerSettings();
}
}  // namespace

void TouchInput::Describe(Fields<TouchInput>& fields) {
    fields.Order(EXECUTION_ORDER)
        .Add("_touchSettings", &TouchInput::_touchSettings)
        .Add("_durationSwipe", &TouchInput::_durationSwipe);
}

void TouchInput::BeforeFirstFrame() {
    _touchSettings->SetIsMovePlayer(true);
}

void TouchInput::PhysicsStep() {
    if (_dragToSteer == 0) {
        _touchOffset = {};
        return;
    }
    // The step takes its share at the finger's pace, and the rest of what is owed once the finger has stopped.
    const float pace = _dragSpeed * Time::STEP;
    const float share = std::abs(pace) < std::abs(_dragToSteer) ? pace : _dragToSteer;
    _dragToSteer -= share;
    const float limit = Tuning().MaxSpeedSide();
    _touchOffset = {Clamp(share, -limit, limit), 0, 0};
}

void TouchInput::Update() {
    const bool isHidden = !_touchSettings->IsMovePlayer() || UtilsClass::IsPointerOverUI();
    if (isHidden || !_playerHandler || !_playerHandler->ToSkinController().IsSkinFullyLoaded() || !Camera::Main()) {
        _isSeen = false;
        return;
    }
    UpdateDrag(Pointer::Position());
    UpdateFlick(Pointer::Position());
    _isSeen = true;
}

void TouchInput::UpdateDrag(Vec2 pointer) {
    const bool wasTouch = std::exchange(_isTouch, Pointer::IsDown());
    // A drag begins where the finger is first seen. The finger that starts the run went down on the start screen, and
    // one that strays over the HUD comes back elsewhere: what it did out of sight steers nothing.
    if (Pointer::WentDown() || (_isTouch && (!wasTouch || !_isSeen))) {
        if (Pointer::WentDown() || !wasTouch) DropDrag();
        _startMousePos = _lastPosition = _lastPositionSwipe = pointer;
    } else if (_isTouch) {
        const Vec2 movement = pointer - std::exchange(_lastPosition, pointer);
        _delta = pointer - _startMousePos;
        _direction = {Normalized(movement).x, 0, 1};
        _dragToSteer += movement.x;
        _dragSpeed = Time::Delta() > 0 ? _dragToSteer / Time::Delta() : 0;
    } else {
        _delta = {};
        _direction = {};
        DropDrag();
    }
    if (!_touchSettings->IsHoldDown()) _direction = FORWARD;
}

void TouchInput::DropDrag() {
    _dragToSteer = _dragSpeed = 0;
    _touchOffset = {};
}

void TouchInput::UpdateFlick(Vec2 pointer) {
    if (!_isTouch || Time::Now() - _timeSwipe < _durationSwipe) return;
    if (std::exchange(_isSwipe, false)) _lastPositionSwipe = pointer;

    // Judged by the finger's speed rather than by how far it got in one frame, which depends on the frame rate.
    const float sideways = (pointer - std::exchange(_lastPositionSwipe, pointer)).x;
    if (Time::Delta() <= 0 || std::abs(sideways) / Time::Delta() <= Tuning().DeadZoneSwipeSpeed()) return;
    SwipeEnd(sideways > 0 ? 1.0f : -1.0f);
    _isSwipe = true;
    _timeSwipe = Time::Now();
}
