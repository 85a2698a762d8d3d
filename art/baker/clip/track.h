#pragma once

#include <vector>

#include "baker/clip/controls.h"

namespace baker {

/// How a control travels to a key.
enum class Ease {
    Smooth,  ///< Flows through the key, and never overshoots it.
    Linear,  ///< At a steady speed, which the smooth stretches on both sides pick up: a foot on the ground.
    In,      ///< Gathers speed and stops dead: a blow, a fall.
    Out,     ///< Starts at full speed and slows down.
    Back,    ///< Like Out, but overshoots and settles.
};

/// The keys of one control, at times from 0 to 1.
class Track {
public:
    /// Keys come in order of time.
    void Add(float time, const Numbers& value, Ease ease) { _keys.push_back({time, value, ease}); }

    /// Ends the keying. A loop runs from its last key round to its first. Otherwise the track starts at `rest`
    /// unless it has a key at 0, and stays at its last key. Without keys it is `rest` throughout.
    void Close(const Numbers& rest, bool loops);

    Numbers At(float time) const;

private:
    struct Key {
        float time;
        Numbers value;
        Ease ease;
    };

    float Slope(size_t key, size_t number) const;

    std::vector<Key> _keys;
    bool _loops = false;
};

}  // namespace baker
