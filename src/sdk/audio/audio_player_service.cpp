/*
 * Builds the audio players and the two mutes behind them. The constructor puts the three players
 * on one object that survives scene loads, then keeps them as plain `IAudioPlayer` references.
 * One-shot and looped sounds share a mixer group and a mute; music has its own of both. A mute
 * lives in two places, the stored preference and a mixer fader, and `SetIsMuted` writes both.
 */
#include "sdk/audio/audio_player_service.h"

#include "engine/storage/preferences.h"
#include "sdk/audio/audio_players.h"

namespace MorvaneSDK::Module::Audio {

using namespace engine;

namespace {

/// Mutes by pulling a fader of the mixer down, so the players need not know of it.
class AudioMuteMixer : public IAudioMute {
public:
    AudioMuteMixer(std::string prefsKey, std::string parameter, float volumeUnmuted, Ref<Mixer> mixer)
        : _prefsKey(std::move(prefsKey)),
          _parameter(std::move(parameter)),
          _volumeUnmuted(volumeUnmuted),
          _mixer(std::move(mixer)) {
        // Brings the fader into line with the stored choice at startup. The class is named
        // outright because a virtual call in a constructor does not reach a derived class anyway.
        AudioMuteMixer::SetIsMuted(AudioMuteMixer::IsMuted());
    }

    bool IsMuted() const override { return Preferences::GetInt(_prefsKey) == 1; }

    void SetIsMuted(bool value) override {
        Preferences::SetInt(_prefsKey, value ? 1 : 0);
        // Unmuting sets the configured level, not the one the fader had before.
        _mixer->SetDecibels(_parameter, value ? MixerGroup::SILENT_DECIBELS : _volumeUnmuted);
    }

private:
    std::string _prefsKey;
    std::string _parameter;
    float _volumeUnmuted;
    Ref<Mixer> _mixer;
};

}  // namespace

AudioPlayerService::AudioPlayerService(const Ref<AudioModuleConfig>& config, const Ref<Mixer>& mixer,
                                       const Ref<MixerGroup>& soundGroup, Ref<MixerGroup> musicGroup,
                                       std::string soundVolumeParameter, std::string musicVolumeParameter,
                                       std::string muteSoundPrefsKey, std::string muteMusicPrefsKey,
                                       float volumeUnmutedDb, int poolSize) {
    const Ref<Object> holder = Object::Create("AudioPlayer");
    holder->KeepAcrossLoads();
    const auto soundMute = std::make_shared<AudioMuteMixer>(std::move(muteSoundPrefsKey),
                                                            std::move(soundVolumeParameter), volumeUnmutedDb, mixer);
    const auto musicMute = std::make_shared<AudioMuteMixer>(std::move(muteMusicPrefsKey),
                                                            std::move(musicVolumeParameter), volumeUnmutedDb, mixer);

    const auto oneShot = holder->Add<OneShotAudioPlayer>();
    oneShot->Initialize(config, soundGroup, soundMute);
    // After `Initialize`, since the pool's sources take their mixer group from it.
    oneShot->MakePool(poolSize);
    const auto looped = holder->Add<LoopedAudioPlayer>();
    looped->Initialize(config, soundGroup, soundMute);
    const auto music = holder->Add<MusicAudioPlayer>();
    music->Initialize(config, std::move(musicGroup), musicMute);

    _oneShot = oneShot;
    _looped = looped;
    _music = music;
}

}  // namespace MorvaneSDK::Module::Audio
