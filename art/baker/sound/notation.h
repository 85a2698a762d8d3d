#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// A note as a count of semitones, with middle C at 60.
using Key = int;

/// Root, third, fifth and perhaps seventh, each as semitones above C.
using Chord = std::vector<int>;

/// One sounding step of a pattern.
struct Hit {
    int step = 0;
    int steps = 1;  ///< How long it is held.
    std::string notes;
};

/// A line such as "C5 - . E5 | x . o .": a dot rests, a dash holds, bars are only for the eye.
struct Pattern {
    explicit Pattern(const std::string& text);

    std::vector<Hit> hits;
    int steps = 0;
};

float Frequency(Key key);

/// "C4", "F#5" or "Bb3".
std::optional<Key> ParseKey(std::string_view name);

/// "C", "Am", "G7", "Dm7" or "Fmaj7".
std::optional<Chord> ParseChord(std::string_view name);

/// The keys of "C5+E5", of the chord's tones "1", "3", "5" and "7", or of all of them, "*". Chord tones lie in the
/// octave from `low` up, so that changing chords move little; "1'" is an octave above that.
std::optional<std::vector<Key>> ParseKeys(const std::string& notes, const Chord& chord, Key low);

}  // namespace baker
