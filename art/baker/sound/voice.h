#pragma once

#include <random>
#include <vector>

namespace baker {

constexpr int SAMPLE_RATE = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Frequencies in Hz, spread evenly over a note and joined by glides. Empty means "not used".
using Sweep = std::vector<float>;

/// A slow periodic change of pitch or volume.
struct Wobble {
    float rate = 0;  ///< Hz.
    float depth = 0;
};

/// A sine at a multiple of the pitch. Higher ones die away sooner, as on a struck bar.
struct Partial {
    float ratio = 1;
    float gain = 1;
};

/// How one note sounds: an oscillator through filters and an envelope. Times are seconds.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch{440};
    std::vector<Partial> partials{{1, 1}};  ///< Of a sine voice.
    Partial modulator{1, 0};                ///< Bends a sine voice's phase by up to `gain` radians.
    float detune = 0;                       ///< Cents between three stacked oscillators; 0 for a single one.
    Wobble vibrato;                         ///< Depth in semitones.
    Wobble tremolo;                         ///< Depth from 0 to 1.

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float q = 0.7f;

    float attack = 0.003f;
    float decay = 0;  ///< Time in which the level falls to 37 %; 0 sustains.
    float release = 0.02f;
};

/// One note, held for `length` and then released. It starts and ends at silence.
/// `transpose` multiplies the pitch and, of noise, the band-pass frequency.
std::vector<float> RenderNote(const Voice& voice, float length, float transpose, std::minstd_rand& random);

/// A number in [-1, 1] that is the same with every standard library.
float Signed(std::minstd_rand& random);

}  // namespace baker
