/*
 * Checks the heading computed from a direction, and a camera shake while game time stands still.
 */
#include "foundation/utils/utils_class.h"

#include "support/game_test.h"

using namespace engine;
using Shimrea::Utils::UtilsClass;

namespace {

using UtilsClassTest = GameTest;

TEST_F(UtilsClassTest, HeadingsRunClockwiseFromForward) {
    // Height is ignored and no direction gives 0. The last case lies a hair below zero, where
    // adding 360 rounds to 360 as a float, yet 0 is expected.
    const std::pair<Vec3, float> cases[] = {{{1, 5, 0}, 90}, {BACK, 180}, {LEFT, 270}, {{}, 0}, {{-1e-9f, 0, 1}, 0}};
    for (const auto& [direction, heading] : cases) {
        EXPECT_NEAR(UtilsClass::GetAngleFromVectorFloat(direction), heading, 1e-3);
    }
}

TEST_F(UtilsClassTest, AShakeRunsOnRealTimeAndItsJoltsDoNotAddUp) {
    const auto camera = Spawn("components: [{Camera: {main: true}}]");
    Time::SetScale(0);
    UtilsClass::ShakeCamera(0.1f, 0.5f);
    RunFor(0.6);
    const Vec3 rest = camera->Position();
    // Summed jolts would drift from this length.
    EXPECT_NEAR(glm::length(rest), 0.1f, 1e-4);
    Step();
    EXPECT_EQ(camera->Position(), rest);
}

}  // namespace
