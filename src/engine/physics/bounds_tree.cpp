/*
 * Keeps the boxes of colliders in a Bullet dynamic tree, where each leaf points back to its
 * `Proxy`. The leaf that `Insert` returns is the handle for moving or removing that box later. The
 * searches compare boxes only, so they yield candidates that still need an exact test.
 */
#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"

namespace engine::physics {
namespace {

/// Room around something that has moved, so that small moves leave the tree alone.
constexpr float SLACK = 0.25f;
/// Rays along an edge of a box must still reach its exact test.
constexpr float SKIN = 0.01f;

btDbvtVolume Volume(Vec3 center, Vec3 extents) {
    return btDbvtVolume::FromCE(ToBullet(center), ToBullet(extents + SKIN));
}

struct Gatherer final : btDbvt::ICollide {
    explicit Gatherer(std::vector<Proxy*>& list) : found(list) { found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

    std::vector<Proxy*>& found;
};

}  // namespace

struct BoundsTree::State {
    btDbvt tree;
    // Kept between box searches to reuse its memory, so two of them must not run on one tree at
    // once.
    btNodeStack stack;
};

BoundsTree::BoundsTree() : _state(std::make_unique<State>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(Proxy& proxy, Vec3 center, Vec3 extents) {
    return _state->tree.insert(Volume(center, extents), &proxy);
}

void BoundsTree::Move(Leaf leaf, Vec3 center, Vec3 extents) {
    btDbvtVolume volume = Volume(center, extents);
    // Does nothing while the leaf's box still holds the new one. Otherwise the new box is stored
    // with 0.25 added on each side, so a collider creeping 0.01 a step changes the tree about
    // every 25 steps.
    _state->tree.update(leaf, volume, SLACK);
}

void BoundsTree::Remove(Leaf leaf) {
    _state->tree.remove(leaf);
}

void BoundsTree::FindInBox(Vec3 center, Vec3 extents, std::vector<Proxy*>& found) const {
    Gatherer gatherer(found);
    _state->tree.collideTVNoStackAlloc(_state->tree.m_root, Volume(center, extents), _state->stack, gatherer);
}

void BoundsTree::FindOnLine(Vec3 from, Vec3 to, std::vector<Proxy*>& found) const {
    Gatherer gatherer(found);
    btDbvt::rayTest(_state->tree.m_root, ToBullet(from), ToBullet(to), gatherer);
}

}  // namespace engine::physics
