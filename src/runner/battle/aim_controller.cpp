/*
 * Runs the tap aim from the first sweep to the finished blow. OnPlayAim measures the area, places
 * the sight at its top left and starts the horizontal sweep; the first tap changes to the vertical
 * one and the second shoots. SetState keeps the labels, the lines and the one AimMove routine in
 * step with _aimFightState, which also decides what a tap means. Shoot turns the miss into a blow,
 * raises OnStopAim and hides the sight a little later.
 */
#include "runner/battle/aim_controller.h"

#include "engine/input/pointer.h"
#include "engine/ui/rect.h"
#include "foundation/settings/meta_config.h"
#include "foundation/utils/function_timer.h"
#include "foundation/utils/utils_class.h"

using namespace engine;
using namespace Shimrea::Utils;

// With a range of 0 to 50, a miss of 25 remaps to -0.5 and gives 0.5; with `fullAbove` at 0.8, a
// miss of 5 gives 0.9 and so counts as 1. The first check is needed because the same line carried
// past the range turns positive: 75 would score 0.5 again.
float AimCloseness(float distance, Vec2 range, float fullAbove) {
    if (distance > range.y) return 0;
    const float closeness = std::abs(UtilsClass::Remap(distance, range.x, range.y, -1, 0));
    return closeness > fullAbove ? 1 : closeness;
}

void AimController::Describe(Fields<AimController>& fields) {
    fields.Add("_metaConfig", &AimController::_metaConfig)
        .Add("_canvasRect", &AimController::_canvasRect)
        .Add("_aimTransform", &AimController::_aimTransform)
        .Add("_ringTransform", &AimController::_ringTransform)
        .Add("_aimPoint", &AimController::_aimPoint)
        .Add("_lines", &AimController::_lines)
        .Add("_textHorizontal", &AimController::_textHorizontal)
        .Add("_textVertical", &AimController::_textVertical)
        .Add("_offsetPercentX", &AimController::_offsetPercentX)
        .Add("_offsetPercentY", &AimController::_offsetPercentY)
        .Add("_speed", &AimController::_speed)
        .Add("_durationStop", &AimController::_durationStop)
        .Add("_durationStart", &AimController::_durationStart)
        .Add("_distanceFight", &AimController::_distanceFight)
        .Add("_maxDamageThreshold", &AimController::_maxDamageThreshold)
        .Add("_activateOnStart", &AimController::_activateOnStart)
        .Add("_praise", &AimController::_praise);
}

void AimController::OnPlayAim() {
    InitSize();
    ShowSight(true);
    _aimTransform->SetAnchoredPosition({_bottomLeft.x, _topRight.y});
    SetState(AimFightState::Horizontal);
}

Vec2 AimController::Miss() const {
    return _aimTransform->ScreenCenter() - _ringTransform->ScreenCenter();
}

void AimController::BeforeFirstFrame() {
    if (!_activateOnStart) return;
    ShowSight(false);
    FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { OnPlayAim(); }), _durationStart);
}

void AimController::Update() {
    if (!Pointer::WentDown()) return;
    if (_aimFightState == AimFightState::Horizontal) {
        // A fresh sweep, so that the second axis doesn't go on from where the first was stopped.
        // In AimMove, 1 is the top end.
        _sweep = Sweep(1);
        SetState(AimFightState::Vertical);
    } else if (_aimFightState == AimFightState::Vertical) {
        Shoot();
    }
}

// Measured for every aiming, since a window can change its shape.
void AimController::InitSize() {
    // In both offsets `y` is the margin at the low end and `x` the one at the high end. On a width
    // of 1000, offsets of {0.1, 0.2} let the sight travel from 200 to 900.
    const Vec2 size = _canvasRect->Size();
    _bottomLeft = size * Vec2(_offsetPercentX.y, _offsetPercentY.y);
    _topRight = size - size * Vec2(_offsetPercentX.x, _offsetPercentY.x);
}

void AimController::SetState(AimFightState state) {
    _aimFightState = state;
    _textHorizontal->SetActive(state == AimFightState::Horizontal);
    _textVertical->SetActive(state == AimFightState::Vertical);
    _lines->SetActive(state != AimFightState::None);
    // The old routine has to end first, or two of them would move the sight at once.
    _corArrow.Stop();
    if (state != AimFightState::None) _corArrow = StartRoutine(AimMove(state == AimFightState::Vertical));
}

void AimController::ShowSight(bool show) {
    _aimPoint->SetActive(show);
    _aimTransform->Owner().SetActive(show);
}

Routine AimController::AimMove(bool isMoveY) {
    const int axis = isMoveY ? 1 : 0;
    // The loop has no end of its own; SetState stops it. The position is read once and only one
    // axis is rewritten, so the vertical sweep keeps the x that the first tap chose.
    for (Vec2 position = _aimTransform->AnchoredPosition();;) {
        position[axis] = Lerp(_bottomLeft[axis], _topRight[axis], _sweep.Position());
        _aimTransform->SetAnchoredPosition(position);
        _sweep.Advance(_speed);
        co_await NextFrame{};
    }
}

void AimController::Shoot() {
    Blow blow = Blow::OfStrength(AimCloseness(glm::length(Miss()), _distanceFight, _maxDamageThreshold));
    blow.praise = _praise;
    // The blow carries the closeness, but the text shows hit points: 0.5 of a damage of 77 is
    // 38.5, shown as "-38".
    blow.praiseText = DamageText(blow.damage * static_cast<float>(_metaConfig->GetCurrentDamage()));
    SetState(AimFightState::None);
    OnStopAim(blow);
    // This timer is not cancelled by a new aiming, so the next OnPlayAim must come later than
    // _durationStop, or its sight would be hidden.
    FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { ShowSight(false); }), _durationStop);
}
