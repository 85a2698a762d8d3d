#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/samples.h"

namespace engine {

/// How one voice sounds at this moment, with mixer and distance already worked in.
struct VoiceLevels {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1, left, to 1, right. Stereo clips keep their own picture.
    bool loop = false;

    bool operator==(const VoiceLevels&) const = default;
};

/// Where the mix goes. Until one of the `Open` calls succeeds every other call does nothing, and the game is silent.
/// Nothing that game logic can see depends on it.
class SoundDevice {
public:
    using Voice = unsigned;
    static constexpr Voice NO_VOICE = 0;
    static constexpr int LOOPBACK_RATE = 44100;

    /// This run's device.
    static SoundDevice& Current();

    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool OpenSpeakers();
    /// Mixes into memory, and only when `Render` asks.
    bool OpenLoopback();
    /// The next stretch of a loopback device's mix, as left and right pairs.
    std::vector<float> Render(float seconds);

    /// Holds every voice where it is, while the game is in the background.
    void SetPaused(bool paused);

    /// The caller owns the voice until it gives it back to `Stop`.
    Voice Play(const std::shared_ptr<const Samples>& samples, const VoiceLevels& levels);
    void Adjust(Voice voice, const VoiceLevels& levels);
    void Stop(Voice voice);

private:
    struct Output;

    bool Begin(const int* attributes);
    void Close();
    unsigned BufferOf(const std::shared_ptr<const Samples>& samples);

    std::unique_ptr<Output> _output;
    std::map<std::shared_ptr<const Samples>, unsigned> _buffers;  ///< Uploaded when first played.
    std::vector<Voice> _voices;
};

}  // namespace engine
