/*
 * Bakes sounds to WAV data in memory and examines the samples, and checks separately how chord
 * notation turns into keys. Samples() bakes with the shipped voices and returns one channel as
 * integers, whether the recipe comes from a shipped file or from a short text. The tests then
 * measure pitch, loudness, peaks and the step between the last and the first sample.
 */
#include "baker/sound/sound.h"

#include <algorithm>
#include <cstring>

#include <gmock/gmock.h>

#include "art_folder.h"
#include "baker/sound/notation.h"
#include "baker/sound/voice.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

/// The first channel of a baked sound.
std::vector<int> Samples(const Recipe& sound) {
    // Places in the plain 44-byte WAV header: the channel count is at byte 22, and the 16-bit
    // samples follow the header.
    constexpr size_t CHANNELS_AT = 22, DATA_AT = 44;
    const std::string wav = BakeSound(sound, Recipe::Load(ArtFolder() / "sounds/voices.yaml"));
    std::vector<int> samples;
    // Steps over the other channels: in stereo, the first channel's samples are 4 bytes apart.
    for (size_t at = DATA_AT; at < wav.size(); at += 2 * size_t(wav[CHANNELS_AT])) {
        int16_t sample = 0;
        std::memcpy(&sample, &wav[at], sizeof sample);
        samples.push_back(sample);
    }
    return samples;
}

std::vector<int> Samples(const std::string& text) {
    return Samples(Recipe::Parse(text, "a.yaml"));
}

TEST(SoundTest, ANoteHasItsPitchAndTheSoundItsLoudness) {
    const auto samples = Samples("{loudness: -20, layers: [{notes: A5, length: 1}]}");
    int cycles = 0;
    // Counts the upward crossings of zero in the first second, one per cycle, and A5 is 880 Hz.
    for (int i = 1; i < SAMPLE_RATE; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 880, 1);
    // -20 dB is a mean level of 0.1, and a sine peaks at the square root of 2 times its mean
    // level, so the peak is about 4634.
    EXPECT_NEAR(std::ranges::max(samples), 0.1 * std::sqrt(2) * INT16_MAX, 20);
}

TEST(SoundTest, ChordTonesLieInTheOctaveAboveTheLowNote) {
    const Key middleC = *ParseKey("C4");
    // Middle C is 60, and each tone is the first of its kind from there up: B flat 70, D 62, F 65,
    // A 69. They keep the order of the chord, not of their height.
    EXPECT_THAT(ParseKeys("*", *ParseChord("Bbmaj7"), middleC), Optional(ElementsAre(70, 62, 65, 69)));
    // In A minor the third is C, 60; the root A at 69 is raised an octave by the mark to 81; F#5
    // is an absolute note, 78, and ignores the chord.
    EXPECT_THAT(ParseKeys("3+1'+F#5", *ParseChord("Am"), middleC), Optional(ElementsAre(60, 81, 78)));
    // A plain minor triad has no seventh, so there is no result rather than a near guess.
    EXPECT_FALSE(ParseKeys("7", *ParseChord("Am"), middleC));
}

TEST(SoundTest, NoShippedSoundClipsOrClicksAtItsEnds) {
    for (const Path& file : RecipeFiles(ArtFolder() / "sounds")) {
        // That file holds the voices which the sounds are played with, not sounds.
        if (file.stem() == "voices") continue;
        const Recipe sounds = Recipe::Load(file);
        for (const Recipe& sound : sounds.Items()) {
            SCOPED_TRACE(sound.Key());
            const auto samples = Samples(sound);
            const int peak = std::max(std::ranges::max(samples), -std::ranges::min(samples));
            // The loudest sample must lie between 1638 and 29490, neither nearly silent nor close
            // to clipping.
            EXPECT_GT(peak, INT16_MAX / 20);
            EXPECT_LT(peak, INT16_MAX * 9 / 10);

            // Going round from the end to the start is no bigger a step than those just before and after.
            int usualStep = 40;
            for (size_t i = 1; i < 400; ++i) {
                usualStep = std::max({usualStep, std::abs(samples[i] - samples[i - 1]),
                                      std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
            }
            const bool loops = sound["loop"] || sound["chords"];
            // A looping sound may step from its last to its first sample as far as it does within
            // the 400 samples at either end. For others the ends must lie within 40 of each other.
            EXPECT_LE(std::abs(samples.front() - samples.back()), loops ? usualStep : 40);
        }
    }
}

TEST(SoundTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"{voice: kazoo}", "there is no voice 'kazoo'"},
        {"{notes: C5 H5}", "'H5' is no note"},
        {"{notes: x, step: 0}", "'step' must be above zero"},
        {"{pitch: 440}", "'length' is missing"},
    };
    for (const auto& [layer, message] : mistakes) {
        EXPECT_THAT([&] { Samples(std::string("layers:\n  - ") + layer); },
                    ThrowsMessage<RecipeError>(HasSubstr(std::string("a.yaml:2: ") + message)));
    }
}

}  // namespace
}  // namespace baker
