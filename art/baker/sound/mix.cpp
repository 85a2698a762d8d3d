/*
 * Adds notes into one or two channels and, in parallel, into a mono feed for the room. Finish then
 * runs the feed through a simulated room, cuts the silent tail of a sound that plays once, and
 * measures the result to choose a single gain for the WAV file. The channels and the feed keep the
 * same length until the room has been added. Finish changes the channels, so it belongs after the
 * last Add and runs once.
 */
#include "baker/sound/mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "baker/sound/voice.h"

namespace baker {
namespace {

constexpr float PEAK_LIMIT = 0.8f;
constexpr size_t ROOM_TAIL = 2 * SAMPLE_RATE;
constexpr size_t LOUDNESS_WINDOW = SAMPLE_RATE / 10;
/// Relative to the peak; a tail below it is cut off.
constexpr float INAUDIBLE = 0.001f;

/// A small hall: parallel damped echoes, smeared by all-pass delays.
class Room {
public:
    /// Rooms of different `spread` sound alike but unrelated, which makes a stereo pair wide.
    explicit Room(size_t spread) {
        for (size_t length : {1153, 1259, 1361, 1447, 1543, 1627}) _echoes.emplace_back(length + spread);
        for (size_t length : {563, 347, 211}) _diffusers.emplace_back(length + spread);
    }

    // Each delay's oldest sample has to be read before Push, which overwrites it.
    float Process(float input) {
        // Bass in the room only muddies it.
        _rumble += 0.03f * (input - _rumble);
        float sum = 0;
        for (auto& echo : _echoes) {
            // This low-pass sits inside the feedback, so high tones die sooner than low ones. The
            // factor of 0.8 below stays under 1, or the echoes would never fade.
            echo.damped += 0.6f * (echo.Oldest() - echo.damped);
            sum += echo.Oldest();
            echo.Push(input - _rumble + 0.8f * echo.damped);
        }
        for (auto& diffuser : _diffusers) {
            const float fed = sum + 0.6f * diffuser.Oldest();
            // Feeding 0.6 forwards with the opposite sign to the feedback lets all frequencies
            // through equally loud and spreads them only in time.
            sum = diffuser.Oldest() - 0.6f * fed;
            diffuser.Push(fed);
        }
        return 0.25f * sum;
    }

private:
    struct Delay {
        explicit Delay(size_t length) : samples(length) {}
        float Oldest() const { return samples[next]; }
        // The slot at `next` is both the oldest sample and the next to be replaced, so a sample
        // comes out after exactly as many pushes as the delay is long.
        void Push(float sample) {
            samples[next] = sample;
            if (++next == samples.size()) next = 0;
        }

        std::vector<float> samples;
        size_t next = 0;
        float damped = 0;
    };

    std::vector<Delay> _echoes;
    std::vector<Delay> _diffusers;
    float _rumble = 0;
};

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The lowest byte goes first: 300 in two bytes is 44, 1.
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
}

}  // namespace

// The room copies the first channel to get its length, so `_channels` must be declared before
// `_room` and hold at least one channel. Without a loop all of them start empty and grow in Add.
Mix::Mix(int channels, float loopLength)
    : _channels(channels, Channel(std::lround(loopLength * SAMPLE_RATE))),
      _room(_channels.front()),
      _loops(loopLength > 0) {}

