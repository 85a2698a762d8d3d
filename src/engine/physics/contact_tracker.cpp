/*
 * Keeps the pairs of touching colliders from step to step, and tells their components when a touch
 * begins, lasts or ends. `Update` searches around the colliders that have changed, adds the
 * touches met in passing and merges them with the old contacts, which settles the stage of each;
 * `Report` then delivers them. `CarryRiders` uses the contacts left by the last `Update` to take
 * bodies along with what they stand on. Both it and `Update` read the index's marks of change, so
 * they must run before `ColliderIndex::FinishStep` clears them. `_contacts` stays sorted by key
 * for the lookups.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {
namespace {

/// The upward part of the normal of the steepest surface that still bears a body.
constexpr float LEAST_FOOTING = 0.5f;

bool IsDynamic(const Proxy& proxy) {
    return proxy.body != nullptr && proxy.body->IsDynamic();
}

/// Scenery does not meet scenery. A collider without a body meets triggers once it has been seen to move.
bool IsWatched(const Proxy& first, const Proxy& second) {
    if (first.body != nullptr || second.body != nullptr) return true;
    return (first.trigger || second.trigger) && (first.hasMoved || second.hasMoved);
}

Vec3 ApproachOf(const Proxy& proxy) {
    return proxy.body != nullptr ? proxy.body->Approach() : Vec3(0.0f);
}

Separation Reversed(const Separation& separation) {
    return {separation.distance, -separation.normal, separation.point};
}

}  // namespace

Proxy* ContactTracker::ProxyOf(const Ref<Collider>& collider) {
    return collider ? collider->_proxy : nullptr;
}

// The same for either order: ids 7 and 3 give 3 in the upper half and 7 in the lower.
std::uint64_t ContactTracker::KeyOf(const Proxy& first, const Proxy& second) {
    return std::uint64_t{std::min(first.id, second.id)} << 32 | std::max(first.id, second.id);
}

bool ContactTracker::Contact::IsCurrent() const {
    const Proxy* a = ProxyOf(first);
    const Proxy* b = ProxyOf(second);
    // A collider that was disabled and enabled again has a proxy, but with a new id, so the old
    // key no longer fits.
    return a != nullptr && b != nullptr && KeyOf(*a, *b) == key;
}

void ContactTracker::CarryRiders() {
    for (const Contact& contact : _contacts) {
        if (contact.trigger || contact.stage == Stage::Exited) continue;
        if (!contact.IsCurrent()) {
            // One of the two is gone, and a body that rested on it must wake to fall.
            WakeBodies(contact);
            continue;
        }
        // The normal points from the second to the first, so a positive y puts the first on top. A
        // least value of 0.5 admits slopes of up to 60 degrees.
        const float up = contact.separation.normal.y;
        const Proxy& rider = *ProxyOf(up > 0.0f ? contact.first : contact.second);
        const Proxy& support = *ProxyOf(up > 0.0f ? contact.second : contact.first);
        if (std::abs(up) < LEAST_FOOTING || !IsDynamic(rider)) continue;
        // Friction carries a body on a dynamic one, and the tree carries it on its own ancestor.
        const bool carries = support.changed && !IsDynamic(support) && !rider.object->IsWithin(*support.object);
        // Called with zero when the support does not carry, so that the body still learns that it
        // stands.
        rider.body->StandOn(carries ? support.Travel() : Vec3(0.0f));
    }
}

void ContactTracker::Update(ColliderIndex& index, std::span<const Touch> passing) {
    // Pairs that lost a collider end here without an exit. Erasing keeps the order that
    // `WereTouching` needs, and leaves only contacts with both proxies, which `Merge` takes for
    // granted.
    std::erase_if(_contacts, [](const Contact& old) { return old.stage == Stage::Exited || !old.IsCurrent(); });
    _found.clear();
    for (Proxy* proxy : index.Changed()) FindTouchesOf(*proxy, index);
    for (const Touch& touch : passing) Note(touch);
    // A pair is found twice when both its colliders have changed. As the sort is stable, the first
    // find is kept, and one from the search wins over one from `passing`.
    std::ranges::stable_sort(_found, {}, &Contact::key);
    const auto repeats = std::ranges::unique(_found, {}, &Contact::key);
    _found.erase(repeats.begin(), repeats.end());
    Merge();
}

void ContactTracker::FindTouchesOf(Proxy& proxy, ColliderIndex& index) {
    for (Proxy* other : index.Near(proxy.shape, proxy.Travel())) {
        if (!IsWatched(proxy, *other) || !index.CanMeet(proxy, *other)) continue;
        const bool trigger = proxy.trigger || other->trigger;
        const Separation separation = Separate(proxy.shape, other->shape);
        // A trigger needs contact or overlap, while solids may be up to 0.01 apart: a gap of 0.005
        // counts between two solids, but not with a trigger.
        if (separation.distance <= (trigger ? 0.0f : CONTACT_REACH)) {
            Note({&proxy, other, separation});
            continue;
        }
        // A dynamic body cannot have passed through a solid; anything else can.
        if (!trigger && (IsDynamic(proxy) || IsDynamic(*other))) continue;
        // A pair that touched before and is apart now has ended its touch; a sweep could find the
        // old touch again and hide the exit.
        if (other->fresh || WereTouching(proxy, *other)) continue;
        // Only the way relative to the other counts: 3 to the right, while the other goes 1 to the
        // right, is a way of 2.
        if (const auto touch = TouchOnTheWay(proxy.shape, proxy.Travel() - other->Travel(), other->shape)) {
            Note({&proxy, other, *touch});
        }
    }
}

void ContactTracker::Note(Touch touch) {
    // The lower id goes first, so a pair keeps its sides from step to step. The normal is turned
    // along with them.
    if (touch.first->id > touch.second->id) touch = {touch.second, touch.first, Reversed(touch.separation)};
    _found.push_back({.key = KeyOf(*touch.first, *touch.second),
                      .first = touch.first->collider,
                      .second = touch.second->collider,
                      .separation = touch.separation,
                      .relativeVelocity = ApproachOf(*touch.second) - ApproachOf(*touch.first),
                      .trigger = touch.first->trigger || touch.second->trigger});
}

bool ContactTracker::WereTouching(const Proxy& first, const Proxy& second) const {
    return std::ranges::binary_search(_contacts, KeyOf(first, second), {}, &Contact::key);
}

void ContactTracker::Merge() {
    const auto foundCount = static_cast<std::ptrdiff_t>(_found.size());
    for (Contact& old : _contacts) {
        // Worked out anew for each contact, because `push_back` may move the storage. The contacts
        // appended behind this end are not in order with those before it.
        const auto end = _found.begin() + foundCount;
        const auto again = std::ranges::lower_bound(_found.begin(), end, old.key, {}, &Contact::key);
        if (again != end && again->key == old.key) {
            again->stage = Stage::Stayed;
            continue;
        }
        // If neither has changed, no search was made around them, so not being found says nothing
        // and the touch goes on.
        const bool wasTested = ProxyOf(old.first)->changed || ProxyOf(old.second)->changed;
        old.stage = wasTested ? Stage::Exited : Stage::Stayed;
        old.relativeVelocity = ApproachOf(*ProxyOf(old.second)) - ApproachOf(*ProxyOf(old.first));
        _found.push_back(std::move(old));
    }
    // Both runs are already sorted: the first by `Update`, the second because it was taken from
    // `_contacts` in order.
    std::ranges::inplace_merge(_found, _found.begin() + foundCount, {}, &Contact::key);
    std::swap(_contacts, _found);

    for (const Contact& contact : _contacts) {
        const Proxy& first = *ProxyOf(contact.first);
        const Proxy& second = *ProxyOf(contact.second);
        // Bodies put to sleep as they were placed stay asleep; dynamic ones wake each other in the solver.
        if (contact.trigger || (first.fresh && second.fresh)) continue;
        // A touch that merely lasts wakes nobody, or a resting body could not stay asleep. It does
        // so only when a kinematic body or scenery in the pair has changed.
        const bool shoved = (first.changed && !IsDynamic(first)) || (second.changed && !IsDynamic(second));
        if (shoved || contact.stage != Stage::Stayed) WakeBodies(contact);
    }
}

void ContactTracker::WakeBodies(const Contact& contact) {
    for (const Proxy* proxy : {ProxyOf(contact.first), ProxyOf(contact.second)}) {
        if (proxy != nullptr && proxy->body != nullptr) proxy->body->Wake();
    }
}

void ContactTracker::Report() {
    // Leaving one zone comes before entering the next.
    for (const Stage stage : {Stage::Exited, Stage::Entered, Stage::Stayed}) {
        for (const Contact& contact : _contacts) {
            // Asked again for each pair, since an earlier callback may have disabled or destroyed
            // a collider.
            if (contact.stage != stage || !contact.IsCurrent()) continue;
            Tell(contact, false);
            Tell(contact, true);
        }
    }
}

void ContactTracker::Tell(const Contact& contact, bool second) {
    const Ref<Collider>& own = second ? contact.second : contact.first;
    const Ref<Collider>& other = second ? contact.first : contact.second;
    if (!own || !other) return;

    // A contact is stored as the first collider feels it; for the second, the normal and the
    // velocity are reversed.
    const float side = second ? -1.0f : 1.0f;
    const Collision collision{own, other, contact.separation.point, contact.separation.normal * side,
                              contact.relativeVelocity * side};
    const auto deliver = [&](Component& listener) {
        switch (contact.stage) {
            case Stage::Entered:
                return contact.trigger ? listener.TriggerEntered(*other) : listener.CollisionEntered(collision);
            case Stage::Stayed:
                return contact.trigger ? listener.TriggerStayed(*other) : listener.CollisionStayed(collision);
            case Stage::Exited:
                return contact.trigger ? listener.TriggerExited(*other) : listener.CollisionExited(collision);
        }
    };
    const auto tellAllOn = [&](const Object& object) {
        // By index, because a callback may add components.
        for (int i = 0; i < object.ComponentCount() && own && other; ++i) {
            Component& listener = object.ComponentAt(i);
            if (listener.IsAlive()) listener.Notify([&] { deliver(listener); });
        }
    };

    const Object& object = own->Owner();
    const Proxy* proxy = ProxyOf(own);
    // A proxy without a body spares the climb through the parents. If a callback has removed the
    // proxy, the hierarchy is asked instead.
    const Ref<Rigidbody> body = proxy == nullptr || proxy->body != nullptr ? own->AttachedBody() : nullptr;
    if (!object.IsActiveInHierarchy()) return;
    tellAllOn(object);
    // When the body sits on the collider's own object, its components have been told already.
    if (body && &body->Owner() != &object && body->IsActiveAndEnabled()) tellAllOn(body->Owner());
}

}  // namespace engine::physics
