#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "foundation/ui/data_provider.h"

class LocationComponent;

/// Takes over from the runner when the gym has loaded on top of it, and carries the news of the avatar's doings.
class MetaGameController : public engine::Component {
public:
    static constexpr float TIME_DURATION_ALPHA = 0.3f;
    static constexpr float TIME_DELAY_ALPHA = 0.3f;

    static void Describe(engine::Fields<MetaGameController>& fields);
    static engine::Ref<MetaGameController> Instance() { return *_instance; }

    /// The overlay that dims the screen.
    const engine::Ref<engine::Image>& FadeImage() const { return _fadeImage; }
    void ToFadeImage();
    void HideFadeImage();

    // The hint to move is to be shown, or hidden.
    engine::Event<> OnActiveMoveTutorial;
    engine::Event<> OnDeactiveMoveTutorial;

    // Each with the name of the building's object.
    engine::Event<std::string> OnBuildMeta;      ///< The avatar has stepped on one that she can pay for.
    engine::Event<std::string> OnBuildMetaAds;   ///< On one that she can have for videos only.
    engine::Event<std::string> OnBuildMetaExit;  ///< She has left it, or built it.

private:
    void Created() override { *_instance = this; }
    void BeforeFirstFrame() override;

    engine::Routine Dim();

    static inline engine::PerRun<engine::Ref<MetaGameController>> _instance;

    engine::Ref<engine::Image> _fadeImage;
};

/// The screen that covers the loading of the gym. Its clip removes it, as it lies outside the stack of screens.
class FadeScreen : public engine::Component {
public:
    static void Describe(engine::Fields<FadeScreen>& fields) { fields.Method("Remove", &FadeScreen::Remove); }

private:
    void Remove() { Owner().Destroy(); }
};

/// The runner's screen during a visit to the gym. It outlasts the gym's scene, and brings the runner back.
class LocationController : public engine::Component, public IDataConsumer {
public:
    static void Describe(engine::Fields<LocationController>& fields);

    void SetData(const IDataProvider&) override {}
    void OpenMeta();
    void CloseMeta();

private:
    void Enabled() override;
    void BeforeFirstFrame() override;
    void Disabled() override;

    // Both optional.
    engine::Ref<engine::Object> _backButton;
    engine::Ref<LocationComponent> _locationComponent;
};
