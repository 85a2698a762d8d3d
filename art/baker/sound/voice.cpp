/*
 * Turns a Voice into the samples of one note. RenderNote sets up oscillators and filters for the
 * call, refreshes pitch, tremolo and filter coefficients at every 16th sample, and for each sample
 * sums the sources, filters the sum and scales it by decay, tremolo and gate. Nothing survives the
 * call except the caller's random generator, which noise moves on by one number per sample.
 */
#include "baker/sound/voice.h"

#include <algorithm>
#include <cmath>

#include "baker/core/maths.h"

namespace baker {
namespace {

constexpr float SAMPLE_TIME = 1.0f / SAMPLE_RATE;
/// Pitch and filters change slowly enough to be worked out once in so many samples.
constexpr int CONTROL_PERIOD = 16;

float At(const Sweep& sweep, float progress) {
    const float place = std::min(progress, 1.0f) * float(sweep.size() - 1);
    const auto before = size_t(place);
    if (before + 1 >= sweep.size()) return sweep.back();
    return sweep[before] * std::pow(sweep[before + 1] / sweep[before], place - float(before));
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Changes the coefficients and leaves the state alone, so a sounding note can be retuned. The
    // cap at 0.45 of the sample rate keeps the tangent away from its pole at one half.
    void Tune(float frequency, float q) {
        _gain = std::tan(PI * std::min(frequency * SAMPLE_TIME, 0.45f));
        _damping = 1 / q;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Output Process(float input) {
        const float band = _scale * (_band + _gain * (input - _low));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        // The damping factor gives the band output a gain of 1 at its centre whatever the q, and
        // the three outputs add up to the input.
        return {low, band * _damping, input - _damping * band - low};
    }

private:
    float _gain = 0, _damping = 1, _scale = 1;
    float _band = 0, _low = 0;
};

/// A sawtooth with its jump rounded over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    // At phase 0 the correction lifts -1 to 0, and just before phase 1 it lowers 1 to 0, so both
    // sides of the jump meet.
    float value = 2 * phase - 1;
    if (phase < step) value += (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) value -= (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return value;
}

struct Oscillator {
    float ratio = 1;
    float level = 1;
    float fade = 1;  ///< What is left of the level after each sample.
    double phase = 0;

    float Next(Wave wave, float baseStep, float bend) {
        const float step = baseStep * ratio;
        const auto now = float(phase);
        phase += step;
        phase -= std::floor(phase);
        level *= fade;
        switch (wave) {
            case Wave::Triangle: return level * (4 * std::abs(now - 0.5f) - 1);
            case Wave::Saw: return level * Saw(now, step);
            // Two saws half a cycle apart make a square: at phase 0.25 this is -0.5 - 0.5 = -1, at
            // 0.75 it is 1.
            case Wave::Square: return level * (Saw(now, step) - Saw(now < 0.5f ? now + 0.5f : now - 0.5f, step));
            // At half a cycle per sample or more a sine would fold back to a wrong, lower pitch,
            // so it falls silent.
            default: return step < 0.5f ? level * std::sin(TAU * now + bend) : 0;
        }
    }
};

float FadePerSample(float decay) {
    return decay > 0 ? std::exp(-SAMPLE_TIME / decay) : 1;
}

std::vector<Oscillator> Oscillators(const Voice& voice) {
    std::vector<Oscillator> oscillators;
    if (voice.wave == Wave::Sine) {
        for (const auto& [ratio, gain] : voice.partials) {
            // This fade comes on top of the voice's own: with a decay of 0.5 s, ratio 3 gets 2 *
            // 0.5 / 2 = 0.5 s more, so it dies twice as fast as the fundamental.
            oscillators.push_back({ratio, gain, ratio > 1 ? FadePerSample(2 * voice.decay / (ratio - 1)) : 1});
        }
    } else if (voice.detune > 0) {
        const float ratio = std::exp2(voice.detune / 1200);
        // The unequal starting phases keep the three from beginning in step.
        oscillators = {{1, 0.6f}, {ratio, 0.35f, 1, 0.31}, {1 / ratio, 0.35f, 1, 0.73}};
    } else if (voice.wave != Wave::Noise) {
        oscillators.emplace_back();
    }
    return oscillators;
}

/// Where one note's release overlaps the next one's attack the sum stays level: tones add up by amplitude and
/// noise by power.
float Gate(const Voice& voice, float time, float length) {
    // Attack and release are divisors and must be above zero. Halfway through a noise cross-fade
    // each note stands at sqrt(0.5) = 0.71, and the squares add up to 1.
    const float open = std::min(time / voice.attack, 1.0f) * std::clamp(1 - (time - length) / voice.release, 0.f, 1.f);
    const bool crossFades = voice.wave == Wave::Noise && voice.attack == voice.release;
    return crossFades ? std::sqrt(open) : open;
}

}  // namespace

float Signed(std::minstd_rand& random) {
    // The generator's sequence is fixed by the standard, while the results of the library's
    // distributions are not.
    return 2 * float(random()) / float(std::minstd_rand::max()) - 1;
}

std::vector<float> RenderNote(const Voice& voice, float length, float transpose, std::minstd_rand& random) {
    std::vector<float> samples(size_t((length + voice.release) * SAMPLE_RATE));
    auto oscillators = Oscillators(voice);
    // The modulator fades in half the voice's decay, so the tone grows purer as it dies away.
    Oscillator modulator{voice.modulator.ratio, voice.modulator.gain, FadePerSample(voice.decay / 2)};
    Filter lowpass, highpass, bandpass;
    const float fade = FadePerSample(voice.decay);
    float level = 1, step = 0, tremolo = 1;

    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) * SAMPLE_TIME;
        // Sample 0 is a control point, so the step and the filters are set before their first use.
        if (i % CONTROL_PERIOD == 0) {
            const float progress = time / length;
            const float vibrato = std::exp2(voice.vibrato.depth / 12 * std::sin(TAU * voice.vibrato.rate * time));
            step = At(voice.pitch, progress) * transpose * vibrato * SAMPLE_TIME;
            tremolo = 1 - voice.tremolo.depth * (0.5f - 0.5f * std::cos(TAU * voice.tremolo.rate * time));
            if (!voice.lowpass.empty()) lowpass.Tune(At(voice.lowpass, progress), voice.q);
            if (!voice.highpass.empty()) highpass.Tune(At(voice.highpass, progress), voice.q);
            if (!voice.bandpass.empty()) bandpass.Tune(At(voice.bandpass, progress) * transpose, voice.q);
        }

        const float bend = modulator.level > 0 ? modulator.Next(Wave::Sine, step, 0) : 0;
        float value = voice.wave == Wave::Noise ? Signed(random) : 0;
        for (auto& oscillator : oscillators) value += oscillator.Next(voice.wave, step, bend);
        if (!voice.lowpass.empty()) value = lowpass.Process(value).low;
        if (!voice.highpass.empty()) value = highpass.Process(value).high;
        if (!voice.bandpass.empty()) value = bandpass.Process(value).band;

        level *= fade;
        samples[i] = value * level * tremolo * Gate(voice, time, length);
    }
    return samples;
}

}  // namespace baker
