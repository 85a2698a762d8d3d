/*
 * Loads one scene that uses animation, particles, physics, rendering, input and sound, lets it run
 * for 1.65 seconds, and checks a sign of life from each.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/graphics.h"
#include "engine/render/particles.h"

using namespace engine;

namespace {

class HoopCounter : public Component {
public:
    void TriggerExited(Collider&) override { ++passes; }
    int passes = 0;
};

using ShowcaseTest = EngineTest;

/// Set SHIMRA_SHOT to a PNG's path to see the scene.
TEST_F(ShowcaseTest, AllModulesWorkTogetherInOneScene) {
    Screen::SetDevicePixels({540, 960});
    Scenes::Load("Showcase");
    Step();
    // Added after the first step, so it counts only the passes from then on.
    const auto hoop = Scenes::FindNamed("Hoop")->Add<HoopCounter>();
    const auto hips = Scenes::FindNamed("Heroine")->Find("**/Hips");
    const Quat firstPose = hips->Rotation();

    RunFor(0.65);
    EXPECT_GT(Angle(firstPose, hips->Rotation()), 1);
    EXPECT_FALSE(Scenes::FindNamed("Confetti")->GetInChildren<Particles>()->Live().empty());
    const Picture picture = Graphics::Capture();
    if (const char* path = std::getenv("SHIMRA_SHOT")) WritePng(picture, path);
    // Rows count from the top: this pixel is in the upper left corner, and the button's is near
    // the bottom.
    const auto sky = picture.At(5, 5);
    const auto button = picture.At(146, 865);
    EXPECT_GT(sky.b, sky.r + 100);
    EXPECT_GT(button.g, button.r + 60);

    RunFor(1);
    EXPECT_EQ(hoop->passes, 1);
    const auto play = Scenes::FindNamed("Play");
    ASSERT_TRUE(TapOn(play));
    EXPECT_TRUE(play->Get<SoundSource>()->IsPlaying());
}

}  // namespace
