/*
 * Declares the three players and the parts they share. `BaseAudioPlayer` owns the lookup by key
 * and the making of sources, and leaves `Start` and `Stop` to its subclasses. `Initialize` has to
 * come before `Play`, `AudioMute` and the making of any source, because these use what it stores.
 */
#pragma once

#include <map>
#include <vector>

#include "sdk/audio/audio_player_service.h"

namespace MorvaneSDK::Module::Audio {

/// Keeps its object at a target's place; it stays behind when the target is destroyed.
class TransformFollower : public engine::Component {
public:
    void Follow(const engine::Ref<engine::Object>& target);
    /// Stops following.
    void SetPosition(engine::Vec3 position);

private:
    void Update() override;

    engine::Ref<engine::Object> _target;
};

// A sound source and the follower that moves it, both on one object.
struct AudioSourceWithFollower {
    /// Follows the target if there is one, else stands at the position.
    void Place(const engine::Ref<engine::Object>& target, engine::Vec3 position) const;

    engine::Ref<engine::SoundSource> source;
    engine::Ref<TransformFollower> follower;
};

/// What the three players share.
class BaseAudioPlayer : public engine::Component, public IAudioPlayer {
public:
    void Initialize(engine::Ref<AudioModuleConfig> config, engine::Ref<engine::MixerGroup> group,
                    std::shared_ptr<IAudioMute> mute);

    // The default arguments are declared on `IAudioPlayer` alone, so a call through this type must
    // pass all three.
    void Play(std::string_view audioKey, const engine::Ref<engine::Object>& follow, float volumeMultiplier) final;
    void Play(std::string_view audioKey, engine::Vec3 at, float volumeMultiplier) final;
    IAudioMute& AudioMute() const final { return *_mute; }

protected:
    // Lasts for one `Start` call: the key views the caller's text and the clip is a reference into
    // the configuration, so neither may be kept.
    struct Request {
        std::string_view key;
        const AudioClipConfig& clip;
        engine::Ref<engine::Object> follow;
        engine::Vec3 at;
        float volumeMultiplier;
    };

    virtual void Start(const Request& request) = 0;
    AudioSourceWithFollower MakeSource(std::string name, bool loop) const;

private:
    engine::Ref<AudioModuleConfig> _config;
    engine::Ref<engine::MixerGroup> _group;
    std::shared_ptr<IAudioMute> _mute;
};

class OneShotAudioPlayer : public BaseAudioPlayer {
public:
    void MakePool(int size);
    void Stop(std::string_view) override {}

private:
    void Start(const Request& request) override;

    std::vector<AudioSourceWithFollower> _pool;
    // Index of the source to use next, which is the one started longest ago once the ring has gone
    // round.
    std::size_t _next = 0;
};

class LoopedAudioPlayer : public BaseAudioPlayer {
public:
    void Stop(std::string_view audioKey) override;

private:
    void Start(const Request& request) override;

    // `std::less<>` lets `Stop` search by `string_view` without building a string.
    std::map<std::string, AudioSourceWithFollower, std::less<>> _sources;
};

class MusicAudioPlayer : public BaseAudioPlayer {
public:
    void Stop(std::string_view audioKey) override;

private:
    void Start(const Request& request) override;

    // Empty until the first tune is played.
    engine::Ref<engine::SoundSource> _source;
};

}  // namespace MorvaneSDK::Module::Audio
