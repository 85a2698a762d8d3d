#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/slide.h"

namespace engine::physics {

/// Knows which colliders touch, and tells their objects when that begins, lasts and ends. Only pairs with a member
/// that has changed are tested again.
class ContactTracker {
public:
    /// Has every dynamic body go along with what it stands on.
    void CarryRiders();
    /// `passing` are the touches made on the way, which may be over by now.
    void Update(ColliderIndex& index, std::span<const Touch> passing);
    /// Runs the game's callbacks, which may do anything.
    void Report();

private:
    enum class Stage { Entered, Stayed, Exited };

    struct Contact {
        std::uint64_t key = 0;  ///< The ids of the two proxies, the lower first.
        Ref<Collider> first;
        Ref<Collider> second;
        Separation separation;
        Vec3 relativeVelocity{0.0f};  ///< Of the second, as the first sees it.
        bool trigger = false;
        Stage stage = Stage::Entered;

        /// False once either collider has been disabled, even if it is enabled again.
        bool IsCurrent() const;
    };

    static Proxy* ProxyOf(const Ref<Collider>& collider);
    static std::uint64_t KeyOf(const Proxy& first, const Proxy& second);
    static void WakeBodies(const Contact& contact);
    static void Tell(const Contact& contact, bool second);

    void FindTouchesOf(Proxy& proxy, ColliderIndex& index);
    void Note(Touch touch);
    void Merge();
    bool WereTouching(const Proxy& first, const Proxy& second) const;

    std::vector<Contact> _contacts;  ///< Sorted by key.
    std::vector<Contact> _found;
};

}  // namespace engine::physics
