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
        // It weighs each share of the drag, so a lifted finger's drag is let go only once the last share has landed.
        if (!_isTouch) _delta = {};
        return;
    }
    // The step takes its share at the finger's pace, the rest of what is owed once the finger has stopped, and all of
    // it once the finger has lifted: she stops in this step, and the drag that came with the lift still takes her.
    const float pace = _isTouch ? _dragSpeed * Time::STEP : _dragToSteer;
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
    const bool wasTouch = std::exchange(_isTouch, Pointer::IsDown());
    // A drag begins where the finger is first seen. The finger that starts the run went down on the start screen, and
    // one that strays over the HUD comes back elsewhere: what it did out of sight steers nothing.
    const bool isFresh = Pointer::WentDown() || (_isTouch && (!wasTouch || !_isSeen));
    if (isFresh && (Pointer::WentDown() || !wasTouch)) DropDrag();
    // Held, or lifting, after a frame that saw it down: its path since then is known.
    const bool isFollowed = !isFresh && wasTouch && _isSeen;
    UpdateDrag(Pointer::Position(), isFresh, isFollowed);
    UpdateFlick(Pointer::Position(), isFresh, isFollowed);
    _isSeen = true;
}

void TouchInput::UpdateDrag(Vec2 pointer, bool isFresh, bool isFollowed) {
    if (isFresh) {
        _startMousePos = _lastPosition = pointer;
    } else if (isFollowed) {
        // What it moved as it lifted steers too, weighed as it was held.
        const Vec2 movement = pointer - std::exchange(_lastPosition, pointer);
        _delta = pointer - _startMousePos;
        _direction = _isTouch ? Vec3{Normalized(movement).x, 0, 1} : Vec3{};
        _dragToSteer += movement.x;
        _dragSpeed = Time::Delta() > 0 ? _dragToSteer / Time::Delta() : 0;
    } else if (!_isTouch) {
        _direction = {};
    }
    if (!_touchSettings->IsHoldDown()) _direction = FORWARD;
}

void TouchInput::DropDrag() {
    _dragToSteer = _dragSpeed = 0;
    _touchOffset = {};
    _delta = {};
}

void TouchInput::UpdateFlick(Vec2 pointer, bool isFresh, bool isFollowed) {
    if (isFresh) {
        // Sampling starts afresh with each press, also after a flick.
        _isSwipe = false;
        _trailSwipe.Clear();
        _trailSwipe.Add(Time::PreciseNow() - Time::Delta(), pointer.x);
        return;
    }
    if (!isFollowed || Time::Now() - _timeSwipe < _durationSwipe) return;
    if (std::exchange(_isSwipe, false)) _trailSwipe.Clear();

    // A flick is a finger fast enough, or one that went far enough between two frames far apart, which only a fast
    // one does. It often ends in the lift, so the finger's last place counts too; the trail starts again at the next
    // press.
    _trailSwipe.Add(Time::PreciseNow(), pointer.x);
    const float speed = _trailSwipe.LatestSpeed();
    const float travel = _trailSwipe.TravelOverTwoFrames();
    if (!_isTouch) _trailSwipe.Clear();
    const bool isFast = std::abs(speed) > Tuning().DeadZoneSwipeSpeed();
    if (!isFast && std::abs(travel) <= Tuning().DeadZoneSwipe()) return;
    SwipeEnd((isFast ? speed : travel) > 0 ? 1.0f : -1.0f);
    _isSwipe = true;
    _timeSwipe = Time::Now();
}
