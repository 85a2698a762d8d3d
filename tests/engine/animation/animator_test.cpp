/*
 * Drives an Animator through small state machines written as assets and watches its effect on a
 * Lamp and a child object. Make() writes the machine, spawns the object and runs one frame;
 * After() sets a trigger, runs a frame and returns the state reached. Time advances only through
 * the step calls, so the expected values can be worked out exactly. State carries over within a
 * test: triggers, parameters and clip time left by one step matter to the next.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

// Records what an animator does to a component: the fields that tracks write, the methods that
// events call, and how often it is told of changes.
class Lamp : public Component {
public:
    // Clips and events find the members by these names, as in "Lamp.glow" or "method: Note".
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("glow", &Lamp::glow).Add("color", &Lamp::color);
        fields.Method("Note", &Lamp::Note).Method("Vanish", &Lamp::Vanish);
    }

    void Note(const std::string& text) { heard += text; }
    // Destroys the object while the animator is still handing out events, the hardest moment for
    // it.
    void Vanish() { Owner().DestroyNow(); }
    void FieldsAnimated() override { ++changes; }

    float glow = 0;
    Color color;
    std::string heard;
    int changes = 0;
};

class AnimatorTest : public EngineTest {
protected:
    void Install(Application& application) override {
        EngineTest::Install(application);
        // Needed so that the template in Make() can name the component.
        application.Register<Lamp>();
    }

    void Make(const std::string& machine) {
        WriteAsset("animators/machine.yaml", machine);
        object = Spawn(R"(
components: [{Animator: {controller: machine}}, Lamp]
children: [{name: Arm, position: [1, 2, 3]}])");
        animator = object->Get<Animator>();
        lamp = object->Get<Lamp>();
        arm = object->Find("Arm");
        // A frame of no length puts the machine into its first state without using up clip time,
        // so the times in the tests count from zero.
        StepOnce(0);
    }

    std::string After(const std::string& trigger) {
        animator->SetTrigger(trigger);
        Step();
        return animator->StateName();
    }

    Ref<Object> object;
    Ref<Object> arm;
    Ref<Animator> animator;
    Ref<Lamp> lamp;
};

TEST_F(AnimatorTest, TriggersLatchUntilUsedOrReset) {
    Make(R"(
states:
  Idle: {clip: {length: 1, loop: true}}
  Heavy: {on: Run, when: [Size >= 2, not Hurt]}
  Jump: {clip: {length: 0.5}, then: Idle, to: {Roll: {on: Land, at: 0.5}}}
  Roll: {on: []}
  Slide: {when: IsSlide, to: {Idle: {when: not IsSlide}}})");
    EXPECT_EQ(After("Unknown"), "Idle");
    // Roll has an empty list of triggers, so its own name does not lead there; Jump, which lists
    // none, answers to its name.
    EXPECT_EQ(After("Roll"), "Idle");
    EXPECT_EQ(After("Idle"), "Idle");
    // Run arrives while Size is still 0, so the condition fails, but the trigger stays set.
    EXPECT_EQ(After("Run"), "Idle");
    animator->SetInt("Size", 2);
    Step(2);
    EXPECT_EQ(animator->StateName(), "Heavy") << "Run waited for its condition, and Idle was used up";

    EXPECT_EQ(After("Jump"), "Jump");
    // Jump lets Land through only from half of its clip, 0.25 s in. The trigger waits, and the 0.3
    // s that follow carry it to Roll.
    EXPECT_EQ(After("Land"), "Jump");
    RunFor(0.3);
    EXPECT_EQ(animator->StateName(), "Roll");

    animator->SetTrigger("Land");
    // With Land withdrawn, the jump of 0.5 s plays to its end and goes on to Idle instead of Roll.
    animator->ResetTrigger("Land");
    After("Jump");
    RunFor(0.6);
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetBool("IsSlide", true);
    // Resetting a trigger must leave a bool of that name alone, so Slide is still entered.
    animator->ResetTrigger("IsSlide");
    Step();
    EXPECT_EQ(animator->StateName(), "Slide");
    animator->SetBool("IsSlide", false);
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, EventsComeExactlyOnceHoweverLongTheFrame) {
    Make(R"(
parameters: {Pace: 1}
states:
  Run:
    speed: Pace
    clip: {length: 0.1, loop: true, events: [{time: 0.05, method: Note, argument: b}, {time: 0, method: Note, argument: a}]}
  Hit: {clip: {events: [{time: 0.2, method: Note, argument: x}]}}
  Die: {clip: {events: [{time: 0, method: Vanish}, {time: 0, method: Vanish}]}})");
    // One frame covers nearly three rounds of the 0.1 s loop, with events at 0, 0.05, 0.1, 0.15,
    // 0.2 and 0.25. They come in order of time, although the list names the later one first.
    StepOnce(0.27);
    EXPECT_EQ(lamp->heard, "ababab");
    // At speed 0 the loop stands still, so a whole second adds no event.
    animator->SetFloat("Pace", 0);
    RunFor(1);
    After("Hit");
    RunFor(1);
    EXPECT_EQ(lamp->heard, "abababx");

    // Two events fall on the same moment. The first destroys the object, and the second must not
    // be delivered to what is gone.
    animator->SetTrigger("Die");
    Step(2);
    EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, KeyedClipsDriveFieldsAndPartsAndThenLeaveThemAlone) {
    Make(R"(
states:
  Rest: {}
  Show:
    clip:
      tracks:
        Arm:position.y+: {0: 0, 0.4 InQuad: 4}
        Arm:active: {0: false, 0.3: true}
        Lamp.glow: {0: 0, 0.4: 1}
        Lamp.color.a: 0.5)");
    // The track adds to y only, so an x set from outside has to survive.
    arm->SetLocalPosition({7, 2, 3});
    animator->SetTrigger("Show");
    StepOnce(0.2);
    // Halfway to 0.4 s, InQuad gives 0.5 * 0.5 * 4 = 1, added to the resting y of 2. The glow has
    // no ease and is at exactly half.
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(7, 3, 3), 1e-4f));
    EXPECT_FALSE(arm->IsActive());
    EXPECT_NEAR(lamp->glow, 0.5f, 1e-4f);
    EXPECT_EQ(lamp->color, WHITE.WithAlpha(0.5f));
    EXPECT_GT(lamp->changes, 0);

    RunFor(0.5);
    EXPECT_TRUE(arm->IsActive());
    // The clip ended at 0.4 s and no longer writes, so a value set afterwards stays.
    lamp->glow = 9;
    Step();
    EXPECT_EQ(lamp->glow, 9);

    // Leaving the state puts back the values from before the clip, overriding even the 9 set
    // above; x was never animated and keeps its 7.
    After("Rest");
    EXPECT_EQ(arm->LocalPosition(), Vec3(7, 2, 3));
    EXPECT_EQ(lamp->glow, 0);
}

TEST_F(AnimatorTest, BlendsAndInterruptedFadesNeverJump) {
    Make(R"(
fade: 0.4
states:
  Low: {clip: {tracks: {Lamp.glow: 0}}}
  High: {clip: {tracks: {Lamp.glow: 8}}}
  Turn: {blend: Side, clips: {-1: {tracks: {Lamp.glow: -10}}, 0: {tracks: {Lamp.glow: 0}}, 1: {tracks: {Lamp.glow: 20}}}})");
    animator->SetTrigger("High");
    StepOnce(0.2);
    // Half of the 0.4 s fade from 0 to 8 has passed.
    EXPECT_NEAR(lamp->glow, 4, 1e-3f);
    animator->SetTrigger("Turn");
    StepOnce(0.1);
    // The interrupted fade goes on from the 4 it had reached. A quarter of the new fade towards 0,
    // the middle clip while Side is unset, leaves 3.
    EXPECT_NEAR(lamp->glow, 3, 1e-3f);

    RunFor(1);
    // A value beyond the last clip is held at it, so -5 gives -10. Between clips the blend is
    // linear: 0.75 of the way from 0 to 20 is 15.
    for (const auto [side, glow] : {std::pair{-5.0f, -10.0f}, {-0.25f, -2.5f}, {0.75f, 15.0f}}) {
        animator->SetFloat("Side", side);
        Step();
        EXPECT_NEAR(lamp->glow, glow, 1e-3f);
    }
}

TEST_F(AnimatorTest, PlaysFromAnOffsetWithOverridesAndStartsOverWhenReactivated) {
    WriteAsset("clips/slow.yaml", "tracks: {Lamp.glow: {0: 0, 2: 1}}");
    WriteAsset("clips/other/bright.yaml", "tracks: {Lamp.glow: 5}");
    Make("states: {Rest: {}, Rise: slow, Open: {}}");
    EXPECT_EQ(animator->ClipName(), "");
    animator->Play("Rise", 0.5f);
    StepOnce(0.2);
    // The offset is a share of the clip: half of 2 s, plus the 0.2 s played, is 1.2 / 2 = 0.6.
    EXPECT_NEAR(lamp->glow, 0.6f, 1e-4f);

    // Rise is the only state with a clip, so the front of the list is the slow one.
    animator->OverrideClip(*animator->Controller()->Clips().front(), Assets::Load<Clip>("other/bright"));
    Step();
    EXPECT_EQ(animator->ClipName(), "bright");
    EXPECT_EQ(lamp->glow, 5);

    object->SetActive(false);
    // Deactivating returns the machine to its first state. The trigger is kept but not acted on
    // until the object is active again.
    EXPECT_EQ(After("Open"), "Rest");
    object->SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Open");
    EXPECT_EQ(lamp->glow, 0);
}

TEST_F(AnimatorTest, BonesAreRewrittenEveryFrameUnlessItIsDisabled) {
    const Ref<Object> girl = Instantiate(Assets::Load<Template>("models/characters/Default"));
    const Ref<Object> hips = girl->Find("**/Hips");
    animator = girl->Add<Animator>();
    animator->SetController(Assets::Load<AnimatorController>("runner"));
    After("HitFall");
    RunFor(5);

    const Vec3 fallen = hips->LocalPosition();
    hips->SetLocalPosition(Vec3(9));
    Step();
    // Unlike the fields above, bones are written again in each frame even after the clip has run
    // out.
    EXPECT_EQ(hips->LocalPosition(), fallen);
    animator->SetEnabled(false);
    hips->SetLocalPosition(Vec3(9));
    Step();
    EXPECT_EQ(hips->LocalPosition(), Vec3(9));
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    for (const char* state : {"{then: Nowhere}", "{when: A ~ 2}", "no_such_clip",
                              "{clip: {tracks: {scale: {1: 0, 0: 1}}}}", "{clip: {tracks: {scale: {1 Wobbly: 0}}}}"}) {
        WriteAsset("animators/wrong.yaml", fmt::format("states:\n  Idle: {}", state));
        EXPECT_FALSE(Assets::TryLoad<AnimatorController>("wrong"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("wrong.yaml:2"))) << state;
    }
    // The file itself is well formed; that there is no part called Leg shows only once the machine
    // meets the object, so the error comes from Make().
    Make("states:\n  Idle: {}\n  Wave: {clip: {tracks: {Leg:scale: 2}}}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("machine.yaml:3")));
}

}  // namespace
