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

void TouchInput::Describe(Fields<TouchInput>& fields) {
    fields.Add("_touchSettings", &TouchInput::_touchSettings).Add("_durationSwipe", &TouchInput::_durationSwipe);
}

void TouchInput::BeforeFirstFrame() {
    _touchSettings->SetIsMovePlayer(true);
}

void TouchInput::Update() {
    if (!_touchSettings->IsMovePlayer() || UtilsClass::IsPointerOverUI()) return;
    if (!_playerHandler || !_playerHandler->ToSkinController().IsSkinFullyLoaded() || !Camera::Main()) return;
    UpdateDrag(Pointer::Position());
    UpdateFlick(Pointer::Position());
}

void TouchInput::UpdateDrag(Vec2 pointer) {
    const bool wasTouch = std::exchange(_isTouch, Pointer::IsDown());
    // The finger that starts the run went down on the start screen, unseen. Its drag begins here, not at a corner.
    if (Pointer::WentDown() || (_isTouch && !wasTouch)) {
        _startMousePos = _lastPosition = _lastPositionSwipe = pointer;
    } else if (_isTouch) {
        const Vec2 movement = pointer - std::exchange(_lastPosition, pointer);
        const float limit = GameManager::Instance()->PlayerSettings()->MaxSpeedSide();
        _delta = pointer - _startMousePos;
        _direction = {Normalized(movement).x, 0, 1};
        _touchOffset = {Clamp(movement.x, -limit, limit), 0, 0};
    } else {
        _delta = {};
        _direction = _touchOffset = {};
    }
    if (!_touchSettings->IsHoldDown()) _direction = FORWARD;
}

void TouchInput::UpdateFlick(Vec2 pointer) {
    if (!_isTouch || Time::Now() - _timeSwipe < _durationSwipe) return;
    if (std::exchange(_isSwipe, false)) _lastPositionSwipe = pointer;

    const float sideways = (pointer - std::exchange(_lastPositionSwipe, pointer)).x;
    if (std::abs(sideways) <= GameManager::Instance()->PlayerSettings()->DeadZoneSwipe()) return;
    SwipeEnd(sideways > 0 ? 1.0f : -1.0f);
    _isSwipe = true;
    _timeSwipe = Time::Now();
}
