/*
 * Lets a tester cycle through the gym's cameras and tune the chosen one by sliders.
 * `_currentRecomposer` holds the chosen camera: the slider handlers write to it or to its object,
 * and UpdateUI copies its settings back to the sliders and then to the texts. It is set in
 * BeforeFirstFrame, so the camera methods must not run earlier. The gym's turn and money switches
 * are kept in `_metaConfig`, and the remaining buttons change the avatar's layer or raise location
 * events.
 */
#include "foundation/debug/switch_camera_panel.h"

#include "foundation/saves/serializer.h"
#include "foundation/settings/meta_config.h"
#include "gym/location/building_component.h"
#include "gym/location/location_events.h"
#include "gym/simulation/gym_records.h"

using namespace engine;

namespace {

constexpr float ISOMETRIC_TURN = 40;
// Cosine of half the angle between two rotations, from which they count as the same; it allows a
// difference of about 0.16 degrees.
constexpr float SAME_ROTATION = 0.999999f;
constexpr const char* GUEST_LAYER = "Guest";

void Show(const Ref<Text>& text, float value) {
    // Four significant digits: 12.3456 shows as 12.35, and 40 as 40.
    text->SetText(fmt::format("{:.4g}", value));
}

}  // namespace

void SwitchCameraPanel::Describe(Fields<SwitchCameraPanel>& fields) {
    fields.Add("_cameraObjects", &SwitchCameraPanel::_cameraObjects)
        .Add("_metaLocation", &SwitchCameraPanel::_metaLocation)
        .Add("_playerLocation", &SwitchCameraPanel::_playerLocation)
        .Add("_settingsCameraPanel", &SwitchCameraPanel::_settingsCameraPanel)
        .Add("_metaConfig", &SwitchCameraPanel::_metaConfig)
        .Add("_cameraName", &SwitchCameraPanel::_cameraName)
        .Add("_sliderZoom", &SwitchCameraPanel::_sliderZoom)
        .Add("_sliderIncline", &SwitchCameraPanel::_sliderIncline)
        .Add("_sliderInclineCenter", &SwitchCameraPanel::_sliderInclineCenter)
        .Add("_sliderFOV", &SwitchCameraPanel::_sliderFOV)
        .Add("_sliderDistance", &SwitchCameraPanel::_sliderDistance)
        .Add("_textZoom", &SwitchCameraPanel::_textZoom)
        .Add("_textIncline", &SwitchCameraPanel::_textIncline)
        .Add("_textInclineCenter", &SwitchCameraPanel::_textInclineCenter)
        .Add("_textFOV", &SwitchCameraPanel::_textFOV)
        .Add("_textDistance", &SwitchCameraPanel::_textDistance)
        .Add("_currentLayer", &SwitchCameraPanel::_currentLayer)
        .Method("SwitchCamera", &SwitchCameraPanel::SwitchCamera)
        .Method("UpdateUI", &SwitchCameraPanel::UpdateUI)
        .Method("UpdateCameraSettingsZoom", &SwitchCameraPanel::UpdateCameraSettingsZoom)
        .Method("UpdateCameraSettingsIncline", &SwitchCameraPanel::UpdateCameraSettingsIncline)
        .Method("UpdateCameraSettingsTint", &SwitchCameraPanel::UpdateCameraSettingsTint)
        .Method("UpdateCameraSettingsFOV", &SwitchCameraPanel::UpdateCameraSettingsFOV)
        .Method("UpdateCameraSettingsDistance", &SwitchCameraPanel::UpdateCameraSettingsDistance)
        .Method("SwitchIzometria", &SwitchCameraPanel::SwitchIzometria)
        .Method("SwitchMoney", &SwitchCameraPanel::SwitchMoney)
        .Method("LoadGuestAllTraining", &SwitchCameraPanel::LoadGuestAllTraining)
        .Method("UpdateTime", &SwitchCameraPanel::UpdateTime)
        .Method("OpenPanel", &SwitchCameraPanel::OpenPanel)
        .Method("LayerSwitchPlayer", &SwitchCameraPanel::LayerSwitchPlayer);
}

void SwitchCameraPanel::Created() {
    // Must be kept before the first LayerSwitchPlayer, which overwrites `_currentLayer`.
    _ownLayer = _currentLayer;
    // The ranges are in place before UpdateUI fills in values. The distance slider keeps the range
    // it already has.
    _sliderZoom->SetRange(0, 5);
    _sliderIncline->SetRange(0, 90);
    _sliderInclineCenter->SetRange(-10, 10);
    _sliderFOV->SetRange(10, 70);
    // Brings the gym to the turn held in the config, which SwitchIzometria writes.
    TurnLocation(_metaConfig->MetaRotation());
}

void SwitchCameraPanel::BeforeFirstFrame() {
    _currentNumber = 0;
    // `at` throws on an empty list, so the panel needs at least one camera. No camera is switched
    // on or off here, so the first in the list has to be the active one already.
    _currentRecomposer = _cameraObjects.at(0);
    ShowName();
}

