/*
 * Places, scales and restarts a particle burst at the hips, and plays the finish vibration.
 * Callers size the burst before playing it, as CelebrateUpgrade does whenever the saved push force
 * changes.
 */
#include "player/animation/player_fx.h"

#include "engine/render/particles.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "player/animation/ass_grow.h"
#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

void PlayerFx::Describe(Fields<PlayerFx>& fields) {
    fields.Add("_rigRefs", &PlayerFx::_rigRefs)
        .Add("_buttFX", &PlayerFx::_buttFX)
        .Add("_sizeButtFx", &PlayerFx::_sizeButtFx)
        .Add("_offsetYAssSlide", &PlayerFx::_offsetYAssSlide)
        .Add("_fxOffset", &PlayerFx::_fxOffset);
}

void PlayerFx::ResizeButtFX(int assSize) {
    _buttFX->Owner().SetLocalScale(Vec3(_sizeButtFx.Evaluate(static_cast<float>(assSize))));
}

void PlayerFx::PlayFX() {
    // The burst is placed anew each time, because the hips have moved since the last one.
    _buttFX->Owner().SetPosition(_rigRefs->GetBoneTransform(CharacterBone::Hips)->Position() + _fxOffset);
    _buttFX->Restart();
}

void PlayerFx::BeforeFirstFrame() {
    _assGrow = GetInChildren<AssGrow2>();
    Saves::LevelUpgradePushForce.OnChanged().Add(this, &PlayerFx::CelebrateUpgrade);
}

void PlayerFx::CelebrateUpgrade() {
    // The fraction is dropped, so 4.7 is looked up as 4. The upgrade leaves her size alone, hence
    // a bounce at the recorded size.
    ResizeButtFX(TruncateToInt(_assGrow->AssSize()));
    _assGrow->BounceAss();
    PlayFX();
}

void VibroPlayer::Describe(Fields<VibroPlayer>& fields) {
    fields.Add("_vibrationConfigFinish", &VibroPlayer::_vibrationConfigFinish);
}

void VibroPlayer::PlayVibrationFinish() {
    _vibrationConfigFinish->Vibrate();
}
