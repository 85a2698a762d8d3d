#pragma once

#include <string>
#include <string_view>

#include "engine/audio/mixer.h"

namespace MorvaneSDK::Module::Audio {
class AudioModuleConfig;
class AudioPlayerService;
}  // namespace MorvaneSDK::Module::Audio

/// Starts the SDK's audio service, once a run, and gives everything access to it. The service outlives this
/// component; using it before the start throws.
class AudioManager : public engine::Component {
public:
    static void Describe(engine::Fields<AudioManager>& fields);

    static bool HasStarted();
    static MorvaneSDK::Module::Audio::AudioPlayerService& AudioPlayer();
    static engine::Ref<engine::MixerGroup> SoundMixerGroup();
    static engine::Ref<MorvaneSDK::Module::Audio::AudioModuleConfig> AudioModuleConfig();
    /// Turns the music down or back up, unless it is muted.
    static void ToggleMusicQuiet(bool isQuiet);

    // What nearly every caller wants of the players.
    static void PlayOneShot(std::string_view key, engine::Vec3 at = {}, float volumeMultiplier = 1);
    static void PlayLooped(std::string_view key, engine::Vec3 at = {});
    static void PlayLooped(std::string_view key, engine::Object& follow);
    static void StopLooped(std::string_view key);

private:
    struct Running;
    static Running& TheRunning();
    static Running& Started();

    void BeforeFirstFrame() override;

    engine::Ref<MorvaneSDK::Module::Audio::AudioModuleConfig> _audioConfig;
    engine::Ref<engine::Mixer> _audioMixer;
    engine::Ref<engine::MixerGroup> _soundMixerGroup;
    engine::Ref<engine::MixerGroup> _musicMixerGroup;
    std::string _volumeSoundMixerParameter;
    std::string _volumeMusicMixerParameter;
    float _volumeUnmutedDb = 0;
    float _musicVolumeQuietMode = 0;  ///< In decibels.
};
