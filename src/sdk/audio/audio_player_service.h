#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "sdk/audio/audio_module_config.h"

namespace MorvaneSDK::Module::Audio {

class IAudioMute {
public:
    virtual ~IAudioMute() = default;

    virtual bool IsMuted() const = 0;
    /// Remembered across launches.
    virtual void SetIsMuted(bool value) = 0;
};

/// Plays sounds by key. A key that the configuration lacks is silent, and changes nothing.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    /// At the world's origin when there is nothing to follow.
    virtual void Play(std::string_view audioKey, const engine::Ref<engine::Object>& follow = {},
                      float volumeMultiplier = 1) = 0;
    virtual void Play(std::string_view audioKey, engine::Vec3 at, float volumeMultiplier = 1) = 0;
    virtual void Stop(std::string_view audioKey) = 0;
    virtual IAudioMute& AudioMute() const = 0;
};

/// Makes the three players, on an object that lasts for the run. Copies share them.
class AudioPlayerService {
public:
    static constexpr float VolumeUnmutedDefault = 0;
    static constexpr int PoolSizeDefault = 5;
    static constexpr const char* MuteSoundPrefsKeyDefault = "Modules.Audio.IsMutedSound";
    static constexpr const char* MuteMusicPrefsKeyDefault = "Modules.Audio.IsMutedMusic";

    AudioPlayerService(const engine::Ref<AudioModuleConfig>& config, const engine::Ref<engine::Mixer>& mixer,
                       const engine::Ref<engine::MixerGroup>& soundGroup, engine::Ref<engine::MixerGroup> musicGroup,
                       std::string soundVolumeParameter, std::string musicVolumeParameter,
                       std::string muteSoundPrefsKey = MuteSoundPrefsKeyDefault,
                       std::string muteMusicPrefsKey = MuteMusicPrefsKeyDefault,
                       float volumeUnmutedDb = VolumeUnmutedDefault, int poolSize = PoolSizeDefault);

    /// With every source of its pool busy, a new sound cuts the oldest off. It ignores `Stop`.
    IAudioPlayer& OneShot() const { return *_oneShot; }
    /// One sound for each key: playing a key again only moves it. It shares its mute with `OneShot`.
    IAudioPlayer& Looped() const { return *_looped; }
    /// One tune at a time, which any key stops.
    IAudioPlayer& Music() const { return *_music; }

private:
    engine::Ref<IAudioPlayer> _oneShot;
    engine::Ref<IAudioPlayer> _looped;
    engine::Ref<IAudioPlayer> _music;
};

}  // namespace MorvaneSDK::Module::Audio
