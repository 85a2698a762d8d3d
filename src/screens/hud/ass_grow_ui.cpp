/*
 * Drives a meter that follows the player's size through a second HealthSystem with the meter's own
 * range. Each change of the player's size becomes a heal or a damage of that copy, whose event
 * then moves the fill and the marker. Setup must come first, as it stores the range and the
 * default sprite and makes both subscriptions.
 */
#include "screens/hud/ass_grow_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/tweens.h"
#include "player/contact/player_handler.h"

using namespace engine;

void AssGrowUI::Describe(Fields<AssGrowUI>& fields) {
    fields.Add("_imageFill", &AssGrowUI::_imageFill)
        .Add("_imageAssMax", &AssGrowUI::_imageAssMax)
        .Add("_arrowFill", &AssGrowUI::_arrowFill)
        .Add("_assMaxOn", &AssGrowUI::_assMaxOn)
        .Add("_anchoredPositionMin", &AssGrowUI::_anchoredPositionMin)
        .Add("_anchoredPositionMax", &AssGrowUI::_anchoredPositionMax)
        .Add("_animatorFire", &AssGrowUI::_animatorFire);
}

void AssGrowUI::Setup(int min, int max, Ref<PlayerHandler> player) {
    _playerHandler = std::move(player);
    _min = min;
    _max = max;
    _defaultSprite = _imageAssMax->GetSprite();

    const float size = _playerHandler->GetWeight();
    _healthSystem = HealthSystem(static_cast<float>(max), static_cast<float>(min), size);
    // Set directly, without a tween, so the meter opens at the current size instead of sliding to
    // it.
    _imageFill->SetFillAmount(ShareOf(size));
    _arrowFill->SetAnchoredPosition(MarkerAt(ShareOf(size)));

    _playerHandler->HealthSystem().OnHealthChanged.Add(this, &AssGrowUI::PlayerSizeChanged);
    _healthSystem.OnHealthChanged.Add(this, &AssGrowUI::ShownSizeChanged);
}

void AssGrowUI::Disabled() {
    StopMoving();
    if (_playerHandler) _playerHandler->HealthSystem().OnHealthChanged.RemoveAll(this);
}

void AssGrowUI::PlayerSizeChanged(HealthSystem::OnHealthEventArgs size) {
    // Measured from the shown size, not from the player's last one. If the meter stands at its
    // limit of 100 while she is at 120, a fall to 110 gives no negative change and the fire stays
    // on, while a fall to 90 is a damage of 10.
    const float change = size.Health - _healthSystem.GetHealth();
    if (change >= 0) return _healthSystem.Heal(change);
    SetOnFire(false);
    _healthSystem.Damage(-change);
}

void AssGrowUI::ShownSizeChanged(HealthSystem::OnHealthEventArgs size) {
    // The exact comparison holds because the copy's limit was made from the same int by the same
    // cast.
    if (size.Health == static_cast<float>(_max)) SetOnFire(true);
    StopMoving();
    const float share = ShareOf(size.Health);
    _fillMove = TweenFillAmount(_imageFill, share, DURATION_FILL).WithEase(Ease::Linear);
    _markerMove = TweenAnchoredPosition(_arrowFill, MarkerAt(share), DURATION_FILL).WithEase(Ease::Linear);
}

void AssGrowUI::SetOnFire(bool isOnFire) {
    _imageAssMax->SetSprite(isOnFire ? _assMaxOn : _defaultSprite);
    _animatorFire->ResetTrigger(isOnFire ? "Stop" : "Play");
    _animatorFire->SetTrigger(isOnFire ? "Play" : "Stop");
}

float AssGrowUI::ShareOf(float size) const {
    // With a range of 20 to 120, a size of 45 gives 0.25. An empty range counts as full, which
    // also avoids dividing by zero.
    return _max == _min ? 1 : (size - static_cast<float>(_min)) / static_cast<float>(_max - _min);
}

Vec2 AssGrowUI::MarkerAt(float share) const {
    return LerpUnclamped(_anchoredPositionMin, _anchoredPositionMax, share);
}

void AssGrowUI::StopMoving() {
    _fillMove.Kill();
    _markerMove.Kill();
}