void Mix::Add(std::span<const float> note, float time, float gain, float pan, float reverb) {
    const auto start = size_t(std::lround(time * SAMPLE_RATE));
    const auto addTo = [&](Channel& channel, float level) {
        // The extra two seconds give the room silence to ring into. With the channel this long,
        // the wrapping below happens only in loops: in a loop of 2 s, a note of 0.5 s at 1.9 s
        // ends at 0.4 s.
        if (!_loops) channel.resize(std::max(channel.size(), start + note.size() + ROOM_TAIL));
        size_t place = start % channel.size();
        for (float sample : note) {
            channel[place] += sample * level;
            if (++place == channel.size()) place = 0;
        }
    };
    // The room is fed even when `reverb` is 0, because AddRoom needs the feed to be as long as the
    // channels.
    addTo(_room, gain * reverb);
    if (_channels.size() == 1) return addTo(_channels[0], gain);
    // The squares of the two levels add up to 2 for any pan, so a note keeps its power as it
    // moves. A pan outside -1 to 1 would take the root of a negative number.
    addTo(_channels[0], gain * std::sqrt(1 - pan));
    addTo(_channels[1], gain * std::sqrt(1 + pan));
}

std::string Mix::Finish(float loudness) {
    AddRoom();
    if (!_loops) TrimSilence();
    // The smaller gain wins. For -14 dB the target is 0.2: a stretch of 0.1 asks for a gain of 2,
    // but a peak of 0.5 allows only 1.6.
    return Wav(std::min(std::pow(10.0f, loudness / 20) / LoudestStretch(), PEAK_LIMIT / Peak()));
}

void Mix::AddRoom() {
    size_t spread = 0;
    for (auto& channel : _channels) {
        // The two sides get spreads of 23 and 46. The remainder in the warm-up lets a loop shorter
        // than the room's tail be played several times over.
        Room room(spread += 23);
        // A loop starts with the room already ringing from its own end.
        for (size_t i = ROOM_TAIL; _loops && i > 0; --i) room.Process(_room[_room.size() - 1 - (i - 1) % _room.size()]);
        for (size_t i = 0; i < channel.size(); ++i) channel[i] += room.Process(_room[i]);
    }
}

void Mix::TrimSilence() {
    // The tail ends at the last sample that is audible in either channel, so both keep the same
    // length. At least one sample stays.
    const float threshold = Peak() * INAUDIBLE;
    size_t length = _room.size();
    const auto audible = [&](const Channel& channel) { return std::abs(channel[length - 1]) > threshold; };
    while (length > 1 && std::ranges::none_of(_channels, audible)) --length;
    for (auto& channel : _channels) channel.resize(length);
}

float Mix::Peak() const {
    float peak = 0;
    for (const auto& channel : _channels) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Mix::LoudestStretch() const {
    double loudest = 0;
    for (const auto& channel : _channels) {
        double energy = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            // Keeps a running sum of squares by adding the newest and dropping the one that leaves
            // the window. Doubles keep the rounding errors of this small.
            energy += channel[i] * channel[i];
            if (i >= LOUDNESS_WINDOW) energy -= channel[i - LOUDNESS_WINDOW] * channel[i - LOUDNESS_WINDOW];
            loudest = std::max(loudest, energy);
        }
    }
    // A sound shorter than the window is still divided by the whole window, so a brief click
    // counts as quieter than its own RMS.
    return float(std::sqrt(loudest / LOUDNESS_WINDOW));
}

std::string Mix::Wav(float gain) const {
    const auto frameSize = uint32_t(2 * _channels.size());
    const auto dataSize = uint32_t(_channels[0].size() * frameSize);
    std::string bytes = "RIFF";
    // The size counts what follows the first eight bytes: 36 bytes of header and then the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // Size of the format chunk.
    AppendLittleEndian(bytes, 1, 2);   // Uncompressed.
    AppendLittleEndian(bytes, uint32_t(_channels.size()), 2);
    AppendLittleEndian(bytes, SAMPLE_RATE, 4);
    AppendLittleEndian(bytes, SAMPLE_RATE * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits per sample.
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (size_t i = 0; i < _channels[0].size(); ++i) {
        for (const auto& channel : _channels) {
            // The cast keeps the low 16 bits, so -2 is stored as FE FF. The gain has already held
            // peaks to 0.8, well inside the range.
            AppendLittleEndian(bytes, uint32_t(std::lround(channel[i] * gain * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}  // namespace baker
