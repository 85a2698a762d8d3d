#include "player/input/touch_input.h"

#include "engine/render/camera.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "foundation/utils/utils_class.h"
#include "player/contact/player_handler.h"
#include "player/skins/character_skin_controller.h"

using namespace engine;
using ShimraManager::GameManager;
using Shimrea::Utils::UtilsClass;
using Report = Pointer::Report;

namespace {
/// Ahead of the girl, whose states poll the drag in the same physics step.
constexpr int EXECUTION_ORDER = -1;
/// A flick's speed is taken from a report back to the latest one at least this long before it. That is longer than
/// the time between two reports of a screen that reports 120 or 240 times a second, over which whole pixels and
/// milliseconds make a speed ragged, and shorter than the time between two at 60 a second, so that a flick over two
/// or three of those is heard.
constexpr double FLICK_SPAN = 0.01;

const Shimrea::PlayerSettings& Tuning() {
    return *GameManager::Instance()->PlayerSettings();
}

/// The report in the path that comes after this one.
auto AfterNumber(const std::deque<Report>& path, std::int64_t number) {
    if (path.empty()) return path.end();
    const std::int64_t index = std::max<std::int64_t>(number + 1 - path.front().number, 0);
    return path.begin() + std::min<std::int64_t>(index, std::ssize(path));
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

bool TouchInput::IsSeen() const {
    if (!_touchSettings->IsMovePlayer() || UtilsClass::IsPointerOverUI() || !_playerHandler) return false;
    return _playerHandler->ToSkinController().IsSkinFullyLoaded() && Camera::Main();
}

void TouchInput::PhysicsStep() {
    if (!IsSeen()) return LoseSight();
    if (!std::exchange(_isSeen, true)) CatchUp();
    Steer(Time::RealStretch().to);
}

void TouchInput::LoseSight() {
    // Nothing steers her while the finger is out of sight, and nothing it did then; the rest stays as it was.
    _isSeen = false;
    _touchOffset = {};
    const auto& path = Pointer::Path();
    if (path.empty()) return;
    _taken = std::max(_taken, path.back().number);
    _heard = path.back().number;
    _sampleFrom = path.back().seconds;
}

void TouchInput::CatchUp() {
    // The finger that starts the run went down on the start screen, and one that strays over the HUD comes back
    // elsewhere: a drag begins where the finger is first seen, and what it did before the frame in which it is seen
    // again steers nothing.
    const auto& path = Pointer::Path();
    _isTouch = !path.empty() && path.back().kind != Report::Kind::Lift;
    if (!path.empty()) {
        _taken = std::max(_taken, path.back().number);
        _takenUntil = std::max(_takenUntil, path.back().seconds);
    }
    _startMousePos = _lastPosition = Pointer::Position();
    _delta = {};
    _touchOffset = {};
    _direction = _isTouch || !_touchSettings->IsHoldDown() ? FORWARD : Vec3{};
}

void TouchInput::Steer(double until) {
    const auto& path = Pointer::Path();
    bool hasTaken = false;
    std::optional<Vec2> lift;
    for (auto report = AfterNumber(path, _taken); report != path.end() && report->seconds <= until; ++report) {
        if (report->kind == Report::Kind::Press) {
            // A press begins a step of its own, even when it has lifted already; what follows steers from the next.
            if (!hasTaken) Press(*report);
            return;
        }
        _taken = report->number;
        hasTaken = true;
        // What moved up to the lift steers, and nothing after it.
        if (report->kind == Report::Kind::Lift) {
            lift = report->position;
            break;
        }
    }
    if (!_isTouch) {
        // The drag since the press goes only now, after the step in which she stopped has taken the last of it.
        _delta = {};
        _touchOffset = {};
        _direction = _touchSettings->IsHoldDown() ? Vec3{} : FORWARD;
        return;
    }
    // A report that comes late is steered by the next step, which takes the finger from where this one left it.
    const Vec2 at = lift ? *lift : until > _takenUntil ? Pointer::PositionAt(until) : _lastPosition;
    _takenUntil = std::max(_takenUntil, until);
    const Vec2 movement = at - std::exchange(_lastPosition, at);
    _delta = at - _startMousePos;
    const float limit = Tuning().MaxSpeedSide();
    _touchOffset = {Clamp(movement.x, -limit, limit), 0, 0};
    _isTouch = !lift;
    _direction = _isTouch ? Vec3{Normalized(movement).x, 0, 1} : Vec3{};
    if (!_touchSettings->IsHoldDown()) _direction = FORWARD;
}

void TouchInput::Press(const Pointer::Report& press) {
    _taken = press.number;
    _isTouch = true;
    _startMousePos = _lastPosition = press.position;
    _delta = {};
    _touchOffset = {};
    _direction = FORWARD;
}

void TouchInput::Update() {
    ListenForFlicks();
}

void TouchInput::ListenForFlicks() {
    if (!IsSeen()) return LoseSight();
    const auto& path = Pointer::Path();
    for (auto report = AfterNumber(path, _heard); report != path.end(); ++report) {
        _heard = report->number;
        if (report->kind == Report::Kind::Press) continue;
        // Its speed is over a span of its own touch that lies wholly in sight and after the quiet of the last flick;
        // a finger that rests reports nothing, so sampling may start afresh where it rested.
        const double latest = report->seconds - FLICK_SPAN;
        std::optional<double> from;
        for (auto before = report; before != path.begin() && !from;) {
            --before;
            if (before->seconds < _sampleFrom) {
                if (_sampleFrom <= latest) from = _sampleFrom;
                break;
            }
            if (before->seconds <= latest) from = before->seconds;
            if (before->kind == Report::Kind::Press) break;
        }
        if (!from) continue;
        const float speed = Pointer::VelocityBetween(*from, report->seconds).x;
        if (std::abs(speed) <= Tuning().DeadZoneSwipeSpeed()) continue;
        SwipeEnd(speed > 0 ? 1.0f : -1.0f);
        _sampleFrom = report->seconds + _durationSwipe;
    }
}
