#pragma once

#include <string>

#include "engine/audio/sound_source.h"

// Components that keep music and loops going. Their keys are those of the audio configuration.

/// Picks the tune for the menu, the run and the boss battle.
class MusicInMain : public engine::Component {
public:
    static void Describe(engine::Fields<MusicInMain>& fields);

private:
    void BeforeFirstFrame() override;
    void PlayMenuMusic();
    void PlayRunnerMusic();
    void PlayFightMusic();

    std::string _musicMenu;
    std::string _musicRunner;
    std::string _musicFight;
};

NAMED_ENUM(AudioPlayerType, Looped, OneShot, Music);

/// Plays a sound whenever it is enabled. Only a looped one ends when it is disabled.
class PlayAudioOnEnable : public engine::Component {
public:
    static void Describe(engine::Fields<PlayAudioOnEnable>& fields);

private:
    void Enabled() override;
    void Disabled() override;

    std::string _audioKey;
    bool _follow = false;
    AudioPlayerType _audioPlayer = AudioPlayerType::Looped;
};

/// A loop that sounds from its own object and fades with distance.
class AudioPlayerLocal : public engine::Component {
public:
    static void Describe(engine::Fields<AudioPlayerLocal>& fields);

private:
    void BeforeFirstFrame() override;

    std::string _audioKey;
    float _minDistance = 1;
    float _maxDistance = 500;
    engine::Rolloff _rollofMode = engine::Rolloff::Logarithmic;
};

/// Cross-fades a drone's hum between hovering and flying.
class AudioDrone : public engine::Component {
public:
    static void Describe(engine::Fields<AudioDrone>& fields);

private:
    void BeforeFirstFrame() override;
    void Update() override;
    engine::Routine FindSources();

    engine::Ref<engine::Object> _audioIdleGameobject;
    engine::Ref<engine::Object> _audioMoveGameobject;
    float _speedThreshold = 0;

    engine::Ref<engine::SoundSource> _audioIdle;
    engine::Ref<engine::SoundSource> _audioMove;
    float _positionLastZ = 0;
    float _transitionToMovement = 0;
};
