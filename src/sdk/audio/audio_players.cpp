/*
 * Turns a sound key into a playing source. `BaseAudioPlayer::Play` looks the key up and passes a
 * request to the player's own `Start`, which picks a source, places it, applies the clip and plays
 * it. The players differ in how they reuse sources: a ring, one for each key, or a single one.
 */
#include "sdk/audio/audio_players.h"

namespace MorvaneSDK::Module::Audio {

using namespace engine;

void TransformFollower::Follow(const Ref<Object>& target) {
    _target = target;
    SetEnabled(true);
    // At once, or the sound would begin wherever the source was last used.
    Update();
}

void TransformFollower::SetPosition(Vec3 position) {
    // Left enabled, the next `Update` would pull the object back to the old target.
    SetEnabled(false);
    Owner().SetPosition(position);
}

void TransformFollower::Update() {
    if (_target) Owner().SetPosition(_target->Position());
}

void AudioSourceWithFollower::Place(const Ref<Object>& target, Vec3 position) const {
    if (target) return follower->Follow(target);
    follower->SetPosition(position);
}

void BaseAudioPlayer::Initialize(Ref<AudioModuleConfig> config, Ref<MixerGroup> group,
                                 std::shared_ptr<IAudioMute> mute) {
    _config = std::move(config);
    _group = std::move(group);
    _mute = std::move(mute);
}

void BaseAudioPlayer::Play(std::string_view audioKey, const Ref<Object>& follow, float volumeMultiplier) {
    // An unknown key ends here, before any source is touched.
    if (const auto* clip = _config->GetAudioClip(audioKey)) Start({audioKey, *clip, follow, Vec3(0), volumeMultiplier});
}

void BaseAudioPlayer::Play(std::string_view audioKey, Vec3 at, float volumeMultiplier) {
    if (const auto* clip = _config->GetAudioClip(audioKey)) Start({audioKey, *clip, nullptr, at, volumeMultiplier});
}

AudioSourceWithFollower BaseAudioPlayer::MakeSource(std::string name, bool loop) const {
    const Ref<Object> object = Object::Create(std::move(name), Owner());
    const Ref<SoundSource> source = object->Add<SoundSource>();
    source->SetLoop(loop);
    source->SetGroup(_group);
    return {source, object->Add<TransformFollower>()};
}

void OneShotAudioPlayer::MakePool(int size) {
    for (int i = 0; i < size; ++i) _pool.push_back(MakeSource("OneShot", false));
}

void OneShotAudioPlayer::Start(const Request& request) {
    // Also keeps the remainder below from dividing by zero.
    if (_pool.empty()) return;
    // Takes the sources in turn: with 5 of them and `_next` at 4, this plays number 4 and sets
    // `_next` to 0.
    const AudioSourceWithFollower& voice = _pool[std::exchange(_next, (_next + 1) % _pool.size())];
    voice.Place(request.follow, request.at);
    request.clip.ApplyTo(*voice.source, request.volumeMultiplier);
    voice.source->Play();
}

void LoopedAudioPlayer::Start(const Request& request) {
    AudioSourceWithFollower& voice = _sources[std::string(request.key)];
    // The map has just added an empty entry if the key is new; its source is made once and then
    // kept.
    if (!voice.source) voice = MakeSource(std::string(request.key), true);
    voice.Place(request.follow, request.at);
    // A sound already playing has been moved above, but keeps its clip, pitch and volume.
    if (voice.source->IsPlaying()) return;
    request.clip.ApplyTo(*voice.source, request.volumeMultiplier);
    voice.source->Play();
}

void LoopedAudioPlayer::Stop(std::string_view audioKey) {
    const auto voice = _sources.find(audioKey);
    if (voice == _sources.end()) return;
    voice->second.source->Stop();
    // Ends the following too, so the idle source no longer tracks its target.
    voice->second.follower->SetPosition(Vec3(0));
}

void MusicAudioPlayer::Start(const Request& request) {
    if (!_source) _source = MakeSource("Music", true).source;
    // The same source serves all tunes, so the old one ends before its clip is replaced.
    _source->Stop();
    request.clip.ApplyTo(*_source, request.volumeMultiplier);
    _source->Play();
}

void MusicAudioPlayer::Stop(std::string_view) {
    if (_source) _source->Stop();
}

}  // namespace MorvaneSDK::Module::Audio
