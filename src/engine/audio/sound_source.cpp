/*
 * Runs a countdown for each sound beside the voice that the device plays. `Play` takes a voice and
 * starts the count; once the cameras have moved, `Advance` counts down and passes on the levels if
 * they changed; `Stop` gives the voice back. Enabled sources and listeners sign up in per-run
 * lists, which the frame callback and `Levels` read.
 */
#include "engine/audio/sound_source.h"

#include "engine/engine.h"

namespace engine {
namespace {

// A pitch of 0 or below would halt the countdown in `Advance` or turn it back, and the sound would
// never end.
constexpr float LOWEST_PITCH = 0.01f;

PerRun<ActiveList<SoundSource>> sources;
PerRun<std::vector<SoundListener*>> listeners;

}  // namespace

void SoundListener::Enabled() {
    listeners->push_back(this);
}

void SoundListener::Disabled() {
    std::erase(*listeners, this);
}

void SoundSource::Describe(Fields<SoundSource>& fields) {
    fields.Add("clip", &SoundSource::_clip)
        .Add("group", &SoundSource::_group)
        .Add("volume", &SoundSource::_volume)
        .Add("pitch", &SoundSource::_pitch)
        .Add("loop", &SoundSource::_loop)
        .Add("playOnEnable", &SoundSource::_playOnEnable)
        .Add("spatialBlend", &SoundSource::_spatialBlend)
        .Add("minDistance", &SoundSource::_minDistance)
        .Add("maxDistance", &SoundSource::_maxDistance)
        .Add("rolloff", &SoundSource::_rolloff)
        .Method("Play", &SoundSource::Play)
        .Method("Stop", &SoundSource::Stop);
}

void SoundSource::Play() {
    // Comes before the checks, so a call that cannot start anything still silences the old sound
    // and gives back its voice.
    Stop();
    if (!_clip || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
    _isPlaying = true;
    _secondsLeft = _duration = _clip->Duration();
    _startFrame = Time::Frame();
    _levels = Levels();
    _voice = SoundDevice::Current().Play(_clip->GetSamples(), _levels);
}

void SoundSource::Stop() {
    _isPlaying = false;
    SoundDevice::Current().Stop(std::exchange(_voice, SoundDevice::NO_VOICE));
}

void SoundSource::Enabled() {
    sources->Add(*this);
    if (_playOnEnable) Play();
}

void SoundSource::Disabled() {
    sources->Remove(*this);
    Stop();
}

void SoundSource::Advance() {
    if (!_isPlaying) return;
    // The frame that started the sound is not counted, as its delta covers time before `Play`.
    if (Time::Frame() != _startFrame) _secondsLeft -= Time::RealDelta() * _levels.pitch;
    if (_secondsLeft <= 0) {
        // The device runs a little behind the clock, so the voice is left to play its last samples.
        _isPlaying = _loop;
        // Carries the overshoot into the next round: 0.1 s past the end of a 2 s loop leaves 1.9
        // s.
        _secondsLeft = Repeat(_secondsLeft, _duration);
    }

    const VoiceLevels levels = Levels();
    if (std::exchange(_levels, levels) != levels) SoundDevice::Current().Adjust(_voice, levels);
}

VoiceLevels SoundSource::Levels() const {
    VoiceLevels levels{.gain = Clamp01(_volume) * (_group ? _group->Gain() : 1),
                       .pitch = std::max(_pitch, LOWEST_PITCH),
                       .loop = _loop};
    if (_spatialBlend <= 0 || listeners->empty()) return levels;

    const Object& ears = listeners->back()->Owner();
    const Vec3 offset = Owner().Position() - ears.Position();
    levels.gain *= Lerp(1.0f, GainAt(glm::length(offset)), _spatialBlend);
    levels.pan = Clamp(glm::dot(Normalized(offset), ears.Right()), -1, 1) * Clamp01(_spatialBlend);
    return levels;
}

float SoundSource::GainAt(float distance) const {
    if (distance <= _minDistance) return 1;
    if (_rolloff == Rolloff::Linear) return 1 - InverseLerp(_minDistance, _maxDistance, distance);
    // With a minimum of 1, a distance of 4 gives 0.25, and beyond the maximum the gain holds
    // instead of reaching 0. The tiny floor keeps the divisor above 0 when both distances are 0.
    return _minDistance / Clamp(distance, _minDistance, std::max(_maxDistance, TINY_LENGTH));
}

void InstallAudio(Application& application) {
    application.Register<SoundClip, Mixer, MixerGroup, SoundListener, SoundSource>();
    application.On(Phase::AfterCameras, [] { sources->ForEach([](SoundSource& source) { source.Advance(); }); });
    application.onPaused.Add([](bool paused) { SoundDevice::Current().SetPaused(paused); });
}

}  // namespace engine
