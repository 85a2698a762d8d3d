/*
 * Turns sound recipes into WAV files. BakeSound reads what the layers share into a Score, then
 * lets a Player for each layer read its Voice, work out when and how high its notes sound, and add
 * them to a common Mix, which sets the level at the end. Positions inside a pattern are counted in
 * beats and become seconds in PlayHit; everything handed to the Mix is in seconds. AddSoundJobs
 * wraps this in one job for each recipe file.
 */
#include "baker/sound/sound.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

#include "baker/sound/mix.h"
#include "baker/sound/notation.h"
#include "baker/sound/voice.h"

namespace baker {
namespace {

constexpr float BEATS_PER_BAR = 4;
constexpr float DEFAULT_LOUDNESS = -14;
constexpr float SOFT_HIT = 0.5f;
/// The share of its steps for which a note is held, so that repeated notes stay apart.
constexpr float HELD = 0.9f;
/// Over so many seconds a layer that fills a loop fades into its own beginning.
constexpr float LOOP_OVERLAP = 0.1f;

float Positive(const Recipe& number) {
    if (number.Float() <= 0) number.Fail(fmt::format("'{}' must be above zero", number.Key()));
    return number.Float();
}

// The fallback isn't checked, so it may be 0 where leaving the key out means "none". A 0 that is
// written out still fails.
float Positive(const Recipe& number, float fallback) {
    return number ? Positive(number) : fallback;
}

// Takes either one frequency or a list of them that the sound moves through. Each must be above
// zero.
Sweep ReadSweep(const Recipe& recipe) {
    if (recipe.IsScalar()) return {Positive(recipe)};
    Sweep sweep;
    for (const Recipe& frequency : recipe.Items()) sweep.push_back(Positive(frequency));
    return sweep;
}

Wave ReadWave(const Recipe& recipe) {
    static const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square},
                                                      {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    const auto wave = WAVES.find(recipe.Text("sine"));
    if (wave == WAVES.end()) recipe.Fail("a wave is sine, triangle, square, saw or noise");
    return wave->second;
}

template <class Pair>
Pair ReadPair(const Recipe& recipe) {
    // A missing pair reads as two zeros.
    const vec2 numbers = recipe.Vec2(vec2(0));
    return {numbers.x, numbers.y};
}

Voice ReadVoice(const Recipe& layer) {
    Voice voice;
    voice.wave = ReadWave(layer["wave"]);
    // An empty sweep must not replace the voice's own pitch, because PlayHit divides by the first
    // frequency.
    if (const Sweep pitch = ReadSweep(layer["pitch"]); !pitch.empty()) voice.pitch = pitch;
    // Written partials replace the default ones instead of adding to them.
    if (layer["partials"]) voice.partials.clear();
    for (const Recipe& partial : layer["partials"].Items()) voice.partials.push_back(ReadPair<Partial>(partial));
    voice.modulator = ReadPair<Partial>(layer["fm"]);
    voice.detune = layer["detune"].Float(0);
    voice.vibrato = ReadPair<Wobble>(layer["vibrato"]);
    voice.tremolo = ReadPair<Wobble>(layer["tremolo"]);
    voice.lowpass = ReadSweep(layer["lowpass"]);
    voice.highpass = ReadSweep(layer["highpass"]);
    voice.bandpass = ReadSweep(layer["bandpass"]);
    voice.q = Positive(layer["q"], voice.q);
    voice.attack = Positive(layer["attack"], voice.attack);
    voice.decay = Positive(layer["decay"], voice.decay);
    voice.release = Positive(layer["release"], voice.release);
    return voice;
}

/// What all layers of a sound share.
struct Score {
    // A tempo of 120 makes a beat 0.5 s. Without a tempo it is 60 / 60 = 1 s, so beats and seconds
    // are the same.
    explicit Score(const Recipe& sound)
        : beat(60 / Positive(sound["tempo"], 60)), swing(sound["swing"].Float(0)), room(sound["room"].Float(0)) {
        std::istringstream names(sound["chords"].Text(""));
        for (std::string name; names >> name;) {
            const auto chord = ParseChord(name);
            if (!chord) sound["chords"].Fail(fmt::format("'{}' is no chord", name));
            chords.push_back(*chord);
        }
        // Without a written loop the chords set its length: four chords make 16 beats. With
        // neither it is 0, and the sound plays once.
        loopBeats = Positive(sound["loop"], float(chords.size()) * BEATS_PER_BAR);
    }

