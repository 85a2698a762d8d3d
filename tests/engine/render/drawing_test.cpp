/*
 * Draws small scenes and reads back pixels to check what reaches the screen: models, shadows, fog,
 * overlays, camera targets and the order in which frames are shown. The fixture sets a 108 by 192
 * pixel screen, which the overlay measures as 1080 by 1920 units, and a camera at z = -10 looking
 * towards +z. ColorOf takes a fresh capture at each call, so a change to a model or camera shows
 * in the next expectation without a step. Backdrop covers the overlay where a test needs a canvas.
 */
#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/drawing/frame_painter.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_model.h"

using namespace engine;

namespace {

constexpr Vec3 RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, DARK{0, 0, 0};

/// Fills a rectangle of the overlay, and then embeds its children.
class Backdrop : public Drawable {
public:
    DrawPlace Place() const override { return {.overlay = true, .embeds = true}; }
    void Draw(DrawList& list, const View& view) override {
        const Vec2 size = Screen::Size();
        // Texture v runs downwards, so the bottom corners at y = 0 take v = 1 and the top ones v =
        // 0; otherwise a texture would appear upside down.
        const DrawVertex corners[] = {
            {{0, 0, 0}, {0, 1}}, {{0, size.y, 0}, {0, 0}}, {{size, 0}, {1, 0}}, {{size.x, 0, 0}, {1, 1}}};
        list.AddQuads(style, corners, Mat4(1), tint);
        // Children are embedded after the quad so that they appear over it, and they share its
        // clip.
        for (const Ref<Object>& child : Owner().Children()) list.Embed(*child, view, style.clip);
    }

    DrawStyle style;
    Vec4 tint{1};
};

class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetDevicePixels({108, 192});
        camera = Spawn("{position: [0, 0, -10], components: [{Camera: {background: Color}}]}")->Get<Camera>();
    }

    /// The colour on the screen at a viewport point.
    static Vec3 ColorAt(const Picture& picture, Vec2 point) {
        // Viewport y points up while picture rows count down, hence 1 - y. Keep x below 1 and y
        // above 0, or the pixel lies outside the picture: (0.1, 0.5) gives column 10, row 96.
        const glm::ivec2 pixel = Vec2(point.x, 1 - point.y) * Vec2(picture.size);
        return Vec3(picture.At(pixel.x, pixel.y)) / 255.f;
    }
    Vec3 ColorOf(Vec3 worldPoint) { return ColorAt(Graphics::Capture(), camera->WorldToViewport(worldPoint)); }

    Ref<Model> AddQuad(Vec3 position, Vec3 color) {
        const auto model = Spawn("components: [{Model: {mesh: {quad: 2}, material: unlit}}]")->Get<Model>();
        model->Owner().SetPosition(position);
        model->SetColor({color.r, color.g, color.b});
        return model;
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, ModelsShowWhereTheCameraSaysAndFollowEveryChange) {
    const auto near = AddQuad({1.5f, 2, 0}, RED);
    AddQuad({1.5f, 2, 1}, BLUE);
    EXPECT_THAT(ColorOf({1.5f, 2, 0}), IsNear(RED, 0.02f));

    near->SetColor({0, 1, 0});
    // A negative scale reverses the winding of the triangles, which culling would take for a back
    // face unless the renderer allows for it.
    near->Owner().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorOf({1.5f, 2, 0}), IsNear(GREEN, 0.02f)) << "mirroring must not turn it inside out";

    near->Owner().SetPosition({-1.5f, -2, 0});
    EXPECT_THAT(ColorOf({1.5f, 2, 0}), IsNear(BLUE, 0.02f));
    near->Owner().SetEuler({0, 180, 0});
    EXPECT_THAT(ColorOf({-1.5f, -2, 0}), IsNear(DARK, 0.02f)) << "a back face";
}

TEST_F(DrawingTest, ModelsAfterOnesWhoseFacesAreAllLeftOutStillShowTheirOwnVertices) {
    const auto turned = AddQuad({0, 0, 0}, RED);
    turned->Owner().SetEuler({0, 180, 0});
    AddQuad({1.5f, 2, 0}, GREEN);
    const auto smallFirst = AddQuad({-1.5f, -2, 0}, BLUE);
    smallFirst->Owner().SetLocalScale(Vec3(0.5f));
    EXPECT_THAT(ColorOf({0, 0, 0}), IsNear(DARK, 0.02f));
    EXPECT_THAT(ColorOf({1.5f, 2, 0}), IsNear(GREEN, 0.02f));
    EXPECT_THAT(ColorOf({-1.5f, -2, 0}), IsNear(BLUE, 0.02f));
    // The quad reaches 0.5 from its centre at half scale and 1 at full scale, so a point 0.8 away
    // is lit only if another model's vertices were used.
    EXPECT_THAT(ColorOf({-1.5f + 0.8f, -2, 0}), IsNear(DARK, 0.02f)) << "its own corners, not another's";
}

