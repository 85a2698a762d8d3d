/*
 * Checks the rules inside the settings classes: remote switches, ranges, caps, draws without
 * repeats, blending and vibration gaps. Authored builds each object from a few YAML fields, and
 * fields left out keep their defaults, on which several expected numbers rest. Tests change Saves
 * entries after building the object, which shows that the getters read them at each call.
 */
#include "foundation/saves/saves.h"
#include "foundation/settings/ass_grow_settings.h"
#include "foundation/settings/guest_config.h"
#include "foundation/settings/level_segments_config.h"
#include "foundation/settings/meta_config.h"
#include "foundation/settings/name_enemy.h"
#include "foundation/settings/obstacle_drone_settings.h"
#include "foundation/settings/player_settings.h"
#include "foundation/settings/praise_settings.h"
#include "foundation/settings/store_page_settings.h"
#include "platform/services.h"
#include "support/game_test.h"

using namespace engine;
using namespace Shimrea;

namespace {

using SettingsTest = GameTest;

template <class T>
Ref<T> Authored(const std::string& fields) {
    // Adds the outer braces, so callers pass bare fields separated by commas.
    return Assets::Read<T>(Data::ParseYaml("{" + fields + "}", "settings"));
}

TEST_F(SettingsTest, EachRemoteSwitchPicksItsEasierValuesAtOnce) {
    const auto player = Authored<PlayerSettings>("_sidePullBeam: 2, _sidePullBeamEasy: 1, _jumpAssistEasier: 3");
    // Packs four getters into one vector, so that a switch that touches a value it should not is
    // noticed too. EasierPole changes the first three and EasierTrampoline only the last.
    const auto read = [&] {
        return Vec4(player->AngleBeam(), player->SpeedAngleSideBeam(), player->SidePullBeam(0), player->JumpAssist());
    };
    EXPECT_EQ(read(), Vec4(50, 8, 2, 0));
    Saves::EasierPole.SetValue(true);
    EXPECT_EQ(read(), Vec4(55, 1, 1, 0));
    Saves::EasierTrampoline.SetValue(true);
    EXPECT_EQ(read(), Vec4(55, 1, 1, 3));
}

TEST_F(SettingsTest, ReachAndSizeStayWithinTheirRanges) {
    const auto grow = Authored<AssGrowSettings>("_assSizeAtHealth: [[-10, -100], [40, 400]], _assLengthShimra: [1, 3]");
    EXPECT_EQ(grow->AssLengthAt(-5), 1);
    // Health 15 lies midway between the curve's two points and gives the middle length, 2. Health
    // -5 is still inside the curve but already gives the least, 1.
    EXPECT_NEAR(grow->AssLengthAt(15), 2, 1e-4);
    EXPECT_EQ(grow->AssLengthAt(40), 3);
    EXPECT_NEAR(grow->ClampMinSize(-90), -30, 1e-3);
    EXPECT_EQ(AssGrowSettings().AssLengthAt(5), 0) << "not a NaN without a curve";
}

TEST_F(SettingsTest, TheHerosStrengthIsRoundedDownAndCapped) {
    const auto gym = Authored<MetaConfig>("_damage: 10, _coefDamage: 2.5, _damageMax: 20, _health: 7, _healthMax: 9");
    // Each level past the first adds 2.5: level 2 gives 12.5, cut to 12, and level 5 gives 10 + 4
    // * 2.5 = 20. Level 9 would give 30 and stops at the cap of 20.
    for (const auto& [level, damage] : {std::pair{1, 10}, {2, 12}, {5, 20}, {9, 20}}) {
        Saves::LevelUpgradeDamageLocation.SetValue(level);
        EXPECT_EQ(gym->GetCurrentDamage(), damage);
    }
    EXPECT_EQ(gym->GetCurrentHealth(), 7);
}

TEST_F(SettingsTest, NoOutfitRepeatsUntilAllAreWorn) {
    const auto guests = Authored<GuestConfig>("_materialDefaultGuests: [toon, glass, glow]");
    for (int draw = 0; draw < 4; ++draw) {
        // Every three draws must hold each material once, in any order. The last of one round may
        // equal the first of the next.
        const std::vector worn{guests->DrawMaterial(), guests->DrawMaterial(), guests->DrawMaterial()};
        EXPECT_TRUE(std::ranges::is_permutation(worn, guests->MaterialDefaultGuests()));
    }
}

TEST_F(SettingsTest, EmptyListsAreHarmless) {
    EXPECT_FALSE(GuestConfig().DrawMaterial());
    EXPECT_EQ(NameEnemy().GetName(), "ENEMY");
    PraiseSettings().ShiftArrayElements();
}

TEST_F(SettingsTest, BlendingCameraSettingsKeepsTheirState) {
    const auto drone = Authored<ObstacleDroneSettings>(
        "_cameraSettingsRun: {pan: 10}, _cameraSettingsDrone: {statePosition: DroneMovement, pan: 20, speedTInt: 5}");
    const auto live = Authored<CameraStateSettings>("statePosition: JumpEnd");
    CameraStateSettings::LerpValues(*live, *drone->CameraSettingsRun(), *drone->CameraSettingsDrone(), 0.5f);
    // Halfway from 10 to 20 is 15. The run settings leave speedTInt out, so its default of 3
    // blends with 5 to give 4.
    EXPECT_EQ(Vec2(live->Pan(), live->SpeedTInt()), Vec2(15, 4));
    CameraStateSettings::CopyValues(*live, *drone->CameraSettingsDrone());
    EXPECT_EQ(live->Pan(), 20);
    // Neither blending nor copying takes over DroneMovement, so the live settings keep their own
    // state.
    EXPECT_EQ(live->StatePosition(), PlayerStates::JumpEnd);
}

TEST_F(SettingsTest, SegmentsAndStorePagesCanBeAuthoredInPlace) {
    const auto generator = Authored<LevelSegmentsConfig>(
        "_startSegment: [{}], _segmentsFull: [{_segmentPrefab: food, _segmentType: Eats, _lenghtSegment: 1}],"
        "_segmentConstructors: [[{_segmentType: Eats}, {_segmentPrefab: food, _segmentType: Eats, _lenghtSegment: "
        "1}]]");
    // Segments are compared by their contents: the first lacks a prefab and a length, while the
    // second repeats all three fields and is equal though written separately.
    EXPECT_NE(generator->SegmentsFull().at(0), generator->SegmentConstructors().at(0).at(0));
    EXPECT_EQ(generator->SegmentsFull().at(0), generator->SegmentConstructors().at(0).at(1));

    // The template is written before the store page that refers to it by name is read.
    WriteAsset("templates/page.yaml", "name: Page");
    const auto store = Authored<Modules::Store::StorePageSettings>(
        "_storePages: [{_storePage: page, _items: [{type: StoreItemSettingsExtended, _price: 5, _weight: 9}]}]");
    const auto& page = store->StorePages().at(0);
    EXPECT_TRUE(page.CanShow());
    EXPECT_EQ(page.Page()->Name(), "Page");
    EXPECT_EQ(page.Items().at(0)->Price(), 5);
}

TEST_F(SettingsTest, AVibrationHonoursItsGapAndThePlayersSwitch) {
    struct Counter : platform::IHaptics {
        void Play(platform::HapticType) override { ++count; }
        int count = 0;
    };
    const auto motor = std::make_shared<Counter>();
    // Puts the counter in place of the haptics service, so that each vibration that gets through
    // is counted.
    platform::Provide<platform::IHaptics>(motor);
    const auto buzz = Authored<VibrationConfig>("vibrationDelayAndroid: 0.5");

    Saves::VibrationSetting.SetValue(0);
    // A call while the switch is off must not start the gap, or the first call after switching on,
    // at the same moment, would be lost.
    buzz->Vibrate();
    EXPECT_EQ(motor->count, 0);
    Saves::VibrationSetting.SetValue(1);
    for (int i = 0; i < 4; ++i) {
        buzz->Vibrate();
        RunFor(0.3);
    }
    // The calls come at 0, 0.3, 0.6 and 0.9 seconds. With a gap of 0.5, those at 0 and 0.6 play.
    EXPECT_EQ(motor->count, 2);
}

}  // namespace
