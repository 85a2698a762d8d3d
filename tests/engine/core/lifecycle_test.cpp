/*
 * Spawns probes that log their callbacks into one shared list, steps frames by hand, and compares
 * the log with the expected order. Hooks on a probe let a test destroy, deactivate or throw from
 * inside a callback. Further cases cover scene loading and unloading, smoothing of stepped motion,
 * relaunching and pausing.
 */
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by all probes, so the log shows order across objects. It outlives a test, hence the clear
// in SetUp.
std::vector<std::string> calls;

/// Notes each of its callbacks as "name:callback", and runs the hook for it.
struct Probe : Component {
    static void Describe(Fields<Probe>& fields) { fields.Add("peer", &Probe::peer); }

    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void BeforeFirstFrame() override { Note("first"); }
    void PhysicsStep() override { Note("step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void Disabled() override { Note("disabled"); }
    // Names the peer while its reference still holds, which shows whether objects dying together
    // can still see each other.
    void Destroyed() override { Note(peer ? "destroyed beside " + peer->Name() : "destroyed"); }

    void Note(const std::string& callback) {
        // The call is logged before its hook runs, so a hook that throws or destroys the object
        // doesn't lose the entry.
        calls.push_back(Owner().Name() + ":" + callback);
        if (hooks.contains(callback)) hooks[callback]();
    }

    Ref<Object> peer;
    std::map<std::string, std::function<void()>> hooks;
};

struct EarlyProbe : Probe {
    // A lower order puts this probe ahead of plain ones, even those on its parent. Disabling and
    // destroying don't follow it.
    static void Describe(Fields<EarlyProbe>& fields) { fields.Base<Probe>().Order(-1); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        App().Register<Probe, EarlyProbe>();
        calls.clear();
    }

    // Empties the log as it reads it, so the next check sees new calls alone.
    static std::string TakeCalls() { return fmt::format("{}", fmt::join(std::exchange(calls, {}), " ")); }

    Ref<Probe> Make(const std::string& name, const Ref<Object>& parent = {}) {
        return Object::Create(name, parent)->Add<Probe>();
    }

    /// Gets past the first frame and forgets its calls.
    void Settle() {
        // A frame of zero length brings the first-frame callbacks without a physics step.
        StepOnce(0);
        calls.clear();
    }
};

TEST_F(LifecycleTest, CallbacksComeInOrder) {
    const auto a = Spawn(R"({name: a, components: [Probe], children: [
        {name: b, components: [EarlyProbe]},
        {name: off, components: [{Probe: {enabled: false}}]},
        {name: hidden, active: false, components: [Probe]}]})");
    // A disabled component is created but not enabled. One on an inactive object isn't even
    // created, and so gets no destroyed callback later.
    EXPECT_EQ(TakeCalls(), "b:created a:created off:created b:enabled a:enabled");
    StepOnce(0.04);
    // 0.04 s holds two physics steps, and both run before the single update.
    EXPECT_EQ(TakeCalls(), "b:first a:first b:step a:step b:step a:step b:update a:update b:late a:late");

    a->Destroy();
    a->Destroy();
    // Destroy takes effect at the end of the frame, so the object is still alive here and gets one
    // more update. The repeated call adds no second set of callbacks.
    EXPECT_TRUE(a);
    StepOnce(0);
    EXPECT_EQ(TakeCalls(),
              "b:update a:update b:late a:late a:disabled b:disabled a:destroyed b:destroyed off:destroyed");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), DeadReference);
}

TEST_F(LifecycleTest, AnythingMayBeDestroyedInsideAnyCallback) {
    for (const char* callback : {"first", "step", "update", "late", "disabled", "destroyed"}) {
        const auto parent = Make("parent");
        const auto child = Make("child", parent->Owner());
        const auto other = Make("other");
        // The hook keeps a raw pointer because a Ref throws once its object is dead, and the hook
        // goes on using the probe after destroying its parent.
        child->hooks[callback] = [&, self = child.Get()] {
            Make("orphan", self->Owner());
            if (other) other->Owner().DestroyNow();
            if (parent) parent->Owner().DestroyNow();
            self->Owner().SetActive(false);
        };
        StepOnce(0.02);
        // The "disabled" and "destroyed" hooks haven't fired by now, so this sets them off. In the
        // other rounds the child is already gone.
        if (child) child->Owner().Destroy();
        StepOnce(0.02);

        EXPECT_FALSE(parent || child || other) << callback;
        for (const char* call : {"parent:destroyed", "child:destroyed", "other:destroyed", "child:disabled"}) {
            EXPECT_EQ(std::ranges::count(calls, call), 1) << call << " in " << callback;
        }
        // Inactive ones are included, so an orphan made by the hook beneath the dying child would
        // be found as well.
        EXPECT_THAT(Scenes::FindAll<Probe>(Inactive::Include), IsEmpty());
        calls.clear();
    }
}

