/*
 * Drives the ride down a chute: each tick deals the damage that is due, moves her by the slope and
 * the drag, and turns her forward, while her seat height follows her weight.
 */
#include "player/states/slide_movement.h"

#include "player/animation/player_fx.h"
#include "player/movement/surface_slider.h"

using namespace engine;

void SlideMovement::Start(const IDataProvider&) {
    ListenForDeath();
    SetRotate(std::make_unique<RotateSlerp>(_player->RootPlayer(), _player->GetSurfaceSlider(),
                                            _playerSettings->SpeedRotateSlide()));
    // Counting starts on entry, so the first damage comes only after a full interval.
    _timePerDamage = Time::Now();
    Animations().PlayAnimationBool(AnimationState::IsSlide, true);
    SitBySize();
}

void SlideMovement::Stop() {
    Animations().PlayAnimationBool(AnimationState::IsSlide, false);
}

void SlideMovement::LogicUpdate() {
    if (Time::Now() - _timePerDamage > _playerSettings->DurationDamageSlide()) {
        _player->DamagePlayer(_playerSettings->DamageSlide());
        // Restarts from now, so the part of a tick by which the interval was overrun is not
        // carried into the next one.
        _timePerDamage = Time::Now();
        SitBySize();
    }
    Slide();
    ToRotateMovingForward({}, UP);
}

void SlideMovement::SitBySize() {
    const float height = _player->Get<PlayerFx>()->OffsetYAssSlide().Evaluate(_player->GetWeight());
    Animations().ChangeFloatValueAnimation(AnimationParametrs::AssSize, height);
}

void SlideMovement::Slide() {
    const float rise = _player->GetSurfaceSlider().Project(Normalized(_touchInput->GetDirection())).y;
    // The slope is read from the drag direction projected on the surface. Downhill adds the drop,
    // capped at 0 so that it can never lift her: a setting of -0.2 gives -0.2, and 0.3 gives 0.
    // Uphill multiplies the forward speed instead.
    const float drop = rise < 0 ? std::min(_playerSettings->SpeedForwardDown(), 0.0f) : 0;
    const float boost = rise > 0 ? _playerSettings->MultiplayForward() : 1;
    Body().MoveBy({SteeringOffset(*_touchInput, *_playerSettings, _playerSettings->SpeedSideSlide()), drop,
                   boost * _playerSettings->SpeedForwardSlide() * Time::STEP});
    KeepInLane();
}