    Chord ChordAt(float beats) const {
        // Chords start over when they run out: with four of them, beat 21 lies in bar 5, counted
        // from 0, and gets chord 1. The check for none also avoids a remainder by zero.
        return chords.empty() ? Chord() : chords[size_t(beats / BEATS_PER_BAR) % chords.size()];
    }

    float beat;  ///< Seconds. An effect has no tempo and counts in seconds.
    float swing;
    float room;
    std::vector<Chord> chords;  ///< One a bar.
    float loopBeats = 0;        ///< Zero for a sound that plays once.
};

/// Plays one layer into the mix.
class Player {
public:
    // Holds the score and the mix by reference, so both must outlive the player. The voice is the
    // player's own and may be changed by Play.
    Player(const Recipe& layer, const Score& score, Mix& mix)
        : _layer(layer), _score(score), _mix(mix), _voice(ReadVoice(layer)) {}

    // The first key that fits decides: notes, then scatter, then a single note of a given length.
    // What is left is a layer without a length in a loop, which sounds for the whole loop.
    void Play() {
        if (_layer["notes"]) return PlayPattern();
        if (_layer["scatter"]) return PlayScattered(_layer["scatter"]);
        if (_layer["length"] || _score.loopBeats == 0) return PlayNote(0, Positive(_layer["length"]), 1, 1);
        // The voice's own attack and release give way to equal fades. The mix wraps what rings
        // past the loop's end onto its start, where the attack is still rising.
        _voice.attack = _voice.release = LOOP_OVERLAP;
        PlayNote(0, _score.loopBeats * _score.beat, 1, 1);
    }

private:
    /// In a loop the pattern repeats to the end, or to the last of its bars.
    void PlayPattern() {
        const Pattern pattern(_layer["notes"].Text());
        // This check also ends the loop below: with a hit there is at least one step, so `span` is
        // above zero and `start` moves on.
        if (pattern.hits.empty()) _layer["notes"].Fail("there are no notes");
        const float step = Positive(_layer["step"], 1);
        const float span = float(pattern.steps) * step;
        // Bars count from 1 and include the last: {3, 4} runs from beat 8 up to beat 16. By
        // default a loop is filled, and a sound that plays once has its pattern played once.
        const vec2 bars = _layer["bars"].Vec2({1, (_score.loopBeats > 0 ? _score.loopBeats : span) / BEATS_PER_BAR});
        const float end = bars.y * BEATS_PER_BAR;
        for (float start = (bars.x - 1) * BEATS_PER_BAR; start < end; start += span) {
            for (const Hit& hit : pattern.hits) {
                // The last repeat may be cut short. A hit that starts before the end still rings
                // for its full length.
                if (const float beats = start + float(hit.step) * step; beats < end) PlayHit(hit, beats, step);
            }
        }
    }

    void PlayHit(const Hit& hit, float beats, float step) {
        // Swing delays every second step of the pattern by a share of a step: 0.3 of half a beat
        // at 0.5 s a beat is 0.075 s.
        const float time = (beats + (hit.step % 2 == 1 ? _score.swing * step : 0)) * _score.beat;
        // A written length is in seconds, whatever the tempo, and overrides how long the pattern
        // holds the note.
        const float length = Positive(_layer["length"], float(hit.steps) * step * _score.beat * HELD);
        // These hits have no key and sound at the voice's own pitch.
        if (hit.notes == "x" || hit.notes == "o") return PlayNote(time, length, 1, hit.notes == "o" ? SOFT_HIT : 1);

        const auto low = ParseKey(_layer["low"].Text("C4"));
        if (!low) _layer["low"].Fail("'low' must be a note");
        // The chord is looked up at the beat before swing, so a late step can't slip into the next
        // bar's chord.
        const auto keys = ParseKeys(hit.notes, _score.ChordAt(beats), *low);
        if (!keys) _layer["notes"].Fail(fmt::format("'{}' is no note here", hit.notes));
        // The ratio brings the start of the voice's sweep to the key and scales the rest with it:
        // for A4 and a sweep that starts at 220 Hz it is 440 / 220 = 2.
        for (Key key : *keys) PlayNote(time, length, Frequency(key) / _voice.pitch.front(), 1);
    }

