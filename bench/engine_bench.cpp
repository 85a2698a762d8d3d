// The engine's two speed goals, on a track of 2,000 objects with 300 solid and 200 trigger colliders:
// a frame without drawing in 0.3 ms, and loading the scene again in 20 ms.

#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

constexpr float TRACK_LENGTH = 600;
constexpr float RUNNING_SPEED = 16;

/// 300 tiles of four objects, 200 pickups of three, 199 trees and the runner.
constexpr const char* TRACK = R"(
children:
  - name: Tile
    layer: Road
    position: [0, -0.5, 0]
    repeat: {count: 300, step: [0, 0, 2]}
    components: [{BoxCollider: {size: [6, 1, 2]}}]
    children: [{name: Top}, {name: Edge, position: [-3, 0, 0], repeat: {count: 2, step: [6, 0, 0]}}]
  - name: Pickup
    position: [0, 1, 0]
    repeat: {count: 200, step: [0, 0, 3]}
    components: [{SphereCollider: {trigger: true}}, {Spinner: {speed: 90}}]
    children: [{name: Model}, {name: Sparkle, active: false}]
  - {name: Tree, position: [8, 0, 0], repeat: {count: 199, step: [0, 0, 3]}}
  - name: Runner
    layer: Player
    components:
      - CapsuleCollider: {radius: 0.35, height: 1.8, center: [0, 0.9, 0]}
      - Rigidbody: {mass: 80, freezeRotation: true}
      - TrackRunner
)";

/// Turns a pickup with its collider, which is the dear way to do it.
class Spinner : public Component {
public:
    static void Describe(Fields<Spinner>& fields) { fields.Add("speed", &Spinner::_speed); }

private:
    void Update() override { Owner().Rotate(UP * (_speed * Time::Delta())); }

    float _speed = 0;
};

/// Feels for the ground and runs on, lap after lap.
class TrackRunner : public Component {
public:
    void TriggerEntered(Collider&) override { ++pickups; }

    int pickups = 0;

private:
    void PhysicsStep() override {
        Rigidbody& body = *Get<Rigidbody>();
        if (!Physics::CastRay(body.Position() + UP, DOWN, 4, _road)) return;
        body.MoveBy(FORWARD * (RUNNING_SPEED * Time::STEP));
        body.SetVelocity({});
        if (body.Position().z > TRACK_LENGTH - 10) body.SetPosition({});
    }

    void Created() override { _road = LayerMask::Named("Road"); }

    LayerMask _road;
};

class Track : public Sandbox {
public:
    Track() {
        WriteAsset("scenes/Track.yaml", TRACK);
        Launch();
        App().Register<Spinner, TrackRunner>();
        Load();
    }

    /// Replaces the scene and runs its first frame, physics step included.
    void Load() {
        Scenes::Load("Track");
        StepOnce(Time::STEP);
    }

    void Report(benchmark::State& state) {
        int objects = 0;
        Scenes::Active().Root().Walk(Inactive::Include, [&](Object&) { return ++objects > 0; });
        state.counters["objects"] = objects;
        state.counters["colliders"] = static_cast<double>(Scenes::FindAll<Collider>().size());
        for (const std::string& error : TakeErrors()) state.SkipWithError(error.c_str());
    }
};

void FrameWithoutDrawing(benchmark::State& state) {
    Track track;
    for ([[maybe_unused]] const auto iteration : state) track.Step();
    track.Report(state);
    state.counters["pickups"] = Scenes::Find<TrackRunner>()->pickups;
}
BENCHMARK(FrameWithoutDrawing)->Unit(benchmark::kMillisecond);

void LoadCachedScene(benchmark::State& state) {
    Track track;
    for ([[maybe_unused]] const auto iteration : state) track.Load();
    track.Report(state);
}
BENCHMARK(LoadCachedScene)->Unit(benchmark::kMillisecond);

}  // namespace