TEST_F(DrawingTest, TheFrameBeforeIsShownOnceAndBeforeTheWindowIsDrawnOn) {
    // Drawing once first makes sure that there is a window to measure.
    Graphics::Capture();
    const gl::Surface window{0, Graphics::GetWindow()->PixelSize()};
    const auto middle = [&] {
        GLint bound = 0;
        // The callback runs in the middle of the painter's work, so the read binding is put back
        // after framebuffer 0, the window, has been read.
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glm::u8vec4 pixel;
        glReadPixels(window.size.x / 2, window.size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
        return Vec3(pixel) / 255.f;
    };
    // Once a camera covers the window, and once only an overlay does.
    const auto backdrop = Object::Create("Canvas")->Add<Backdrop>();
    for (const bool overlay : {false, true}) {
        camera->background = overlay ? Background::Nothing : Background::Color;
        backdrop->Owner().SetActive(overlay);
        // Both get the colour, so whichever covers the window in this round shows it.
        const auto paint = [&](Vec3 color) {
            camera->color = {color.r, color.g, color.b};
            backdrop->tint = Vec4(color, 1);
        };
        FramePainter painter;
        paint(RED);
        painter.Draw(window);
        paint(BLUE);
        std::vector<Vec3> shown;
        // The callback runs when the window holds the earlier frame, red, and before blue is drawn
        // on it; once Draw returns, the window holds blue.
        painter.Draw(window, [&] { shown.push_back(middle()); });
        ASSERT_EQ(shown.size(), 1U) << overlay;
        EXPECT_THAT(shown[0], IsNear(RED, 0.02f)) << overlay;
        EXPECT_THAT(middle(), IsNear(BLUE, 0.02f)) << overlay;
    }
}

TEST_F(DrawingTest, ARunningFrameIsShownByTheNextOrWhenTheGamePauses) {
    App().Frame(true);
    const Window& window = *Graphics::GetWindow();
    // The count is taken here, after the first frame was drawn but not yet shown.
    const auto shownSince = [&, before = window.FramesShown()] { return window.FramesShown() - before; };
    App().Frame(true);
    EXPECT_EQ(shownSince(), 1) << "the second shows the first";
    App().SetPaused(true);
    EXPECT_EQ(shownSince(), 2) << "no frame follows to show the second";
    App().SetPaused(true);
    EXPECT_EQ(shownSince(), 2);
    Graphics::Redraw();
    EXPECT_EQ(shownSince(), 3);
    App().SetPaused(false);
    // Still 3 after this frame, since Redraw has already shown its own; the pause then shows this
    // one, which makes 4.
    App().Frame(true);
    App().SetPaused(true);
    EXPECT_EQ(shownSince(), 4) << "what Redraw showed is not shown again";
}

TEST(DrawListTest, ALettersOutlineAndFaceShareADrawAndKeepTheirOwnBoldness) {
    DrawList list;
    const DrawStyle letters{.shader = DrawShader::DistanceField};
    std::array<DrawVertex, 4> outline{}, face{};
    for (DrawVertex& corner : outline) corner.dilate = 0.2f;
    list.AddQuads(letters, outline, glm::translate(Mat4(1), Vec3(1, 0, 0)));
    list.AddQuads(letters, face);
    ASSERT_EQ(list.Batches().size(), 1U);
    // Six indices for each of the two quads. Boldness is stored per vertex rather than in the
    // style, which lets the two share a batch; vertex 4 is the first of the face.
    EXPECT_EQ(list.Batches()[0].indexCount, 12U);
    EXPECT_EQ(list.Vertices()[0].dilate, 0.2f);
    EXPECT_EQ(list.Vertices()[0].position, Vec3(1, 0, 0));
    EXPECT_EQ(list.Vertices()[4].dilate, 0.f);
}

TEST_F(DrawingTest, ShadowsAreTintedAndCanBeSwitchedOff) {
    // The light slants equally towards +x and +z, so the box at x = -2, 3 in front of the wall,
    // throws its shadow around x = 1. The point at y = 2 is above it and stays lit.
    Spawn("{rotation: [0, 45, 0], components: [Light]}");
    const auto wall = Spawn("components: [{Model: {mesh: {quad: 20}, material: matte}}]")->Get<Model>();
    const auto box = Spawn("{position: [-2, 0, -3], components: [{Model: {mesh: {box: 1}}}]}")->Get<Model>();
    Shader::SetGlobalColor("_ShadowColor", {0, 0, 1});
    const auto isShadowed = [&] {
        const Vec3 color = ColorOf({1, 0, 0});
        return color.b - color.r > 0.25f;
    };

    EXPECT_TRUE(isShadowed());
    EXPECT_THAT(ColorOf({1, 2, 0}), IsNear(Vec3(1), 0.1f));
    Graphics::SetShadowsOn(false);
    EXPECT_FALSE(isShadowed());
    Graphics::SetShadowsOn(true);
    // Each switch is turned back on before the next is tried, so a missing shadow has one cause.
    wall->SetReceivesShadows(false);
    EXPECT_FALSE(isShadowed());
    wall->SetReceivesShadows(true);
    box->SetCastsShadows(false);
    EXPECT_FALSE(isShadowed());
}

TEST_F(DrawingTest, FogIsTheActiveScenes) {
    WriteAsset("scenes/Red.yaml",
               "children: [{components: [{Environment: {fogColor: [1, 0, 0], fogStart: 1, fogEnd: 2}}]}]");
    WriteAsset("scenes/Clear.yaml", "children: [{components: [{Environment: {fog: false}}]}]");
    AddQuad({}, BLUE);
    Scenes::Load("Red", LoadMode::Additive);
    Step();
    // Red is made active before Clear loads. The quad is 10 away, far past fogEnd, so it turns
    // wholly red; taking the fog of the scene loaded last would leave it blue.
    Scenes::SetActive(*Environment::Current().GetScene());
    Scenes::Load("Clear", LoadMode::Additive);
    Step();
    EXPECT_THAT(ColorOf({}), IsNear(RED, 0.02f));
}

TEST_F(DrawingTest, ACanvasShowsAnEmbeddedModelOverItsLayersAndInsideItsClip) {
    const auto backdrop = Object::Create("Canvas")->Add<Backdrop>();
    backdrop->tint = Vec4(BLUE, 1);
    backdrop->style.clip = ClipRect{{0, 0, 0}, {540, 1920, 0}};
    const auto preview = AddQuad({540, 960, 0}, RED);
    // The quad now spans x = 240 to 840 and the clip ends at 540. So 0.1 (x = 108) shows the
    // backdrop, 0.4 (432) the model, and 0.6 (648) neither.
    preview->Owner().SetLocalScale(Vec3(300));
    preview->Owner().SetParent(backdrop->Owner());

    const Picture picture = Graphics::Capture();
    EXPECT_THAT(ColorAt(picture, {0.1f, 0.5f}), IsNear(BLUE, 0.02f));
    EXPECT_THAT(ColorAt(picture, {0.4f, 0.5f}), IsNear(RED, 0.02f));
    EXPECT_THAT(ColorAt(picture, {0.6f, 0.5f}), IsNear(DARK, 0.02f));
}

TEST_F(DrawingTest, ACamerasTargetIsUprightLikeAnyPicture) {
    // Has the screen's 9:16 shape, so that a world point falls on the same viewport point in the
    // target as on the screen.
    Texture target(54, 96);
    camera->target = target;
    AddQuad({0, 3, 0}, GREEN);
    Object::Create("Canvas")->Add<Backdrop>()->style.texture = &target;

    EXPECT_THAT(ColorOf({0, 3, 0}), IsNear(GREEN, 0.02f));
    EXPECT_THAT(ColorOf({0, -3, 0}), IsNear(DARK, 0.02f));
}

TEST_F(DrawingTest, EveryMaterialCompilesWithAndWithoutShadows) {
    Spawn("components: [Light]");
    Spawn("components: [{Model: {mesh: {box: 1}}}]");
    for (const std::filesystem::path file : Assets::ListFiles("materials")) {
        const std::string name = file.lexically_relative("materials").replace_extension();
        AddQuad({}, RED)->SetMaterial(Assets::Load<Material>(name));
    }
    Graphics::Capture();
    // The same models are drawn again without shadows; the light and the box are there so that the
    // first capture has a shadow to draw.
    Graphics::SetShadowsOn(false);
    Graphics::Capture();
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsReportedOnce) {
    WriteAsset("shaders/broken.glsl", "void main() { nonsense }");
    // An own material keeps the broken shader out of the shared unlit one. Two frames then draw
    // with it, and one error is expected.
    AddQuad({}, RED)->OwnMaterial()->SetShader(Assets::Load<Shader>("broken"));
    drawsFrames = true;
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/broken.glsl")));
}

}  // namespace
