/*
 * Finds contacts between boxes and round shapes for Bullet with the engine's own Separate. The
 * dispatcher asks the factory for an algorithm for such a pair, in either order, and the factory
 * builds it in the dispatcher's memory. On each pass the algorithm turns both Bullet shapes into
 * Shape values and reports up to three contacts into the one manifold that it holds from
 * construction to destruction.
 */
#include "engine/physics/round_box_contacts.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/shape.h"

namespace engine::physics {
namespace {

Shape ShapeOf(const btCollisionObjectWrapper& wrapper) {
    const btTransform& pose = wrapper.getWorldTransform();
    Shape shape{FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    const btCollisionShape* source = wrapper.getCollisionShape();
    if (source->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Bullet keeps a box's half size with the margin taken off; this getter adds it back, so
        // the faces lie where they were asked for.
        shape.halfSize = FromBullet(static_cast<const btBoxShape*>(source)->getHalfExtentsWithMargin());
    } else if (source->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        shape.radius = static_cast<const btSphereShape*>(source)->getRadius();
    } else {
        // Whatever is neither box nor sphere is read as a capsule, which holds only while the
        // factory is registered for these three types alone.
        shape.radius = static_cast<const btCapsuleShape*>(source)->getRadius();
        // Bullet's half height leaves out the round ends, just as halfSize.y does.
        shape.halfSize.y = static_cast<const btCapsuleShape*>(source)->getHalfHeight();
    }
    return shape;
}

class RoundBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                      const btCollisionObjectWrapper* second)
        : btActivatingCollisionAlgorithm(info, first, second),
          _manifold(m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject())) {}
    ~RoundBoxAlgorithm() override { m_dispatcher->releaseManifold(_manifold); }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        // The result writes into this manifold, so it has to be set before the first contact is
        // added.
        result->setPersistentManifold(_manifold);
        Shape a = ShapeOf(*first);
        Shape b = ShapeOf(*second);
        // Captures the shapes by reference, so the calls below see the round shape after it has
        // been changed. Bullet wants the normal towards the first shape and the point on the
        // second, which is what Separate returns.
        const auto addContact = [&] {
            const Separation separation = Separate(a, b);
            result->addContactPoint(ToBullet(separation.normal), ToBullet(separation.point), separation.distance);
        };
        addContact();

        // A capsule lying down rests on both of its ends.
        Shape& round = a.IsRound() ? a : b;
        if (round.halfSize.y > 0.0f) {
            // Both ends are taken before the line is cut to nothing, because HalfLine reads
            // halfSize.y. From then on the shape is a sphere, put at one end and then the other.
            const Vec3 ends[] = {round.center - round.HalfLine(), round.center + round.HalfLine()};
            round.halfSize.y = 0.0f;
            for (const Vec3& end : ends) {
                round.center = end;
                addContact();
            }
        }
        // Brings contacts kept from earlier steps up to the present poses and drops those that
        // have drifted apart.
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // One means that nothing is hit before the end of the step.
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(_manifold); }

private:
    btPersistentManifold* _manifold;
};

struct RoundBoxFactory final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override {
        // Bullet hands the memory of an algorithm back to its dispatcher, so it has to come from
        // there and not from plain new.
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
        return new (memory) RoundBoxAlgorithm(info, first, second);
    }
};

}  // namespace

void UseExactRoundBoxContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only a pointer, so the factory must outlive it; having no state, one
    // serves every dispatcher.
    static RoundBoxFactory factory;
    for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        // Bullet looks the pair up by the types in the order it meets them, so both orders are
        // registered.
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &factory);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &factory);
    }
}

}  // namespace engine::physics
