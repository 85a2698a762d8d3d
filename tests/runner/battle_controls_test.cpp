/*
 * Checks how the aim's distance turns into the strength of a blow, and what the gauge shows and
 * reports when its needle is stopped. The first part is plain arithmetic without a scene. The
 * gauge tests spawn a small gauge with a needle that doesn't move, stop it by a click and collect
 * the damage it reports through OnStopGate.
 */
#include "engine/ui/text.h"
#include "runner/battle/aim_controller.h"
#include "runner/battle/fight_gate.h"
#include "support/play_test.h"

using namespace engine;

namespace {

TEST(AimTest, ClosenessDecidesImpactAndStrike) {
    struct Case {
        float distance;
        Vec2 range;
        float damage;
        int impact;
        int strike;
    };
    // Closeness falls from 1 at the near end of the range to 0 at the far end: 15 of 50 gives 0.7.
    // Beyond the range it stays at 0, and nearer than its start at 1, as for 5 in a range from 10.
    for (const Case& shot : {Case{5, {0, 50}, 0.9f, 1, 2}, Case{15, {0, 50}, 0.7f, 1, 1}, Case{20, {0, 50}, 0.6f, 0, 1},
                             Case{51, {0, 50}, 0, 0, 0}, Case{5, {10, 50}, 1, 1, 2}}) {
        SCOPED_TRACE(shot.distance);
        const Blow blow = Blow::OfStrength(AimCloseness(shot.distance, shot.range, 1));
        EXPECT_FLOAT_EQ(blow.damage, shot.damage);
        EXPECT_EQ(blow.impact, shot.impact);
        EXPECT_EQ(blow.punchStraight, shot.strike);
    }
    // Together with the 0.7 above, which gives 1, this puts the start of the stronger strike above
    // 0.7 and no higher than 0.8.
    EXPECT_EQ(Blow::OfStrength(0.8f).punchStraight, 2);
}

/// In the game scene, for its sounds and settings. The easy levels end with the sixth.
class GaugeTest : public PlayTest {
protected:
    /// A gauge whose needle stands at 80 degrees, above the boundary Low and below High.
    void SpawnGauge(const std::string& fields) {
        const auto object = Spawn(R"(
components:
  - FightGate: {_menuSubGame: ./Menu, _rootArrow: ./Needle, _textCurrent: ./Number, _speed: 0, _boundsAngleArrow: 80,
                _isNotificatin: false, )" +
                                  fields + R"(}
children:
  - {name: Menu, components: [Image]}
  - {name: Needle}
  - {name: Number, components: [Text]}
  - {name: High, rotation: [0, 0, 85]}
  - {name: Low, rotation: [0, 0, -85]}
  - {name: Screen, active: false, components: [FightShimreaPanel]}
)");
        gauge = object->Get<FightGate>();
        number = object->Find("Number")->Get<Text>();
        // One test spawns several gauges in turn, and each must start with an empty list.
        results.clear();
        gauge->OnStopGate.Add([this](const Blow& blow) { results.push_back(blow.damage); });
        Step(3);
    }

    Ref<FightGate> gauge;
    Ref<Text> number;
    std::vector<float> results;
};

TEST_F(GaugeTest, ASectorIsWorthWhatTheLevelAndTheBattleSay) {
    struct Case {
        int levelsComplete;
        const char* fields;
        const char* shown;
        float result;
    };
    OpenLevelAfter(0);
    // An easy level adds OtherDamage to the result, 20 + 3 = 23, but not to the number shown. With
    // the panel the two are multiplied, 20 * 3 = 60, and the number shown is that times the 12
    // given to InitGate, 720.
    for (const Case& stop :
         {Case{5, "_isEasyLevel: true", "20", 23}, Case{6, "_isMyltiplay: true", "x20", 20},
          Case{5, "_isEasyLevel: false", "20", 20}, Case{5, "_fightMinigameShimreaPanel: ./Screen", "720", 60}}) {
        SCOPED_TRACE(stop.fields);
        Saves::LevelComplete.SetValue(stop.levelsComplete);
        SpawnGauge(std::string("angleMarkers: [./Low], InfoLine: [{Image: ./Menu, Damage: 20, OtherDamage: 3}], ") +
                   stop.fields);
        gauge->InitGate(12);
        Step();
        EXPECT_EQ(number->GetText(), stop.shown);

        gauge->OnClickStopArrow();
        // The second click must change nothing: the list below may hold one result only.
        gauge->OnClickStopArrow();
        RunFor(0.55);
        EXPECT_TRUE(results.empty());
        RunFor(1);
        EXPECT_EQ(results, std::vector{stop.result});
    }
}

TEST_F(GaugeTest, AStopOutsideEveryRecordStillReports) {
    OpenLevelAfter(0);
    // The needle at 80 is below High and above Low. With both markers it stands in the second
    // sector, which has no record, and 10 is reported. With High alone it has passed no marker,
    // and the result is 0.
    for (const auto& [markers, result] : {std::pair{"[./High, ./Low]", 10.0f}, std::pair{"[./High]", 0.0f}}) {
        SCOPED_TRACE(markers);
        SpawnGauge(std::string("InfoLine: [{Image: ./Menu, Damage: 20}], angleMarkers: ") + markers);
        gauge->OnClickStopArrow();
        Step();
        EXPECT_EQ(number->GetText(), "");
        EXPECT_EQ(results, std::vector{result});
    }
}

}  // namespace
