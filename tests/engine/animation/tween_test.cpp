/*
 * Runs tweens on a clock that the tests move by hand, then checks the poses reached and which end
 * callbacks ran. The curve test is plain arithmetic and uses no engine fixture.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

using TweenTest = EngineTest;

TEST(EaseTest, EveryCurvedEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index < static_cast<int>(Ease::Step); ++index) {
        const auto ease = static_cast<Ease>(index);
        // Samples lie 0.001 apart, so the 0.03 limit allows a slope of about 30 but catches a
        // break in the curve.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.03f) << index;
    }
    EXPECT_EQ(EaseNamed("OutBack"), Ease::OutBack);
    EXPECT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheOneBeforeEnded) {
    const Ref<Object> bill = Object::Create("Bill");
    bill->SetActive(false);
    int completed = 0;
    TweenPosition(bill, Axis::X, 4, 0.4f).WithEase(Ease::Linear);
    TweenPosition(bill, Axis::Y, 2, 0.2f);
    TweenPosition(bill, Axis::Y, 1, 0.2f).WithEase(Ease::Linear).WithDelay(0.2f).OnComplete([&] { ++completed; });
    StepOnce(0.3);
    // X is 0.3/0.4 of the way to 4. Y reached 2 at 0.2 s and is halfway from there to 1; a start
    // value taken when the tween was made would give 0.5.
    EXPECT_THAT(bill->Position(), IsNear(Vec3(3, 1.5f, 0), 1e-4f));
    RunFor(1);
    EXPECT_EQ(bill->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, OnlyATweenThatReachesItsEndCallsBack) {
    const Ref<Object> kept = Object::Create("Kept");
    const Ref<Object> doomed = Object::Create("Doomed");
    std::string ended;
    const Tween killed = TweenScale(kept, Vec3(2), 1).OnComplete([&] { ended += "killed"; });
    const Tween orphan = TweenScale(doomed, Vec3(2), 1).OnComplete([&] { ended += "orphan"; });
    const Tween hurried = TweenLocalRotation(kept, {0, 350, 0}, 1).OnComplete([&] {
        ended += "hurried";
        TweenPosition(kept, UP, 0);
    });
    StepOnce(0.2);
    // The turn takes the short way, from 360 down to 350.
    EXPECT_GT(kept->Euler().y, 350);
    killed.Kill();
    const Vec3 scale = kept->LocalScale();
    doomed->Destroy();
    hurried.Complete();
    // A second Complete must not run the callback again, or "hurried" would appear twice.
    hurried.Complete();
    EXPECT_NEAR(kept->Euler().y, 350, 1e-3f);

    RunFor(2);
    EXPECT_EQ(ended, "hurried");
    EXPECT_EQ(kept->LocalScale(), scale);
    EXPECT_EQ(kept->Position(), UP);
    EXPECT_FALSE(orphan.IsRunning());
}

}  // namespace
