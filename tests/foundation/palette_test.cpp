/*
 * Checks which palette a level gets and how it reaches the sky, fog, shaders, materials and
 * scenery. The number of completed levels and the period in the settings pick the palette when a
 * level opens or OnGamePalitra is sent, so tests set both beforehand. The last two tests replace
 * palette assets before opening the level, to see what stays when a palette or a key is absent.
 */
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "foundation/palette/coloring.h"
#include "foundation/palette/palitra_manager.h"
#include "foundation/settings/game_settings.h"
#include "support/play_test.h"

using namespace engine;
using ShimraManager::Palitra::PalitraAsset;
using ShimraManager::Palitra::PalitraManager;

namespace {

class PaletteTest : public PlayTest {
protected:
    static Ref<Material> Road() { return Scenes::FindNamed("Deck")->Get<Model>()->Materials().front(); }
};

TEST_F(PaletteTest, PalettesTakeTurnsByCompletedLevels) {
    OpenLevelAfter(0);
    const struct {
        // The index is completed / period, wrapped at five palettes, and the step is the
        // remainder: 29 / 6 gives 4 and 5, while 31 / 6 gives 5, which wraps to 0, and 1. A period
        // of 0 gives 0 and 0.
        int period, completed, index, step;
    } cases[] = {{6, 5, 0, 5}, {6, 6, 1, 0}, {6, 29, 4, 5}, {6, 31, 0, 1}, {0, 17, 0, 0}};
    for (const auto& each : cases) {
        // Changes the loaded settings object itself, so the palette code sees the new period
        // without a reload.
        Assets::Load<GameSettings>("game")->SetChangePalitraEachLevels(each.period);
        Saves::LevelComplete.SetValue(each.completed);
        GameEvents::OnGamePalitra();
        EXPECT_EQ(PalitraManager::SelectIndexPalitra(), each.index) << each.completed;
        EXPECT_EQ(PalitraManager::StepBeforeChangePalitra(), each.step) << each.completed;
    }
}

TEST_F(PaletteTest, TheLevelWearsItsPalette) {
    Assets::Load<GameSettings>("game")->SetChangePalitraEachLevels(1);
    // One level completed at a period of 1 selects index 1, which is candy.
    OpenLevelAfter(1);
    const auto& candy = *Assets::Load<PalitraAsset>("palettes/candy");
    EXPECT_EQ(Environment::Current().sky->AssetName(), "palettes/sky_candy");
    EXPECT_EQ(Environment::Current().fogColor, candy.ColorFog);
    EXPECT_EQ(Shader::Global("_ShadowColor"), candy.colorShadow.ToVec4());
    EXPECT_EQ(Road(), candy.GetMaterial("Track").front());
    EXPECT_EQ(Assets::Load<Material>("kerb")->GetColor("_Color"), candy.GetColor("Kerb"));
    EXPECT_EQ(Scenes::FindNamed("Landmark1")->Get<Model>()->GetMesh()->AssetName(), "props/cupcake");
}

TEST_F(PaletteTest, EachSelectionLooksTheKeysUpAfresh) {
    Assets::Load<GameSettings>("game")->SetChangePalitraEachLevels(1);
    OpenLevelAfter(0);
    PalitraManager& manager = *PalitraManager::Instance();
    const auto& kerb = *Scenes::Find<ShimraManager::Palitra::ColoringShader>();
    for (const char* palette : {"palettes/tropics", "palettes/candy"}) {
        // The same component must get its colour from the palette now selected, so a colour
        // remembered from tropics would fail in the second round.
        EXPECT_EQ(manager.AddColoring(kerb), Assets::Load<PalitraAsset>(palette)->GetColor("Kerb")) << palette;
        Saves::LevelComplete.Add(1);
        GameEvents::OnGamePalitra();
    }
}

TEST_F(PaletteTest, WithoutPalettesTheLevelKeepsItsOwnLook) {
    WriteAsset("templates/game/palettes.yaml", "components: [PalitraManager]");
    OpenLevelAfter(0);
    EXPECT_EQ(Road()->AssetName(), "track");
    EXPECT_EQ(CountLogged("no palettes"), 1);
}

TEST_F(PaletteTest, AMissingKeyChangesNothing) {
    // Overwrites the palette at index 0, the one used with no level completed, and leaves it
    // nothing but a sky.
    WriteAsset("settings/palettes/tropics.yaml", "{type: PalitraAsset, _skyBoxMaterial: sky}");
    OpenLevelAfter(0);
    EXPECT_EQ(Road()->AssetName(), "track");
    EXPECT_EQ(Scenes::FindNamed("Shore")->ChildCount(), 0);
    EXPECT_GT(CountLogged("no scenery 'Shore'"), 0);
}

}  // namespace
