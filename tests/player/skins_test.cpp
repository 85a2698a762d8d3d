/*
 * Dresses the girl in skins by changing the saved store choice, makes her grow and shrink, and
 * reads the outcome from her rig: blend shapes, bones, materials and clips. Loading a skin and
 * easing to a new size both take time, so Wear and GrowTo wait before they return and the checks
 * can follow directly. Tests that need a faulty skin write its settings before they open the road,
 * then look at the skin she ends up in and at the errors logged.
 */
#include "engine/animation/animator.h"
#include "engine/physics/spring_bone.h"
#include "engine/render/particles.h"
#include "engine/render/skinned_model.h"
#include "player/animation/ass_grow.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/character_skin_controller.h"
#include "support/play_test.h"

using namespace engine;

namespace {

class SkinsTest : public PlayTest {
protected:
    void Wear(const std::string& skin) {
        // Saving the choice is all it takes to start the change. The wait below covers the
        // loading.
        Saves::SelectedStoreItem.SetValue(skin);
        ASSERT_TRUE(RunUntil([] { return Girl().ToSkinController().IsSkinFullyLoaded(); })) << skin;
        Step(2);
    }

    void GrowTo(float size) {
        // Heal adds to her weight, so it is given the difference: from 10, growing to 30 heals 20.
        Girl().HealthSystem().Heal(size - Girl().GetWeight());
        RunFor(0.6);
    }

