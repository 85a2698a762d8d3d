#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A repeatable sequence of random numbers, the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    Vec3 OnUnitSphere();

    /// Throws when there is nothing to pick.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        if (items.empty()) throw std::out_of_range("Nothing to pick from an empty list");
        return items[Range(0, static_cast<int>(items.size()))];
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[left - 1], items[Range(0, left)]);
        }
    }

private:
    std::uint64_t _state;
};

/// The run's shared stream, seeded at launch: `Random().Range(0, 3)`.
/// A stream of one's own starts as `RandomStream(Random().Next())`.
RandomStream& Random();

}  // namespace engine
