#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

class PlayerHandler;

namespace bot {

/// A component on the track ahead, with the collider by which it was seen.
template <class T>
struct Sighting {
    engine::Ref<T> thing;
    engine::Ref<engine::Collider> collider;
    engine::Bounds bounds;
};

/// One frame's decision about the finger. Each steering skill looks at what is ahead and says what it makes of it;
/// the best way through all their marks is then found.
class Steering {
public:
    /// Metres ahead that the bot sees.
    static constexpr float SIGHT = 20;
    /// The way is planned in rows this long.
    static constexpr int ROWS = 40;
    static constexpr float ROW_LENGTH = SIGHT / ROWS;
    /// The cost of something that ends the run. A size gained is worth 1.
    static constexpr float DEADLY = 1000;

    explicit Steering(PlayerHandler& girl);

    PlayerHandler& Girl() const { return _girl; }
    engine::Vec3 Position() const;

    /// The enabled colliders within sight, or still around her, that have a `T` on their object or above it.
    template <class T>
    std::vector<Sighting<T>> Ahead() const {
        std::vector<Sighting<T>> sightings;
        for (const engine::Ref<engine::Collider>& collider : _inSight) {
            if (auto thing = collider->GetInParents<T>())
                sightings.push_back({thing, collider, collider->WorldBounds()});
        }
        return sightings;
    }

    /// Passing through this box is worth so much. Heights are ignored.
    void Seek(const engine::Bounds& place, float worth);
    /// Touching this box costs so much.
    void Avoid(const engine::Bounds& place, float cost = DEADLY);
    /// Lifts the finger for this frame, which stops her.
    void Wait() { _waits = true; }
    /// Moves the finger by so many pixels in this frame, whatever the marks say: for balancing and flicking.
    void Drag(float pixels) { _drag = pixels; }

    bool Waits() const { return _waits; }
    /// How far the finger should move sideways now, in pixels.
    float FingerMove() const;

private:
    struct Mark {
        engine::Bounds place;  ///< Where her middle gains or loses it.
        float worth;
    };

    /// Where she should head across the lane.
    float BestX() const;

    PlayerHandler& _girl;
    std::vector<engine::Ref<engine::Collider>> _inSight;
    std::vector<Mark> _marks;
    bool _waits = false;
    std::optional<float> _drag;
};

}  // namespace bot
