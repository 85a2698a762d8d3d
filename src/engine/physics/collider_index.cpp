/*
 * Mirrors each enabled collider in a proxy, and reads it again only when its object or its
 * settings have changed. `Refresh` finds the outdated ones, and `Read` updates their shape, their
 * leaf in the tree and their tie to a body. The list of changes grows over any number of refreshes
 * until `FinishStep` empties it, so it must be used before then. Searches share one result list
 * and see the colliders as of the last refresh.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {
namespace {

// Sums up the ancestors, so that a new parent anywhere above shows as another number. The collider
// may then belong to another body.
std::size_t LineageOf(const Object& object) {
    std::size_t digest = 0;
    for (const Object* above = object.Parent().Get(); above != nullptr; above = above->Parent().Get()) {
        digest += std::hash<const Object*>{}(above);
    }
    return digest;
}

}  // namespace

Proxy& ColliderIndex::Add(Collider& collider) {
    Proxy& proxy = *_proxies.emplace_back(std::make_unique<Proxy>());
    proxy.collider = &collider;
    proxy.object = &collider.Owner();
    // Not taken back on removal, so a collider that is enabled again counts as a new one wherever
    // ids are remembered.
    proxy.id = ++_lastId;
    proxy.slot = _proxies.size() - 1;
    return proxy;
}

void ColliderIndex::Remove(Proxy& proxy) {
    // The body, the tree and the list of changes hold bare pointers to the proxy, and must let go
    // before it is destroyed.
    Attach(proxy, nullptr);
    if (proxy.leaf != nullptr) _tree.Remove(proxy.leaf);
    if (proxy.changed) std::erase(_changed, &proxy);
    const std::size_t slot = proxy.slot;
    // The last proxy fills the gap: of slots 0 to 4, removing 1 puts the proxy from 4 there, and
    // its slot number must follow.
    std::swap(_proxies[slot], _proxies.back());
    _proxies[slot]->slot = slot;
    _proxies.pop_back();
}

void ColliderIndex::Refresh() {
    for (const auto& proxy : _proxies) {
        const Object& object = *proxy->object;
        if (proxy->stale || proxy->poseVersion != object.PoseVersion() || proxy->layer != object.GetLayer())
            Read(*proxy);
    }
}

void ColliderIndex::Read(Proxy& proxy) {
    const Shape shape = proxy.collider->WorldShape();
    const std::size_t lineage = LineageOf(*proxy.object);
    const bool renewed = proxy.stale || lineage != proxy.lineage || proxy.layer != proxy.object->GetLayer();
    // Noted before the early return, or a pose change that leaves the shape alone would be read
    // again at each refresh.
    proxy.poseVersion = proxy.object->PoseVersion();
    if (!renewed && shape == proxy.shape) return;

    if (renewed) {
        proxy.stale = false;
        proxy.lineage = lineage;
        proxy.layer = proxy.object->GetLayer();
        proxy.trigger = proxy.collider->IsTrigger();
        proxy.surface = proxy.collider->Material() ? Surface(*proxy.collider->Material()) : Surface{};
        const Ref<Rigidbody> owner = proxy.collider->AttachedBody();
        Attach(proxy, owner && owner->IsActiveAndEnabled() ? &Body::Of(*owner) : nullptr);
    }
    // Has to come before the new shape is stored. The first reading of a fresh proxy is a
    // placement, not a movement.
    proxy.hasMoved |= !proxy.fresh && shape != proxy.shape;
    proxy.shape = shape;
    if (proxy.leaf == nullptr) {
        proxy.leaf = _tree.Insert(proxy, shape.center, shape.Extents());
    } else {
        _tree.Move(proxy.leaf, shape.center, shape.Extents());
    }
    if (proxy.body != nullptr) proxy.body->Invalidate();
    if (!std::exchange(proxy.changed, true)) _changed.push_back(&proxy);
}

void ColliderIndex::Attach(Proxy& proxy, Body* body) {
    if (proxy.body == body) return;
    if (proxy.body != nullptr) proxy.body->RemovePart(proxy);
    if (body != nullptr) body->AddPart(proxy);
    proxy.body = body;
}

void ColliderIndex::FinishStep() {
    for (Proxy* proxy : _changed) {
        proxy->settledCenter = proxy->shape.center;
        proxy->changed = false;
        proxy->fresh = false;
    }
    _changed.clear();
}

bool ColliderIndex::CanMeet(const Proxy& first, const Proxy& second) const {
    if (&first == &second || !_settings.LayersMetBy(first.layer).Contains(second.layer)) return false;
    if (first.body == nullptr || second.body == nullptr) return true;
    // A null family is no family, so two bodies without one may meet.
    return first.body != second.body && (first.body->family == nullptr || first.body->family != second.body->family);
}

SolidPart ColliderIndex::PartOf(const Proxy& proxy) const {
    return {proxy.shape, proxy.surface, LayerMask::Of(proxy.layer).bits, _settings.LayersMetBy(proxy.layer).bits};
}

const std::vector<Proxy*>& ColliderIndex::Near(const Shape& shape, Vec3 travel) {
    // The box covers the whole way. With extents of 1, a travel of 4 that ends at 10 gives a
    // center of 8 and a reach of 3.01, from 4.99 to 11.01.
    _tree.FindInBox(shape.center - travel / 2.0f, shape.Extents() + glm::abs(travel) / 2.0f + CONTACT_REACH, _found);
    return _found;
}

const std::vector<Proxy*>& ColliderIndex::OnLine(Vec3 from, Vec3 to) {
    _tree.FindOnLine(from, to, _found);
    return _found;
}

}  // namespace engine::physics