void SwitchCameraPanel::ShowName() {
    _cameraName->SetText(Camera().Name());
}

void SwitchCameraPanel::TurnLocation(bool isometric) {
    // This is an absolute angle about the upright axis, so repeated calls do not add up.
    _metaLocation->SetLocalEuler({0, isometric ? ISOMETRIC_TURN : 0, 0});
}

void SwitchCameraPanel::SwitchCamera() {
    // Wraps round: with 3 cameras the number runs 0, 1, 2, 0.
    _currentNumber = (_currentNumber + 1) % static_cast<int>(_cameraObjects.size());
    // All go off before the new one goes on, so no other camera of the list stays active,
    // whichever was on before.
    for (const Ref<Recomposer>& camera : _cameraObjects) camera->Owner().SetActive(false);
    _currentRecomposer = _cameraObjects[_currentNumber];
    Camera().SetActive(true);
    ShowName();
    UpdateUI();
}

void SwitchCameraPanel::UpdateUI() {
    _sliderZoom->SetValue(_currentRecomposer->zoomScale);
    _sliderIncline->SetValue(Camera().LocalEuler().x);
    _sliderInclineCenter->SetValue(_currentRecomposer->tilt);
    // A camera without this part leaves the slider at its earlier value, and UpdateText then shows
    // that value.
    if (const Ref<VirtualCamera> camera = Camera().Get<VirtualCamera>()) _sliderFOV->SetValue(camera->fieldOfView);
    if (const Ref<Framing> framing = Camera().Get<Framing>()) _sliderDistance->SetValue(framing->distance);
    UpdateText();
}

void SwitchCameraPanel::UpdateText() {
    Show(_textZoom, _sliderZoom->Value());
    Show(_textIncline, _sliderIncline->Value());
    Show(_textInclineCenter, _sliderInclineCenter->Value());
    Show(_textFOV, _sliderFOV->Value());
    Show(_textDistance, _sliderDistance->Value());
}

void SwitchCameraPanel::UpdateCameraSettingsZoom() {
    _currentRecomposer->zoomScale = _sliderZoom->Value();
    Show(_textZoom, _sliderZoom->Value());
}

void SwitchCameraPanel::UpdateCameraSettingsIncline() {
    // The other two angles are set to zero, so any turn or roll that the camera had is dropped.
    Camera().SetLocalEuler({_sliderIncline->Value(), 0, 0});
    Show(_textIncline, _sliderIncline->Value());
}

void SwitchCameraPanel::UpdateCameraSettingsTint() {
    _currentRecomposer->tilt = _sliderInclineCenter->Value();
    Show(_textInclineCenter, _sliderInclineCenter->Value());
}

// A camera without the step that a slider tunes is left as it is.
void SwitchCameraPanel::UpdateCameraSettingsFOV() {
    if (const Ref<VirtualCamera> camera = Camera().Get<VirtualCamera>()) camera->fieldOfView = _sliderFOV->Value();
    Show(_textFOV, _sliderFOV->Value());
}

void SwitchCameraPanel::UpdateCameraSettingsDistance() {
    if (const Ref<Framing> framing = Camera().Get<Framing>()) framing->distance = _sliderDistance->Value();
    Show(_textDistance, _sliderDistance->Value());
}

void SwitchCameraPanel::SwitchIzometria() {
    // The dot product with the identity is the cosine of half the turn: 1 when straight, about
    // 0.94 at 40 degrees. The absolute value is needed because a quaternion and its negative are
    // the same rotation.
    const bool isTurned = std::abs(glm::dot(_metaLocation->LocalRotation(), Quat(1, 0, 0, 0))) < SAME_ROTATION;
    _metaConfig->SetMetaRotation(!isTurned);
    TurnLocation(!isTurned);
}

void SwitchCameraPanel::SwitchMoney() {
    _metaConfig->SetMetaMoney(!_metaConfig->MetaMoney());
}

void SwitchCameraPanel::LoadGuestAllTraining() {
    SaveFacilityDatas record;
    // Each building found is entered under its object's name with the present wall-clock time. The
    // record starts empty, so it holds nothing but these.
    for (const Ref<BuildingComponent>& building : Scenes::FindAll<BuildingComponent>()) {
        record.facilityDataList.push_back({building->Owner().Name(), Time::Wall()});
    }
    // Saved before the event, so a listener that loads the record finds the new one.
    Serializer::Save(DATA_TRAINING_SAVE, record);
    LocationEvents::OnActivetadeAllTraining();
}

void SwitchCameraPanel::UpdateTime() {
    LocationEvents::OnDebugUpTime();
}

void SwitchCameraPanel::OpenPanel() {
    // Refreshed before the toggle, so the panel opens with the camera's current settings.
    UpdateUI();
    _settingsCameraPanel->SetActive(!_settingsCameraPanel->IsActive());
}

void SwitchCameraPanel::LayerSwitchPlayer() {
    _currentLayer = _currentLayer == GUEST_LAYER ? _ownLayer : GUEST_LAYER;
    _playerLocation->SetLayer(Layer::Named(_currentLayer));
}
