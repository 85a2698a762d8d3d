/*
 * Parses the small text language of tunes: patterns of steps, keys, and chords. A Pattern only
 * splits its line and stores the notes as text; ParseKeys reads them later, since a chord tone
 * depends on the chord sounding at that moment. The parsers answer bad text with an empty optional
 * and leave the message to the caller.
 */
#include "baker/sound/notation.h"

#include <cmath>
#include <map>
#include <sstream>

namespace baker {
namespace {

constexpr int OCTAVE = 12;

/// Reads a letter and its sharp or flat off the front of `name`, as semitones above C.
std::optional<int> TakeTone(std::string_view& name) {
    // The place in this string is the semitone: G stands at 7, and the dots fill the black keys'
    // places.
    const size_t letter = name.empty() ? name.npos : std::string_view("C.D.EF.G.A.B").find(name.front());
    if (letter == name.npos) return {};
    name.remove_prefix(1);
    // True and false count as 1 and 0, so a sharp gives 1 and a flat -1: "Bb" is 11 - 1 = 10.
    const int shift = name.starts_with('#') - name.starts_with('b');
    if (shift != 0) name.remove_prefix(1);
    return int(letter) + shift;
}

Key Above(Key low, int tone) {
    // The second remainder is needed because the first can be negative: for a low of 60 and tone
    // 7, -53 % 12 is -5, which becomes 7 and gives 67.
    return low + ((tone - low) % OCTAVE + OCTAVE) % OCTAVE;
}

std::optional<Key> ParseChordTone(std::string_view name, const Chord& chord, Key low) {
    const bool raised = name.ends_with('\'');
    const size_t index = name.size() == 1u + raised ? std::string_view("1357").find(name.front()) : name.npos;
    // Covers unknown names, a missing chord, and "7" in a chord of three tones.
    if (index >= chord.size()) return {};
    return Above(low, chord[index]) + (raised ? OCTAVE : 0);
}

}  // namespace

Pattern::Pattern(const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-" && !hits.empty()) {
            ++hits.back().steps;
        } else if (word != ".") {
            hits.push_back({steps, 1, word});
        }
        // Bars skip this line and take no time. "C5 - . E5" gives C5 at step 0 held for 2, E5 at
        // step 3, and 4 steps in all.
        ++steps;
    }
}

float Frequency(Key key) {
    return 440 * std::exp2(float(key - 69) / OCTAVE);
}

std::optional<Key> ParseKey(std::string_view name) {
    const auto tone = TakeTone(name);
    if (!tone || name.size() != 1 || name[0] < '0' || name[0] > '9') return {};
    // "C4" is 0 + 12 * 5 = 60.
    return *tone + OCTAVE * (name[0] - '0' + 1);
}

std::optional<Chord> ParseChord(std::string_view name) {
    static const std::map<std::string_view, Chord> KINDS = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    const auto root = TakeTone(name);
    if (!root || !KINDS.contains(name)) return {};
    Chord chord = KINDS.at(name);
    // Tones may pass 11: "Am" is 9, 12, 16. Above folds them into an octave later.
    for (int& tone : chord) tone += *root;
    return chord;
}

std::optional<std::vector<Key>> ParseKeys(const std::string& notes, const Chord& chord, Key low) {
    std::vector<Key> keys;
    if (notes == "*" && !chord.empty()) {
        for (int tone : chord) keys.push_back(Above(low, tone));
        return keys;
    }
    std::istringstream names(notes);
    for (std::string name; std::getline(names, name, '+');) {
        auto key = ParseKey(name);
        if (!key) key = ParseChordTone(name, chord, low);
        if (!key) return {};
        keys.push_back(*key);
    }
    return keys;
}

}  // namespace baker
