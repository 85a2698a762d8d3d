/*
 * Checks how many particles an emitter has alive, when an effect ends, and that game code can
 * change live particles.
 */
#include "engine/render/particles.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class ParticlesTest : public EngineTest {
protected:
    Ref<Particles> Emitter(const std::string& fields, const std::string& rest = "") {
        return Spawn("components: [{Particles: {" + fields + "}}]\n" + rest)->Get<Particles>();
    }
};

TEST_F(ParticlesTest, EmitsTheSameCountWhateverTheFrameLength) {
    for (const double frame : {0.01, 0.25}) {
        const auto emitter = Emitter(
            "loop: true, delay: 0.1, duration: 0.2, burst: 3, bursts: [{time: 0.1, count: 1}], rate: 10, lifetime: 9");
        for (int i = 0; i < RoundToInt(0.75 / frame); ++i) StepOnce(frame);
        // Over 0.75 s, loops begin at 0.1, 0.3, 0.5 and 0.7, which gives four bursts of 3. The
        // timed burst falls at 0.2, 0.4 and 0.6, and a rate of 10 over 0.65 s adds 6 whole
        // particles. A lifetime of 9 keeps them all alive to be counted.
        EXPECT_EQ(emitter->Live().size(), 4 * 3 + 3 * 1 + 6) << frame;
    }
}

TEST_F(ParticlesTest, PlaysWithItsChildrenAndGoesWhenTheLastIsDone) {
    const auto effect = Emitter("playOnEnable: false, destroyWhenDone: true, burst: 2, lifetime: 0.2",
                                "children: [{components: [{Particles: {playOnEnable: false, burst: 5}}]}]");
    const auto child = effect->Owner().Child(0).Get<Particles>();
    RunFor(1);
    effect->Play();
    effect->Play();
    Step();
    EXPECT_EQ(child->Live().size(), 5);
    effect->Clear();
    effect->Play();
    RunFor(0.5);
    // Its own particles ended after 0.2 s, but the child's still live and hold the effect back.
    ASSERT_TRUE(effect);
    EXPECT_EQ(child->Live().size(), 5);
    RunFor(0.6);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, GameCodeSteersThemAndKeepsItsOwnRandomNumbers) {
    RandomStream expected = Random();
    const auto emitter = Emitter("burst: 2, spread: 0, speed: 1, colors: [black]", "position: [5, 0, 0]\nscale: 2");
    emitter->SetStartColors({WHITE});
    Step();
    emitter->Owner().SetPosition({});
    emitter->Live()[0].remaining = 0;
    emitter->Live()[1].position.z = 3;
    StepOnce(0.25);

    ASSERT_EQ(emitter->Live().size(), 1);
    // It stays at x = 5 although the emitter moved, and rises by speed 1 * scale 2 * 0.25 s = 0.5.
    EXPECT_THAT(emitter->Live()[0].position, IsNear(Vec3(5, 0.5f, 3), 1e-4f));
    EXPECT_EQ(emitter->Live()[0].color, WHITE);
    EXPECT_EQ(Random().Next(), expected.Next());
}

}  // namespace
