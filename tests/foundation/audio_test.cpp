/*
 * Starts the game's audio manager on the shipped mixer and checks muting, blocked footsteps,
 * loops, one-shots and the drone's crossfade. Loudness is read as decibels from the mixer asset
 * that the manager drives, or as the volume of a single source. What can be heard is judged by the
 * clip names of the sources playing at that moment.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "foundation/audio/audio_ambience.h"
#include "foundation/audio/audio_cues.h"
#include "foundation/audio/audio_manager.h"
#include "sdk/audio/audio_player_service.h"
#include "support/game_test.h"

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

/// The game's sound as the loading scene starts it, with the shipped mixer and clips.
class AudioTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Spawn(R"(
components:
  - AudioManager: {_audioConfig: audio_config, _audioMixer: mixer, _soundMixerGroup: sound_group,
                   _musicMixerGroup: music_group, _volumeSoundMixerParameter: SoundVolume,
                   _volumeMusicMixerParameter: MusicVolume, _musicVolumeQuietMode: -12}
)");
        Step();
    }

    static float MusicDecibels() { return Assets::Load<Mixer>("mixer")->Decibels("MusicVolume"); }

    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const auto& source : Scenes::FindAll<SoundSource>()) {
            // A source may have no clip, and the name is read from the clip, so that is checked
            // first.
            if (source->IsPlaying() && source->Clip()) clips.push_back(source->Clip()->AssetName());
        }
        return clips;
    }
};

TEST_F(AudioTest, QuietingTheMusicNeverUndoesItsMute) {
    AudioManager::ToggleMusicQuiet(true);
    EXPECT_EQ(MusicDecibels(), -12);
    AudioManager::ToggleMusicQuiet(false);
    EXPECT_EQ(MusicDecibels(), 0);

    auto& mute = AudioManager::AudioPlayer().Music().AudioMute();
    mute.SetIsMuted(true);
    AudioManager::ToggleMusicQuiet(true);
    AudioManager::ToggleMusicQuiet(false);
    // Quiet mode ends by restoring a level, and while the mute is on that level must be silence,
    // not 0.
    EXPECT_EQ(MusicDecibels(), MixerGroup::SILENT_DECIBELS);

    mute.SetIsMuted(false);
    AudioManager::ToggleMusicQuiet(true);
    EXPECT_EQ(MusicDecibels(), -12);
}

TEST_F(AudioTest, BlockedStepsFallSilentButBlowsStillSound) {
    auto& cues = *Spawn("components: [AudioOnAnimationEvent]")->Get<AudioOnAnimationEvent>();
    // The block lasts one second; the 1.1 seconds run further down outlast it, so the walking step
    // is heard again.
    cues.BlockSteps(1);
    cues.RunStep();
    cues.BodyKick1();
    EXPECT_THAT(Playing(), Not(Contains("run_step")));
    EXPECT_THAT(Playing(), Contains("body_kick_1"));

    RunFor(1.1);
    cues.WalkStep();
    EXPECT_THAT(Playing(), Contains("walk_step"));
}

TEST_F(AudioTest, OnlyALoopEndsWhenItsObjectIsSwitchedOff) {
    const Ref<Object> loop = Spawn("components: [{PlayAudioOnEnable: {_audioKey: SPIN, _audioPlayer: Looped}}]");
    const Ref<Object> once = Spawn("components: [{PlayAudioOnEnable: {_audioKey: FAIL, _audioPlayer: OneShot}}]");
    EXPECT_THAT(Playing(), testing::IsSupersetOf({"spin", "fail"}));

    // Both objects go off in the same way, so the difference in what still plays comes from the
    // Looped and OneShot players.
    loop->SetActive(false);
    once->SetActive(false);
    EXPECT_THAT(Playing(), Not(Contains("spin")));
    EXPECT_THAT(Playing(), Contains("fail"));
}

TEST_F(AudioTest, ADroneFadesToItsFlightInAQuarterSecondAndBackInATenth) {
    const Ref<Object> drone = Spawn(R"(
components: [{AudioDrone: {_audioIdleGameobject: ./Hover, _audioMoveGameobject: ./Flight, _speedThreshold: 1}}]
children:
  - {name: Hover, components: [{AudioPlayerLocal: {_audioKey: DRONE_IDLE}}]}
  - {name: Flight, components: [{AudioPlayerLocal: {_audioKey: DRONE_MOVE}}]}
)");
    const auto volume = [&](const char* child) { return drone->Find(child)->Get<SoundSource>()->Volume(); };
    Step(2);
    EXPECT_EQ(volume("Flight"), 0);

    // Moves the drone by hand, speed times frame length each frame, so its speed can be told from
    // its change of position. With a threshold of 1, speed 2 counts as flight and 0.5 as hovering.
    const auto fly = [&](float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            drone->SetPosition(drone->Position() + FORWARD * (speed * static_cast<float>(FRAME)));
            Step();
        }
    };
    fly(2, 12);
    // 12 frames at 60 a second are 0.2 seconds, four fifths of the quarter-second fade. Four more
    // frames take it past the end, where the volume stays at 1.
    EXPECT_NEAR(volume("Flight"), 0.8f, 0.01f);
    fly(2, 4);
    EXPECT_EQ(volume("Flight"), 1);
    EXPECT_EQ(volume("Hover"), 0);

    fly(0.5f, 3);
    // 3 frames are 0.05 seconds, half of the tenth that the way back takes.
    EXPECT_NEAR(volume("Hover"), 0.5f, 0.01f);
    fly(0.5f, 4);
    EXPECT_EQ(volume("Hover"), 1);
}

}  // namespace
