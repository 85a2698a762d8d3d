#pragma once

#include <deque>

/// Where the finger has been sideways over the last moments, sampled once a frame. Between two samples it is taken to
/// have moved evenly, so what it travelled over a span of time reads the same whether frames come 15 or 144 times a
/// second, or the finger is reported less often than frames are drawn.
class FingerTrail {
public:
    void Clear() { _samples.clear(); }
    /// The finger was at `x` pixels at `time` seconds; times only grow. Samples older than `span` are let go of.
    void Add(double time, float x, double span);
    /// How far the finger went, signed, from where it was `span` seconds before the latest sample to that sample; from
    /// the oldest sample when the trail is shorter than that.
    float TravelOver(double span) const;

private:
    struct Sample {
        double time;
        float x;
    };
    std::deque<Sample> _samples;
};
