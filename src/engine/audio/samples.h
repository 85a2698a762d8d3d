#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Decoded sound: 16-bit values, left before right when there are two channels.
struct Samples {
    /// Throws a `ContentError` when the file is not a 16-bit mono or stereo WAV.
    static Samples ReadWav(const std::filesystem::path& path);

    /// In seconds, at a pitch of 1.
    float Duration() const { return static_cast<float>(values.size()) / static_cast<float>(channels * rate); }

    std::vector<int16_t> values;
    int channels = 1;
    int rate = 44100;
};

}  // namespace engine
