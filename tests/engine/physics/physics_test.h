/*
 * Shared ground for the physics tests: a fixture that builds simple bodies and counts physics
 * steps, and two components, one that records contacts and one that runs a test's code inside a
 * step. The fixture registers both components before a test spawns anything, since scene texts
 * name ContactLog.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Writes down the contacts of its object.
struct ContactLog : engine::Component {
    void TriggerEntered(engine::Collider& other) override {
        events.push_back("enter " + other.Owner().Name());
        // Called last, after the event is written, because a test's callback may destroy the
        // object this log belongs to or throw.
        if (onEnter) onEnter(other);
    }
    void TriggerStayed(engine::Collider&) override { ++stays; }
    void TriggerExited(engine::Collider& other) override { events.push_back("exit " + other.Owner().Name()); }
    void CollisionEntered(const engine::Collision& collision) override {
        events.push_back("hit " + collision.other->Owner().Name());
        lastHit = collision;
    }
    void CollisionStayed(const engine::Collision&) override { ++stays; }
    void CollisionExited(const engine::Collision& collision) override {
        events.push_back("left " + collision.other->Owner().Name());
    }

    std::vector<std::string> events;
    // Counts trigger and collision stays together, one for each contact and step.
    int stays = 0;
    engine::Collision lastHit;
    std::function<void(engine::Collider&)> onEnter;
};

/// Runs a test's code where the game's would run.
struct StepScript : engine::Component {
    void PhysicsStep() override {
        if (work) work();
    }
    std::function<void()> work;
};

class PhysicsTest : public EngineTest {
protected:
    using Vec3 = engine::Vec3;
    template <class T>
    using Ref = engine::Ref<T>;

    void SetUp() override {
        EngineTest::SetUp();
        App().Register<ContactLog, StepScript>();
    }

    // The position is the box's centre, and the size is applied as the object's scale. The box has
    // no Rigidbody, so it stays put unless a test adds one.
    Ref<engine::Object> Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        const auto box = engine::Object::Create(name);
        box->SetPosition(position);
        box->SetLocalScale(size);
        box->Add<engine::BoxCollider>()->SetTrigger(trigger);
        return box;
    }

    /// Its top is at height zero.
    Ref<engine::Object> Floor(float length = 100) { return Box("Floor", {0, -0.5f, 0}, {20, 1, length}); }

    // The capsule's centre is half its height up, so the position given is that of the feet.
    Ref<engine::Rigidbody> Runner(Vec3 position = {}) {
        const auto runner = Spawn(R"(
name: Runner
components:
  - CapsuleCollider: {radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
  - Rigidbody: {mass: 80, freezeRotation: true}
  - ContactLog
)");
        runner->SetPosition(position);
        return runner->Get<engine::Rigidbody>();
    }

    /// Runs exactly this many physics steps, calling `each` at the start of every one.
    void Steps(int count, const std::function<void()>& each = {}) {
        const auto script = engine::Object::Create("Script")->Add<StepScript>();
        script->work = [&] {
            --count;
            if (each) each();
        };
        while (count > 0) Step();
        // The script refers to this call's count and function, so it has to be gone before they
        // are.
        script->Owner().DestroyNow();
    }
};