    // Asked for at each use, because every skin names a rig of its own and a reference kept over a
    // change could belong to the previous one.
    static CharacterRigBonesReference& Rig() { return Girl().RigBones(); }
    static float Shape(int index, const char* renderer = "Body") {
        return Rig().GetRenderer(renderer)->BlendShapeWeight(index);
    }
};

TEST_F(SkinsTest, EverySkinCanBeWornAndGrows) {
    OpenRoadWith("");
    const auto files = Assets::ListFiles("settings/skins");
    for (const std::filesystem::path file : files) {
        const std::string skin = file.stem();
        // Only files whose name begins with a capital are worn, and the name without its extension
        // is the skin's id.
        if (!std::isupper(skin.front())) continue;
        Wear(skin);
        EXPECT_EQ(Girl().ToSkinController().CurrentSkinId(), skin);
        EXPECT_EQ(Rig().GetMainRenderer()->Owner().GetLayer(), Layer::Named("Player")) << skin;
        // The shape for her size is the last one on the main renderer, whatever number of shapes
        // the skin has.
        const int sizeShape = Rig().GetMainRenderer()->BlendShapeCount() - 1;
        GrowTo(30);
        EXPECT_NEAR(Shape(sizeShape), 89, 2) << skin;
        // More than the 30 she weighs, so that her size drops to the bottom of its range.
        Girl().DamagePlayer(40);
        RunFor(0.6);
        EXPECT_LT(Shape(sizeShape), 5) << skin;
    }
}

TEST_F(SkinsTest, ExtraStepsDressTheRig) {
    OpenRoadWith("");
    Wear("Cat");
    // Taken before she grows, since the tail has to move back by more than 0.2 from here.
    const float flatTail = Rig().GetAnyTransform("Tail01")->LocalPosition().z;
    GrowTo(30);
    EXPECT_LT(Rig().GetAnyTransform("Tail01")->LocalPosition().z, flatTail - 0.2f);
    EXPECT_TRUE(Rig().GetAnyTransform("Tail02")->Get<SpringBone>());

    Wear("Tennis");
    GrowTo(10);
    EXPECT_GT(Shape(1), 30);
    // The skirt has to follow the body's size exactly, although the shape has another index on it.
    EXPECT_FLOAT_EQ(Shape(0, "Skirt"), Shape(1));
    EXPECT_FLOAT_EQ(Rig().GetRenderer("Skirt")->OwnMaterial()->GetFloat("_Speed"), 0.3f * 16);

    Wear("Disco");
    EXPECT_EQ(Rig().GetMainRenderer()->Materials().front()->AssetName(), "shiny");
    EXPECT_EQ(Rig().GetRigTransform()->Get<Animator>()->ClipName(), "sway");

    Wear("Astronaut");
    EXPECT_FALSE(Rig().GetRenderer("Visor")->ReceivesShadows());

    Wear("Unicorn");
    EXPECT_TRUE(Rig().GetAnyTransform("Glitter")->IsActiveInHierarchy());

    Wear("Rival");
    EXPECT_EQ(Rig().GetRenderer("Clothes")->Materials().front()->AssetName(), "clothes_violet");
}

TEST_F(SkinsTest, TheSameSizeAgainAndAPushUpgradeBounceHerBody) {
    OpenRoadWith("");
    GrowTo(5);
    AssGrow2& body = *Girl().Get<AssGrow2>();
    // A bounce starts from the size for half a unit less than her weight and eases back to the
    // full one.
    const float dipped = body.Settings()->SizeAt(4.5f);
    const float settled = body.Settings()->SizeAt(5);
    ASSERT_NEAR(Shape(1), settled, 0.01f);
    // Makes sure that the two sizes lie far enough apart for the checks below, which allow 0.01,
    // to tell them from each other.
    ASSERT_GT(settled - dipped, 1);

    body.Switch(5, StateAssGrow::Up);
    EXPECT_NEAR(Shape(1), dipped, 0.01f);
    RunFor(0.6);
    EXPECT_NEAR(Shape(1), settled, 0.01f);

    const Ref<Particles> burst = Girl().Owner().Find("Burst")->Get<Particles>();
    ASSERT_FALSE(burst->IsPlaying());
    // No time passes before the next checks, so the dip and the burst have to begin while the
    // value is being set.
    Saves::LevelUpgradePushForce.SetValue(Saves::LevelUpgradePushForce.Value() + 1);
    EXPECT_NEAR(Shape(1), dipped, 0.01f);
    EXPECT_TRUE(burst->IsPlaying());
    RunFor(0.6);
    EXPECT_NEAR(Shape(1), settled, 0.01f);
}

TEST_F(SkinsTest, OfTheChangesThatWaitOnlyTheNewestIsMade) {
    OpenRoadWith("");
    Wear("Default");
    std::vector<std::string> worn;
    for (const char* skin : {"Cat", "Dino", "Ninja"}) {
        // All three are asked for without a step between them. Cat begins at once, Dino waits and
        // gives up its place to Ninja, so Dino's callback is never called.
        Girl().ToSkinController().SetSkin(skin, false, false, 1, [&worn, skin] { worn.emplace_back(skin); });
    }
    RunFor(1);
    EXPECT_THAT(worn, testing::ElementsAre("Cat", "Ninja"));
}

TEST_F(SkinsTest, AStepThatCannotLoadIsLoggedAndTheChangeCompletes) {
    // Three ways to fail: a material that doesn't exist, an empty list of materials, and a clip
    // that doesn't exist.
    for (const char* step : {"CharacterSkinAssignMaterial: {_rendererName: Body, _material: nothing}",
                             "CharacterSkinAssignMaterials: {_rendererName: Body, _materials: []}",
                             "CharacterSkinOverrideAnimationClip: {_clipOverrides: "
                             "[{animationsSet: Action, clipOldId: idle, clipNew: nothing}]}"}) {
        WriteAsset("settings/skins/Cat.yaml",
                   fmt::format("{{type: PlayerCharacterSkinSettings, _skinId: Cat, _mainRendererName: Body, "
                               "_characterRig: models/characters/Cat, _characterAnimatorAction: runner, "
                               "_assGrowSettings: skins/growth_single, _extraSteps: [{{{}}}]}}",
                               step));
        Launch();
        // The round before has left Cat as the saved choice. Going back to Default makes wearing
        // Cat a change again.
        Saves::SelectedStoreItem.SetValue("Default");
        OpenRoadWith("");
        Wear("Cat");
        EXPECT_EQ(Girl().ToSkinController().CurrentSkinId(), "Cat") << step;
        EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << step;
    }
}

TEST_F(SkinsTest, ABrokenSkinIsReplacedByTheFirst) {
    // One rig doesn't exist, and the other has no bones.
    const auto breakSkin = [this](const std::string& skin, const std::string& rig) {
        WriteAsset("settings/skins/" + skin + ".yaml",
                   fmt::format("{{type: PlayerCharacterSkinSettings, _skinId: {}, _characterRig: {}, "
                               "_assGrowSettings: skins/growth_single}}",
                               skin, rig));
    };
    breakSkin("Cat", "models/characters/Nobody");
    breakSkin("Dino", "models/props/coin");
    OpenRoadWith("");

    for (const char* skin : {"Cat", "Dino"}) {
        // Wear succeeds even so, because the skin put in its place counts as fully loaded.
        Wear(skin);
        EXPECT_EQ(Girl().ToSkinController().CurrentSkinId(), "Default");
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(skin)));
    }
    // The game has to remain playable after both replacements.
    EXPECT_TRUE(bot.StartRun());
}

}  // namespace
