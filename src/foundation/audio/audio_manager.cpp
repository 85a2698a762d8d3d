/*
 * Builds one SDK audio player from the component's described fields before the first frame and
 * parks it, with the mixer data needed later, in a static record. The static calls work from that
 * record and need no component pointer. Except for HasStarted, they go through Started, directly
 * or by way of AudioPlayer, so they throw std::logic_error until the start has run. Playing and
 * stopping are handed to the service, while ToggleMusicQuiet writes to the mixer itself.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/startup/start_order.h"
#include "sdk/audio/audio_module_config.h"
#include "sdk/audio/audio_player_service.h"

using namespace engine;
namespace Audio = MorvaneSDK::Module::Audio;

namespace {
constexpr int ONE_SHOT_POOL_SIZE = 7;
}  // namespace

/// What has to stay reachable after the component's scene is gone.
struct AudioManager::Running {
    std::unique_ptr<Audio::AudioPlayerService> audioPlayer;
    Ref<Audio::AudioModuleConfig> config;
    Ref<Mixer> mixer;
    Ref<MixerGroup> soundGroup;
    std::string musicParameter;
    float unmutedDb = 0;
    float quietDb = 0;
};

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Order(StartOrder::AUDIO_MANAGER)
        .Add("_audioConfig", &AudioManager::_audioConfig)
        .Add("_audioMixer", &AudioManager::_audioMixer)
        .Add("_soundMixerGroup", &AudioManager::_soundMixerGroup)
        .Add("_musicMixerGroup", &AudioManager::_musicMixerGroup)
        .Add("_volumeSoundMixerParameter", &AudioManager::_volumeSoundMixerParameter)
        .Add("_volumeMusicMixerParameter", &AudioManager::_volumeMusicMixerParameter)
        .Add("_volumeUnmutedDb", &AudioManager::_volumeUnmutedDb)
        .Add("_musicVolumeQuietMode", &AudioManager::_musicVolumeQuietMode);
}

// The local static is made on the first call, so HasStarted can ask before any component exists
// and finds a null player.
AudioManager::Running& AudioManager::TheRunning() {
    static PerRun<Running> running;
    return *running;
}

bool AudioManager::HasStarted() {
    return TheRunning().audioPlayer != nullptr;
}

AudioManager::Running& AudioManager::Started() {
    if (!HasStarted()) throw std::logic_error("No AudioManager has started");
    return TheRunning();
}

void AudioManager::BeforeFirstFrame() {
    using Service = Audio::AudioPlayerService;
    auto service = std::make_unique<Service>(_audioConfig, _audioMixer, _soundMixerGroup, _musicMixerGroup,
                                             _volumeSoundMixerParameter, _volumeMusicMixerParameter,
                                             Service::MuteSoundPrefsKeyDefault, Service::MuteMusicPrefsKeyDefault,
                                             _volumeUnmutedDb, ONE_SHOT_POOL_SIZE);
    // The braces fill Running in the order its members are declared. The last two are both floats,
    // so swapping them would still compile and would exchange the normal and the quiet level.
    // Should a second component start, this assignment destroys the earlier service, and
    // references got from AudioPlayer before then dangle.
    TheRunning() = {std::move(service),         _audioConfig,     _audioMixer,          _soundMixerGroup,
                    _volumeMusicMixerParameter, _volumeUnmutedDb, _musicVolumeQuietMode};
}

Audio::AudioPlayerService& AudioManager::AudioPlayer() {
    return *Started().audioPlayer;
}

Ref<MixerGroup> AudioManager::SoundMixerGroup() {
    return Started().soundGroup;
}

Ref<Audio::AudioModuleConfig> AudioManager::AudioModuleConfig() {
    return Started().config;
}

void AudioManager::ToggleMusicQuiet(bool isQuiet) {
    const Running& running = Started();
    // A request made while the music is muted is dropped, not remembered: the caller has to ask
    // again after unmuting to get the quiet level.
    if (AudioPlayer().Music().AudioMute().IsMuted()) return;
    running.mixer->SetDecibels(running.musicParameter, isQuiet ? running.quietDb : running.unmutedDb);
}

void AudioManager::PlayOneShot(std::string_view key, Vec3 at, float volumeMultiplier) {
    AudioPlayer().OneShot().Play(key, at, volumeMultiplier);
}

void AudioManager::PlayLooped(std::string_view key, Vec3 at) {
    AudioPlayer().Looped().Play(key, at);
}

// Hands the player a reference to the object instead of a point.
void AudioManager::PlayLooped(std::string_view key, Object& follow) {
    AudioPlayer().Looped().Play(key, Ref(&follow));
}

void AudioManager::StopLooped(std::string_view key) {
    AudioPlayer().Looped().Stop(key);
}
