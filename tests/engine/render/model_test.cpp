/*
 * Checks the geometry behind models, how materials resolve their values, and what cameras and
 * skinned rigs compute, mostly on numbers rather than pixels. Shape tests work on plain geometry,
 * first whole and then with its coarser details, which a Mesh picks by the error it is allowed.
 * The rest spawn objects from YAML, change them and compare the results, including the messages
 * that faulty content must give.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_model.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ModelTest = EngineTest;

Bounds BoundsOf(std::span<const Vertex> vertices) {
    // Starts from bounds that hold nothing, so the first vertex sets them; an empty span returns
    // NO_BOUNDS.
    Bounds bounds = NO_BOUNDS;
    for (const Vertex& vertex : vertices) Include(bounds, vertex.position);
    return bounds;
}

TEST(ShapeTest, SolidsFillTheirSizeAndAreClosedAndFaceOutwards) {
    const Vec3 size(2, 3, 4);
    const float whole = size.x * size.y * size.z;
    const std::pair<Geometry, float> shapes[] = {
        {MakeBox(size, 0), whole},
        {MakeBox(size, 0.05f), whole},
        {MakeBox(size, 0.31f), whole * 0.97f},
        {MakeCylinder(size, 0.02f, 64), whole * PI / 4},
        {MakeCylinder(size, 0, 64, 0), whole * PI / 12},
        {MakeSphere(size, 64), whole * PI / 6},
    };
    for (const auto& [shape, expectedVolume] : shapes) {
        float volume = 0;
        for (size_t i = 0; i < shape.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return shape.vertices[shape.indices[i + n]].position; };
            // Adds the signed volume of the tetrahedron between the origin and each triangle. Over
            // a closed surface facing outwards the parts sum to its volume; a hole or a face
            // turned inwards spoils the sum. For the 2 by 3 by 4 size the box gives 24, the
            // cylinder 24 * PI / 4 = 18.85, and the cone, with its top at 0, a third of that.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(volume / expectedVolume, 1, 0.01f);
        EXPECT_THAT(BoundsOf(shape.vertices).Size(), IsNear(size, 0.01f));
    }
}

TEST(ShapeTest, CoarserDetailsHaveEverFewerTrianglesOverTheSameVertices) {
    MeshData shape = MeshData::From(MakeSphere(Vec3(2), 64));
    ASSERT_TRUE(shape.CanBeSimplified());
    shape.AddCoarserDetails();
    const MeshData::Part& part = shape.parts[0];
    ASSERT_GE(part.coarser.size(), 2u);
    size_t finer = part.indices.size();
    float error = 0;
    for (const MeshData::Detail& detail : part.coarser) {
        // Each level has at most three quarters of the indices of the one before, written without
        // division to stay in whole numbers.
        EXPECT_LE(detail.indices.size() * 4, finer * 3);
        EXPECT_GE(detail.error, error);
        EXPECT_LE(detail.error, 0.05f);
        EXPECT_TRUE(std::ranges::all_of(detail.indices, [&](std::uint32_t i) { return i < shape.vertices.size(); }));
        finer = detail.indices.size();
        error = detail.error;
    }
    EXPECT_EQ(shape.Triangles(0, 0).size(), part.indices.size());
    // The second argument is the error allowed: 0 gives the full shape, a level's own error is
    // enough to get that level, and 1 gives the coarsest.
    EXPECT_EQ(shape.Triangles(0, part.coarser[0].error).size(), part.coarser[0].indices.size());
    EXPECT_EQ(shape.Triangles(0, 1).size(), part.coarser.back().indices.size());

    // A box has too few triangles to be worth it.
    EXPECT_FALSE(MeshData::From(MakeBox(Vec3(1), 0)).CanBeSimplified());
}

TEST_F(ModelTest, AMeshTakesItsCoarserDetailsOnlyWhenDrawnSmall) {
    Mesh sphere(MakeSphere(Vec3(2), 64));
    Mesh ball(MakeSphere(Vec3(2), 64));
    const size_t whole = sphere.Shape().parts[0].indices.size();
    EXPECT_EQ(sphere.Triangles(0, 0).size(), whole);
    // Must be checked before a coarse level is first asked for, as that request is what puts the
    // details into the shape.
    EXPECT_TRUE(sphere.Shape().parts[0].coarser.empty());
    // Both were simplified in the background as they were made, so a crowd that comes into view is drawn coarse at
    // once, and alike whatever the timing.
    EXPECT_LT(sphere.Triangles(0, 0.05f).size(), whole);
    EXPECT_EQ(ball.Triangles(0, 0.05f).size(), sphere.Triangles(0, 0.05f).size());
    const MeshData::Part& part = sphere.Shape().parts[0];
    // Simplifying the same positions and indices directly gives the same result, so the work in
    // the background has no effect on the outcome.
    EXPECT_EQ(part.coarser.back().indices,
              MeshData::CoarserDetails(sphere.Shape().Positions(), part.indices).back().indices);
}

TEST_F(ModelTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto first = Spawn("components: [{Model: {mesh: {box: 1}, material: [skirt, glass]}}]")->Get<Model>();
    const auto second = Instantiate(first);
    // The first call copies the materials of both slots, glass too, and later calls return the
    // same copy. The second model, made beforehand, goes on using the shared ones.
    const Ref<Material> own = first->OwnMaterial();
    const float shared = own->GetFloat("_Speed");
    own->SetFloat("_Speed", shared + 1);

    EXPECT_EQ(first->OwnMaterials().size(), 2u);
    EXPECT_EQ(first->OwnMaterial(), own);
    EXPECT_EQ(second->Materials()[0]->GetFloat("_Speed"), shared);
    first->SetMaterials(second->Materials());
    // Replacing the materials destroys the copy, which leaves this reference empty.
    EXPECT_FALSE(own);
}

TEST_F(ModelTest, AValueIsTheMaterialsThenTheGlobalThenTheShaders) {
    WriteAsset("shaders/knobs.glsl", "uniform float _A = 1.0;\nuniform float _B = 2.0;\nuniform float _C = 3.0;");
    WriteAsset("materials/parent.yaml", "{shader: knobs, values: {_A: 10}}");
    WriteAsset("materials/child.yaml", "base: parent");
    Shader::SetGlobalFloat("_A", 100);
    Shader::SetGlobalFloat("_B", 200);

    const auto material = Assets::Load<Material>("child");
    // _A is 10 from the parent, which the child inherits and which beats the global 100. _B is in
    // no material, so the global 200 beats the shader's 2. _C is left with the shader's 3.
    EXPECT_THAT((std::array{material->GetFloat("_A"), material->GetFloat("_B"), material->GetFloat("_C")}),
                ElementsAre(10, 200, 3));
}

TEST_F(ModelTest, MistakesInContentNameTheirPlace) {
    WriteAsset("models/cut.glb", "glTF");
    WriteAsset("images/blank.svg", "<svg/>");
    const std::pair<const char*, const char*> cases[] = {
        {"mesh: {box: [1, 0, 1]}", "more than zero"},
        {"mesh: {bevel: 1}", "A shape is"},
        {"mesh: cut", "cut.glb"},
        {"material: {values: {_Colour: white}}", "_Colour"},
        {"material: {textures: {_Texture: blank}}", "blank.svg"},
    };
    for (const auto& [fields, complaint] : cases) {
        // The doubled braces print as single ones around the fields. The Model entry is on the
        // second line of the text, hence ".yaml:2".
        EXPECT_THAT([&] { Spawn(fmt::format("components:\n  - Model: {{{}}}", fields)); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(complaint))));
    }
}

TEST_F(ModelTest, VisibilityIsReportedWithoutDrawing) {
    const auto camera = Spawn("components: [Camera]")->Get<Camera>();
    const auto model = Spawn("{position: [0, 0, 50], components: [{Model: {mesh: {box: 2}}}]}")->Get<Model>();
    std::vector<bool> changes;
    model->OnVisibilityChanged().Add([&](bool visible) { changes.push_back(visible); });
    const auto after = [&](auto change) {
        change();
        Step(2);
        // Hands over the changes and empties the list, so each expectation sees only what its own
        // change caused, and a repeated report would fail it.
        return std::exchange(changes, {});
    };

    EXPECT_THAT(after([] {}), ElementsAre(true));
    EXPECT_THAT(after([&] { camera->cullDistances[0] = 48; }), ElementsAre(false));
    // The box spans z = 49 to 51, so this limit shows it although its centre at 50 lies beyond.
    EXPECT_THAT(after([&] { camera->cullDistances[0] = 49.5f; }), ElementsAre(true));
    EXPECT_THAT(after([&] { camera->Owner().SetEuler({0, 90, 0}); }), ElementsAre(false));
    EXPECT_THAT(after([&] { model->Owner().SetPosition({20, 0, 0}); }), ElementsAre(true));
    EXPECT_THAT(after([&] { model->SetEnabled(false); }), ElementsAre(false));
    EXPECT_EQ(Graphics::GetWindow(), nullptr);
}

TEST_F(ModelTest, CameraConversionsAgreeWithEachOtherAndWithTheProjection) {
    const auto camera = Spawn("{position: [1, 2, 3], rotation: [20, 30, 5], components: [Camera]}")->Get<Camera>();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The x of 810 is three quarters of the 1080 width, so 2 * 0.75 - 1 = 0.5 in clip space
        // after the division by w; a quarter of the height gives -0.5. The 12 is the depth,
        // without which no single world point would match.
        const Vec3 onScreen(810, Screen::Height() / 4, 12);
        const Vec3 point = camera->ScreenToWorld(onScreen);
        const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);

        EXPECT_THAT(camera->WorldToScreen(point), IsNear(onScreen, 0.01f));
        EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(0.5f, -0.5f), 1e-4f));
    }
}

TEST_F(ModelTest, ACopyOfARigIsBentByItsOwnBonesAndBlendShapes) {
    const auto posed = [](const std::function<void(Object&, SkinnedModel&)>& pose) {
        // Each pose gets a fresh copy, so a bone or weight changed in one must not show in the
        // next.
        const auto rig = Instantiate(Assets::Load<Template>("models/characters/Default"));
        const auto body = rig->Find("**/Body")->Get<SkinnedModel>();
        pose(*rig, *body);
        return BoundsOf(body->WorldVertices());
    };
    const Bounds atRest = posed([](Object&, SkinnedModel&) {});
    const Bounds big = posed([](Object&, SkinnedModel& body) { body.SetBlendShapeWeight(1, 100); });
    const Bounds lifted = posed([](Object& rig, SkinnedModel&) {
        const auto hips = rig.Find("**/Hips");
        hips->SetPosition(hips->Position() + UP * 5.f);
    });

    EXPECT_NEAR(atRest.min.y, 0, 0.05f);
    EXPECT_GT(big.Size().x, atRest.Size().x);
    EXPECT_THAT(lifted.Center(), IsNear(atRest.Center() + UP * 5.f, 0.01f));
}

}  // namespace
