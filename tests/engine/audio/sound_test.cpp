/*
 * Plays a generated tone through sources, a mixer group and a listener, and checks either the
 * playing state or the peaks of the rendered output. SetUp writes the assets first, since the
 * spawned sources name them. Tests that measure loudness open the loopback device before they call
 * Listen, and compare later peaks with a first reading.
 */
#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Half a second of a tone at half of full scale.
std::string ToneWav() {
    constexpr int RATE = 22050;
    constexpr int COUNT = RATE / 2;
    // Copies a value's raw bytes, so the argument's type sets the field width: int gives 4 bytes
    // and short gives 2. The header is right on a little-endian machine, as WAV requires.
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    std::string wav = "RIFF" + bytes(36 + 2 * COUNT) + "WAVEfmt " + bytes(16) + bytes(short{1}) + bytes(short{1}) +
                      bytes(RATE) + bytes(2 * RATE) + bytes(short{2}) + bytes(short{16}) + "data" + bytes(2 * COUNT);
    for (int i = 0; i < COUNT; ++i) wav += bytes(static_cast<short>(16384 * std::sin(2 * PI * 440 * i / RATE)));
    return wav;
}

class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("sounds/tone.wav", ToneWav());
        WriteAsset("settings/tones.yaml", "{type: MixerGroup, parameter: Tones}");
        WriteAsset("settings/desk.yaml", "{type: Mixer, groups: [tones]}");
    }

    Ref<SoundSource> Source(const std::string& fields) {
        return Spawn("components: [{SoundSource: {clip: tone, group: tones, playOnEnable: true, " + fields + "}}]")
            ->Get<SoundSource>();
    }

    /// Plays on for a tenth of a second, and gives the left and right peaks once the device's fades are over.
    Vec2 Listen() {
        // 0.05 s holds 22 periods of the 440 Hz tone, so the measured block contains full peaks.
        // The block rendered before it is thrown away because gain changes may still be fading
        // there.
        RunFor(0.1);
        SoundDevice::Current().Render(0.05f);
        const std::vector<float> mix = SoundDevice::Current().Render(0.05f);
        Vec2 peak;
        // Samples are interleaved, with even indexes for left and odd ones for right.
        for (size_t i = 0; i < mix.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(mix[i]));
        return peak;
    }
};

TEST_F(SoundTest, PlayingFollowsTheClockAndThePitchWithoutADevice) {
    const auto plain = Source("pitch: 1");
    const auto fast = Source("pitch: 2");
    const auto looped = Source("loop: true");
    // Sounds play on at time scale 0. The clip lasts 0.5 s, so at 0.45 s the plain source still
    // runs, while the one at pitch 2 ended at 0.25 s.
    Time::SetScale(0);
    RunFor(0.45);
    EXPECT_TRUE(plain->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    looped->Owner().SetActive(false);
    looped->Play();
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(SoundTest, TheMixerAndTheVolumeChangeWhatAlreadyPlays) {
    ASSERT_TRUE(SoundDevice::Current().OpenLoopback());
    const auto mixer = Assets::Load<Mixer>("desk");
    const auto source = Source("loop: true");
    const Vec2 full = Listen();
    EXPECT_GT(full.x, 0.2f);
    EXPECT_NEAR(full.x, full.y, 0.01f);

    // The group is addressed by its parameter, "Tones", not by its asset name. -20 dB is a factor
    // of 0.1.
    mixer->SetDecibels("Tones", -20);
    EXPECT_THAT(Listen(), IsNear(full * 0.1f, 0.005f));
    mixer->SetDecibels("Tones", -80);
    // -80 dB has to be real silence: a plain factor of 0.0001 on a peak above 0.2 would leave more
    // than this tolerance.
    EXPECT_THAT(Listen(), IsNear(Vec2(), 1e-5f));
    mixer->SetDecibels("Tones", 0);
    source->SetVolume(0.5f);
    Listen();
    Listen();
    // This is the sixth Listen, and each renders 0.1 s, so the 0.5 s clip must have looped with
    // its new volume kept.
    EXPECT_THAT(Listen(), IsNear(full * 0.5f, 0.005f)) << "past the clip's end";
    source->Owner().Destroy();
    EXPECT_THAT(Listen(), IsNear(Vec2(), 1e-3f));
    EXPECT_THROW(mixer->SetDecibels("Drums", 0), ContentError);
}

TEST_F(SoundTest, APlacedSoundFadesWithDistanceAndComesFromItsSide) {
    ASSERT_TRUE(SoundDevice::Current().OpenLoopback());
    const auto ears = Spawn("components: [SoundListener]");
    const auto source = Source("loop: true, spatialBlend: 1, minDistance: 2, maxDistance: 10");
    const Vec2 near = Listen();

    source->Owner().SetPosition({0, 0, 8});
    // Within minDistance the sound is at full level; beyond it the level falls as 2/8 = 0.25.
    EXPECT_THAT(Listen(), IsNear(near * 0.25f, 0.005f));
    // The listener now faces -X, which puts the source at +Z on its right.
    ears->SetEuler({0, -90, 0});
    const Vec2 fromTheRight = Listen();
    EXPECT_GT(fromTheRight.y, 4 * fromTheRight.x);

    source->SetRolloff(Rolloff::Linear);
    source->Owner().SetPosition({-20, 0, 0});
    EXPECT_THAT(Listen(), IsNear(Vec2(), 1e-5f));
    source->SetSpatialBlend(0.5f);
    // At 20 units the placed half is silent, past maxDistance, so the unplaced half alone remains.
    EXPECT_THAT(Listen(), IsNear(near * 0.5f, 0.005f));
}

TEST_F(SoundTest, AFileThatIsNoSoundIsAContentError) {
    // 30 bytes end inside the format chunk, before any sample data.
    WriteAsset("sounds/noise.wav", ToneWav().substr(0, 30));
    EXPECT_THROW(Assets::Load<SoundClip>("noise"), ContentError);
}

}  // namespace
