/*
 * Checks how the music, one-shot and looped players replace or cut off sounds and keep their mute
 * setting. Each test builds the service on mixer assets it writes itself, then looks through the
 * scene for sources that are playing. Sounds are asked for by key, such as WATER, but compared by
 * clip name, such as water.
 */
#include "sdk/audio/audio_player_service.h"
#include "support/game_test.h"

using namespace engine;
using namespace MorvaneSDK::Module::Audio;

namespace {

class AudioPlayersTest : public GameTest {
protected:
    AudioPlayerService MakeService() {
        WriteAsset("settings/test_sound.yaml", "{type: MixerGroup, parameter: Sound}");
        WriteAsset("settings/test_music.yaml", "{type: MixerGroup, parameter: Music}");
        WriteAsset("settings/test_mixer.yaml", "{type: Mixer, groups: [test_sound, test_music]}");
        return {Assets::Load<AudioModuleConfig>("audio_config"),
                TheMixer(),
                Assets::Load<MixerGroup>("test_sound"),
                Assets::Load<MixerGroup>("test_music"),
                "Sound",
                "Music",
                "sound_key",
                "music_key",
                -3,
                2};
    }

    static Ref<Mixer> TheMixer() { return Assets::Load<Mixer>("test_mixer"); }

    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const auto& source : Scenes::FindAll<SoundSource>()) {
            if (source->IsPlaying()) clips.push_back(source->Clip()->AssetName());
        }
        return clips;
    }
};

TEST_F(AudioPlayersTest, AFullPoolCutsTheOldestOffAndAnUnknownKeyChangesNothing) {
    const AudioPlayerService audio = MakeService();
    audio.Music().Play("MUSIC_MENU");
    audio.Music().Play("MUSIC_FIGHT");
    audio.Music().Play("NO_SUCH_KEY");
    // Of the three known keys the first, FAIL, is cut off. The unknown one must not take up a
    // place, or WATER would go too.
    for (const char* key : {"FAIL", "NO_SUCH_KEY", "WATER", "BRICKS"}) audio.OneShot().Play(key);
    EXPECT_THAT(Playing(), testing::UnorderedElementsAre("music_fight", "water", "bricks"));
}

TEST_F(AudioPlayersTest, ALoopPlaysOnceAndFollowsItsTarget) {
    const AudioPlayerService audio = MakeService();
    const Ref<Object> girl = Object::Create("Girl");
    audio.Looped().Play("SPIN", Vec3(1, 2, 3));
    // A second call for a running key adds no source but moves the existing one over to the new
    // target.
    audio.Looped().Play("SPIN", girl);
    girl->SetPosition({0, 0, 9});
    RunFor(10);
    EXPECT_THAT(Playing(), testing::ElementsAre("spin"));
    EXPECT_EQ(Scenes::FindNamed("SPIN")->Position(), girl->Position());

    // The target goes while its loop plays; following and stopping must cope with that.
    girl->Destroy();
    Step(2);
    audio.Looped().Stop("SPIN");
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(AudioPlayersTest, MutingSoundsLeavesTheMusicAndOutlastsTheRun) {
    MakeService().OneShot().AudioMute().SetIsMuted(true);
    Launch();
    // Muted through one-shots and read through loops after a new launch, so the setting is shared
    // by both and stored.
    EXPECT_TRUE(MakeService().Looped().AudioMute().IsMuted());
    EXPECT_EQ(TheMixer()->Decibels("Sound"), -80);
    EXPECT_EQ(TheMixer()->Decibels("Music"), -3);
}

}  // namespace
