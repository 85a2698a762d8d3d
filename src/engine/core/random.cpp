/*
 * Turns one 64-bit counter into integers, floats and directions. The other draws take their bits
 * from Next, so the order of calls decides which value each one gets.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {
PerRun<RandomStream> sharedStream;
}

std::uint64_t RandomStream::Next() {
    // SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the greatest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the difference can overflow an int: -2 and 2147483647 are 2147483649
    // apart.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random() {
    return *sharedStream;
}

}  // namespace engine
