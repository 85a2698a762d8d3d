/*
 * Checks rotations, transforms, curves and number helpers against values worked out by hand, with
 * emphasis on degenerate input: a vertical view, a zero direction, empty curves, NaN and overflow.
 */
#include "support/engine_test.h"

using namespace engine;

namespace {

using MathTest = EngineTest;

TEST_F(MathTest, EulerAnglesTurnAboutZThenXThenYAndReadBackWrapped) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * FORWARD, IsNear(RIGHT, 1e-5));
    EXPECT_THAT(FromEuler({90, 0, 0}) * FORWARD, IsNear(DOWN, 1e-5));
    // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * RIGHT, IsNear(RIGHT, 1e-5));
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -1})), IsNear(Vec3(340, 200, 359), 1e-3));
    // At a pitch of 90 yaw and roll merge, so the angles may read back differently. The rotations
    // are compared instead.
    EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler({90, 40, 10}))), FromEuler({90, 40, 10})), 0.1f);
    for (const Vec3 direction : {UP, BACK, Normalized(Vec3{1, 2, -3})}) {
        EXPECT_THAT(LookRotation(direction) * FORWARD, IsNear(direction, 1e-5));
    }
}

TEST_F(MathTest, ReparentingKeepsTheWorldPose) {
    const auto parent = Spawn("{position: [1, 2, 3], rotation: [10, 70, 0], scale: 2}");
    const auto child = Spawn("{position: [5, 0, 0], rotation: [0, 45, 0], children: [{position: [0, 0, 1]}]}");
    const Vec3 tip = child->Child(0).Position();
    child->SetParent(parent);
    EXPECT_THAT(child->Child(0).Position(), IsNear(tip, 1e-4));
    parent->SetPosition(parent->Position() + UP);
    // A zero direction has to leave the rotation as it is.
    child->SetForward({});
    EXPECT_THAT(child->Child(0).Position(), IsNear(tip + UP, 1e-4));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(MathTest, CurvesFollowTheirTangentsAndClamp) {
    const std::tuple<const char*, float, float> cases[] = {
        {"[[0, 0], [2, 4], [3, 0]]", 0.5f, 1},
        {"[[0, 0], [2, 4], [3, 0]]", 2.5f, 2},
        {"[[1, 5], [2, 7]]", -9, 5},
        {"[[1, 5], [2, 7]]", 9, 7},
        {"[[0, 0, 4], [1, 0, -4]]", 0.5f, 1},
        {"{smooth: [[0, 0], [1, 1]]}", 0.25f, 0.15625f},
        {"3", NAN, 3},
        {"[]", 1, 0},
    };
    for (const auto& [yaml, time, value] : cases) {
        // The tangent case has equal end values, so its midpoint comes from the slopes alone: 4/8
        // + 4/8 = 1. The smooth case is 3t² - 2t³ at 0.25.
        EXPECT_FLOAT_EQ(Decode<Curve>(Data::ParseYaml(yaml, "curve")).Evaluate(time), value) << yaml;
    }
}

TEST_F(MathTest, NumbersConvertSafely) {
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(INFINITY), INT_MAX);
    // The plain % operator overflows on this pair.
    EXPECT_EQ(SafeRemainder(INT_MIN, -1), 0);
    // 1.005 is stored slightly below its written value, and must still round up.
    EXPECT_EQ(FormatTrimmed(1.005, 2), "1.01");
    EXPECT_EQ(FormatTrimmed(999.999, 2), "1000");
    EXPECT_EQ(FormatFixed(-0.01, 1), "0.0");
    // Inserted text isn't scanned again, so the "{0}" that came from an argument stays. Unknown or
    // unclosed placeholders stay too.
    EXPECT_EQ(FillPlaceholders("{1} of {0} {x} {7} {", {"a", "{0}"}), "{0} of a {x} {7} {");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

}  // namespace
