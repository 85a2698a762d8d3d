/*
 * Keeps background sound going through the shared AudioManager or through sound sources on the
 * objects themselves. The music component switches tunes on game events, and two others start a
 * sound when enabled or before their first frame. The drone component fades between two sources
 * that other objects own, so it has to wait for them to exist.
 */
#include "foundation/audio/audio_ambience.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "sdk/audio/audio_module_config.h"
#include "sdk/audio/audio_player_service.h"

using namespace engine;

namespace {

// How much of the drone's cross-fade passes in a second.
constexpr float FADE_TO_MOVING = 4;
// Negative, as it lowers the share of the moving sound. Fading in takes 1/4 s, fading out 1/10 s.
constexpr float FADE_TO_IDLE = -10;

// Lifts the quiet mode first, so that it doesn't carry over to the new tune.
void PlayMusic(std::string_view key) {
    AudioManager::ToggleMusicQuiet(false);
    AudioManager::AudioPlayer().Music().Play(key);
}

MorvaneSDK::Module::Audio::IAudioPlayer& PlayerOf(AudioPlayerType type) {
    const auto& service = AudioManager::AudioPlayer();
    if (type == AudioPlayerType::Looped) return service.Looped();
    return type == AudioPlayerType::OneShot ? service.OneShot() : service.Music();
}

}  // namespace

void MusicInMain::Describe(Fields<MusicInMain>& fields) {
    fields.Add("_musicMenu", &MusicInMain::_musicMenu)
        .Add("_musicRunner", &MusicInMain::_musicRunner)
        .Add("_musicFight", &MusicInMain::_musicFight);
}

// The menu tune starts at once; from then on the events choose.
void MusicInMain::BeforeFirstFrame() {
    PlayMenuMusic();
    GameEvents::OnGameStart.Add(this, &MusicInMain::PlayRunnerMusic);
    GameEvents::OnCloseMeta.Add(this, &MusicInMain::PlayMenuMusic);
    GameEvents::OnFightShimreaPreStart.Add(this, &MusicInMain::PlayFightMusic);
}

void MusicInMain::PlayMenuMusic() {
    PlayMusic(_musicMenu);
}

void MusicInMain::PlayRunnerMusic() {
    PlayMusic(_musicRunner);
}

void MusicInMain::PlayFightMusic() {
    AudioManager::PlayOneShot("SWOOSH_TO_BATTLE", Owner().Position());
    PlayMusic(_musicFight);
}

void PlayAudioOnEnable::Describe(Fields<PlayAudioOnEnable>& fields) {
    fields.Add("_audioKey", &PlayAudioOnEnable::_audioKey)
        .Add("_follow", &PlayAudioOnEnable::_follow)
        .Add("_audioPlayer", &PlayAudioOnEnable::_audioPlayer);
}

// Following hands over the object itself; otherwise the sound stays where the object was when
// enabled.
void PlayAudioOnEnable::Enabled() {
    if (_follow) {
        PlayerOf(_audioPlayer).Play(_audioKey, Ref(&Owner()));
    } else {
        PlayerOf(_audioPlayer).Play(_audioKey, Owner().Position());
    }
}

void PlayAudioOnEnable::Disabled() {
    // The loop is stopped by its key, as no handle to it is kept.
    if (_audioPlayer == AudioPlayerType::Looped) AudioManager::StopLooped(_audioKey);
}

void AudioPlayerLocal::Describe(Fields<AudioPlayerLocal>& fields) {
    fields.Add("_audioKey", &AudioPlayerLocal::_audioKey)
        .Add("_minDistance", &AudioPlayerLocal::_minDistance)
        .Add("_maxDistance", &AudioPlayerLocal::_maxDistance)
        .Add("_rollofMode", &AudioPlayerLocal::_rollofMode);
}

void AudioPlayerLocal::BeforeFirstFrame() {
    SoundSource& source = *Owner().Add<SoundSource>();
    source.SetLoop(true);
    source.SetGroup(AudioManager::SoundMixerGroup());
    const auto* clip = AudioManager::AudioModuleConfig()->GetAudioClip(_audioKey);
    // With an unknown key the source stays on the object, silent.
    if (!clip) return;
    clip->ApplyTo(source);
    // Set after ApplyTo, so that the component's own distances and rolloff win over whatever the
    // clip sets.
    source.SetMinDistance(_minDistance);
    source.SetMaxDistance(_maxDistance);
    source.SetRolloff(_rollofMode);
    source.Play();
}

void AudioDrone::Describe(Fields<AudioDrone>& fields) {
    fields.Add("_audioIdleGameobject", &AudioDrone::_audioIdleGameobject)
        .Add("_audioMoveGameobject", &AudioDrone::_audioMoveGameobject)
        .Add("_speedThreshold", &AudioDrone::_speedThreshold);
}

void AudioDrone::BeforeFirstFrame() {
    // Without this, the first Update would measure the way from zero and take it for movement.
    _positionLastZ = Owner().Position().z;
    StartRoutine(FindSources());
}

Routine AudioDrone::FindSources() {
    // The two objects make their sources before their own first frame.
    co_await NextFrame{};
    _audioIdle = _audioIdleGameobject->Get<SoundSource>();
    _audioMove = _audioMoveGameobject->Get<SoundSource>();
    // The drone starts out idle, matching a transition of 0.
    _audioMove->SetVolume(0);
}

void AudioDrone::Update() {
    const float z = Owner().Position().z;
    // Only movement along Z counts, in either direction. The threshold is a speed: 2 units a
    // second over a frame of 0.02 s asks for more than 0.04 units. The exchange has to happen
    // before the return below, so that the last position stays current while the sources are
    // awaited.
    const bool isMoving = std::abs(z - std::exchange(_positionLastZ, z)) > _speedThreshold * Time::Delta();
    // Null until FindSources is through.
    if (!_audioMove) return;
    // At 0.02 s a frame, moving adds 0.08 and idling takes away 0.2, within 0 and 1.
    _transitionToMovement = Clamp01(_transitionToMovement + Time::Delta() * (isMoving ? FADE_TO_MOVING : FADE_TO_IDLE));
    // The two volumes add up to 1.
    _audioIdle->SetVolume(1 - _transitionToMovement);
    _audioMove->SetVolume(_transitionToMovement);
}
