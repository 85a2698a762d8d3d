#pragma once

#include <string>
#include <vector>

#include "engine/camera/camera_steps.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Shimrea {
class MetaConfig;
}

/// The tester's panel in the gym: it picks one of the gym's cameras and tunes its zoom, incline, tilt, field of view
/// and distance, turns the gym to an isometric view, and hurries its machines along.
class SwitchCameraPanel : public engine::Component {
public:
    static void Describe(engine::Fields<SwitchCameraPanel>& fields);

    void SwitchCamera();
    void UpdateUI();
    void UpdateCameraSettingsZoom();
    void UpdateCameraSettingsIncline();
    void UpdateCameraSettingsTint();
    void UpdateCameraSettingsFOV();
    void UpdateCameraSettingsDistance();
    void UpdateText();
    void SwitchIzometria();
    void SwitchMoney();
    void LoadGuestAllTraining();
    void UpdateTime();
    void OpenPanel();
    void LayerSwitchPlayer();

private:
    void Created() override;
    void BeforeFirstFrame() override;

    engine::Object& Camera() const { return _currentRecomposer->Owner(); }
    void ShowName();
    void TurnLocation(bool isometric);

    std::vector<engine::Ref<engine::Recomposer>> _cameraObjects;
    engine::Ref<engine::Object> _metaLocation;
    engine::Ref<engine::Object> _playerLocation;
    engine::Ref<engine::Object> _settingsCameraPanel;
    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<engine::Text> _cameraName;
    engine::Ref<engine::Slider> _sliderZoom;
    engine::Ref<engine::Slider> _sliderIncline;
    engine::Ref<engine::Slider> _sliderInclineCenter;
    engine::Ref<engine::Slider> _sliderFOV;
    engine::Ref<engine::Slider> _sliderDistance;
    engine::Ref<engine::Text> _textZoom;
    engine::Ref<engine::Text> _textIncline;
    engine::Ref<engine::Text> _textInclineCenter;
    engine::Ref<engine::Text> _textFOV;
    engine::Ref<engine::Text> _textDistance;
    int _currentNumber = 0;
    /// The layer that the avatar is on when she is not among the guests.
    std::string _currentLayer = "Meta";
    std::string _ownLayer;
    engine::Ref<engine::Recomposer> _currentRecomposer;
};