    void PlayScattered(const Recipe& scatter) {
        scatter.AllowOnly("count over spread");
        const int count = scatter["count"].Int();
        for (int i = 0; i < count; ++i) {
            // Each note has its own slot, which keeps them from bunching up: of 4 notes, the one
            // with i = 1 lies around 0.375, and a Signed of -1 or 1 takes it to 0.25 or 0.5. The
            // order of the random calls is part of the result, so swapping these lines changes the
            // sound.
            const float share = (float(i) + 0.5f + 0.5f * Signed(_random)) / float(count);
            // The spread is in semitones: at 12, a Signed of 1 doubles the frequency.
            const float transpose = std::exp2(Signed(_random) * scatter["spread"].Float(0) / 12);
            // An effect fades from full gain towards 0.2 over the scatter. A loop stays even, or
            // the jump in level would be heard each time it starts again.
            const float dying = _score.loopBeats > 0 ? 1 : 1 - 0.8f * share;
            const float gain = (0.75f + 0.25f * Signed(_random)) * dying;
            // `over` is in seconds, not beats.
            PlayNote(share * Positive(scatter["over"]), Positive(_layer["length"]), transpose, gain);
        }
    }

    void PlayNote(float time, float length, float transpose, float gain) {
        // `at` shifts the whole layer by seconds. The clamp matters because the mix takes the
        // roots of 1 - pan and 1 + pan.
        _mix.Add(RenderNote(_voice, length, transpose, _random), Positive(_layer["at"], 0) + time,
                 gain * Positive(_layer["gain"], 1), glm::clamp(_layer["pan"].Float(0), -1.0f, 1.0f),
                 _layer["dry"].Bool(false) ? 0 : _score.room);
    }

    Recipe _layer;
    const Score& _score;
    Mix& _mix;
    Voice _voice;
    // The fixed seed makes a recipe give the same random numbers on each bake. Every layer starts
    // from it anew, so adding a layer doesn't alter the numbers of the others.
    std::minstd_rand _random{20};
};

Recipe WithVoice(const Recipe& layer, const Recipe& voices) {
    if (!layer["voice"]) return layer;
    const Recipe voice = voices[layer["voice"].Text()];
    if (!voice) layer["voice"].Fail(fmt::format("there is no voice '{}'", voice.Key()));
    return layer.Over(voice);
}

}  // namespace

std::string BakeSound(const Recipe& sound, const Recipe& voices) {
    sound.AllowOnly("layers loudness room loop tempo swing chords");
    if (sound["layers"].Items().empty()) sound.Fail("a sound needs layers");
    const Score score(sound);
    // Effects are mono so that they can be placed in the world.
    Mix mix(sound["tempo"] ? 2 : 1, score.loopBeats * score.beat);
    for (const Recipe& written : sound["layers"].Items()) {
        // The voice is merged in before the keys are checked, so a misspelt key in a shared voice
        // is caught here too.
        const Recipe layer = WithVoice(written, voices);
        layer.AllowOnly(
            "voice wave pitch partials fm detune vibrato tremolo lowpass highpass bandpass q attack decay release "
            "length at gain pan dry notes step low bars scatter");
        Player(layer, score, mix).Play();
    }
    return mix.Finish(sound["loudness"].Float(DEFAULT_LOUDNESS));
}

void AddSoundJobs(Jobs& jobs, const Path& art) {
    const Path voicesFile = art / "sounds/voices.yaml";
    for (const char* folder : {"sounds/tunes", "sounds/effects"}) {
        for (const Path& file : RecipeFiles(art / folder)) {
            // Captures by value, since the job is stored and the loop's variables are gone by the
            // time it may run. The recipes are loaded only inside it.
            const auto bake = [=](Output& output) {
                const Recipe sounds = Recipe::Load(file);
                const Recipe voices = Recipe::Load(voicesFile);
                for (const Recipe& sound : sounds.Items()) {
                    // Tunes and effects are written to the same folder, so a sound's name must be
                    // unique across the files of both.
                    output.Write(fmt::format("sounds/{}.wav", sound.Key()), BakeSound(sound, voices));
                }
            };
            jobs.push_back({fmt::format("{}/{}", folder, file.stem().string()), {file, voicesFile}, bake});
        }
    }
}

}  // namespace baker
