#pragma once

#include <span>
#include <string>
#include <vector>

namespace baker {

/// Where notes are added up into a finished sound.
class Mix {
public:
    /// With a `loopLength` above zero, whatever rings past the end wraps round to the start, so the loop has no seam.
    Mix(int channels, float loopLength);

    /// `pan` runs from -1 (left) to 1; `reverb` is the share sent to the room.
    void Add(std::span<const float> note, float time, float gain, float pan, float reverb);

    /// Adds the room and sets the level: the loudest tenth of a second has `loudness` (dB below full scale, RMS),
    /// unless that would bring a peak close to clipping. Returns a 16-bit WAV file.
    std::string Finish(float loudness);

private:
    using Channel = std::vector<float>;

    void AddRoom();
    void TrimSilence();
    float Peak() const;
    float LoudestStretch() const;
    std::string Wav(float gain) const;

    std::vector<Channel> _channels;
    Channel _room;
    bool _loops;
};

}  // namespace baker
