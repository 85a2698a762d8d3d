#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/core/enum.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace engine {

/// How a sound fades between its two distances: halving with each doubling, or evenly down to nothing.
NAMED_ENUM(Rolloff, Logarithmic, Linear);

/// The ears. The one enabled last hears; without any, every sound is flat.
class SoundListener final : public Component {
private:
    void Enabled() override;
    void Disabled() override;
};

/// Plays one clip at a time from its object's place. Disabling it stops the sound; the time scale has no effect.
class SoundSource final : public Component {
public:
    static void Describe(Fields<SoundSource>& fields);

    /// Starts the clip from its beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    /// Follows the application's clock, not the device's, so it is the same with and without speakers.
    bool IsPlaying() const { return _isPlaying; }

    Ref<SoundClip> Clip() const { return _clip; }
    /// Takes effect at the next `Play`. Everything else also changes a sound that is playing.
    void SetClip(Ref<SoundClip> clip) { _clip = std::move(clip); }
    Ref<MixerGroup> Group() const { return _group; }
    void SetGroup(Ref<MixerGroup> group) { _group = std::move(group); }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// From 0, the same everywhere, to 1, wholly placed in the world.
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    void SetRolloff(Rolloff rolloff) { _rolloff = rolloff; }

private:
    friend void InstallAudio(Application& application);

    void Enabled() override;
    void Disabled() override;

    void Advance();
    VoiceLevels Levels() const;
    float GainAt(float distance) const;

    Ref<SoundClip> _clip;
    Ref<MixerGroup> _group;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    Rolloff _rolloff = Rolloff::Logarithmic;
    bool _loop = false;
    bool _playOnEnable = false;

    bool _isPlaying = false;
    float _secondsLeft = 0;  ///< Of the clip, at a pitch of 1.
    float _duration = 0;
    std::int64_t _startFrame = 0;
    SoundDevice::Voice _voice = SoundDevice::NO_VOICE;
    VoiceLevels _levels;  ///< As last told to the device.
};

/// The run stays silent until someone opens `SoundDevice::Current()`.
void InstallAudio(Application& application);

}  // namespace engine