TEST_F(LifecycleTest, DeactivatedObjectMissesTheRestOfTheFrameAndAThrowStopsNobodyElse) {
    const auto first = Make("a"), second = Make("b"), third = Make("c");
    Settle();
    first->hooks["update"] = [&] {
        second->Owner().SetActive(false);
        // Throws through an empty reference. The error ends this one callback: the probe still
        // gets its late update, and the others go on.
        Ref<Probe>()->Note("unreachable");
    };
    StepOnce(0);
    EXPECT_EQ(TakeCalls(), "a:update b:disabled c:update a:late c:late");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe on 'a': Used an empty reference to a Probe")));
}

TEST_F(LifecycleTest, ReloadDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    WriteAsset("scenes/room.yaml", R"(children: [{name: a, components: [{Probe: {peer: /b}}]},
                                                 {name: b, components: [{Probe: {peer: /a}}]}])");
    Scenes::Load("room");
    const auto kept = Object::Create("kept");
    kept->KeepAcrossLoads();
    Settle();

    const auto reload = Scenes::Load("room");
    reload->onDone.Add([] { calls.emplace_back("done"); });
    EXPECT_FALSE(reload->isDone);
    StepOnce(0);
    // Both old probes still see their peer while being destroyed, so neither is freed until both
    // callbacks have run. The new scene is created and enabled before onDone, and its first frame
    // comes after.
    EXPECT_THAT(TakeCalls(), testing::StartsWith("a:disabled b:disabled a:destroyed beside b b:destroyed beside a "
                                                 "a:created b:created a:enabled b:enabled done a:first b:first"));
    EXPECT_TRUE(kept);

    const auto broken = Scenes::Load("nowhere");
    StepOnce(0);
    EXPECT_TRUE(broken->isDone && !broken->succeeded);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // A load that fails leaves the current scene standing.
    EXPECT_TRUE(Scenes::FindNamed("a"));
}

TEST_F(LifecycleTest, AdditiveScenesComeAndGoBesideTheActiveOne) {
    WriteAsset("scenes/main.yaml", "children: [{name: main}]");
    WriteAsset("scenes/extra.yaml", "children: [{name: extra, tag: Exit}]");
    Scenes::Load("main");
    Scenes::Load("extra", LoadMode::Additive);
    Step();
    EXPECT_EQ(Scenes::Active().Name(), "main");

    const Ref<Scene> extra = Scenes::FindTagged("Exit")->GetScene();
    Scenes::SetActive(*extra);
    // New objects go into the active scene, so the guest belongs to extra and goes with it.
    const auto guest = Object::Create("guest");
    Scenes::Unload(extra);
    // Asking again while an unload is pending is allowed, and reports success too.
    const auto again = Scenes::Unload(extra);
    EXPECT_TRUE(extra->IsUnloading());
    // The scene of kept objects can't be unloaded; the request is ignored.
    Scenes::Unload(&Scenes::Kept());
    EXPECT_FALSE(Scenes::FindNamed("main")->GetScene()->IsUnloading() || Scenes::Kept().IsUnloading());
    Step();
    EXPECT_TRUE(again->succeeded);
    EXPECT_FALSE(guest || extra);
    // With the active scene gone, the remaining one takes over.
    EXPECT_EQ(Scenes::Active().Name(), "main");
}

TEST_F(LifecycleTest, StepMotionIsSmoothedForTheViewOnly) {
    const auto mover = Make("mover");
    mover->hooks["step"] = [&] { mover->Owner().SetPosition(mover->Owner().Position() + FORWARD); };
    float seen = 0;
    App().On(Phase::Cameras, [&] { seen = mover->Owner().Position().z; });

    // Smoothing needs earlier step poses to work from, so measuring starts after two frames.
    Step(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = seen;
        Step();
        // The object moves 1 unit per step, so the view should advance evenly by FRAME / STEP; at
        // 1/60 s and 0.02 s that is 0.8333. Outside the camera phase the position stays a whole
        // number of steps.
        EXPECT_NEAR(seen - before, FRAME / Time::STEP, 1e-4);
        EXPECT_EQ(mover->Owner().Position().z, std::round(mover->Owner().Position().z));
    }
    mover->hooks["late"] = [&] { mover->Owner().SetPosition({0, 0, 100}); };
    Step();
    EXPECT_EQ(seen, 100) << "a jump outside the step is not smoothed";
}

TEST_F(LifecycleTest, RelaunchResetsStaticStateAndRepeatsTheRun) {
    static PerRun<int> counter;
    static StaticEvent<> event;
    const auto run = [&] {
        Launch();
        // Launch must have cleared the event and the counter. A handler left from the run before
        // would draw twice and change the total.
        event.Add([] { *counter += Random().Range(1, 1'000'000); });
        event();
        Step(3);
        return std::tuple(*counter, Time::Now(), Time::Frame());
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    options.seed = 1;
    // Time and frame count are the same in this run, so the difference has to come from the random
    // draw.
    EXPECT_NE(run(), first);
}

TEST_F(LifecycleTest, APauseCountsOnTheRealClockAlone) {
    Step();
    const float before = Time::Now();
    App().SetPaused(true);
    StepOnce(100);
    App().SetPaused(false);
    Step();
    // The 100 s spent paused must not be caught up afterwards: game time moves by one frame.
    EXPECT_NEAR(Time::Now() - before, FRAME, 1e-5);
    EXPECT_GT(Time::Real(), 100);
}

}  // namespace
