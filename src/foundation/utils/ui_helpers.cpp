/*
 * Drives small, independent UI components from their enabling or from the frame update. The fades
 * set a start value and leave the rest to a tween, while the others act on an object directly.
 * Most get what they work on from the fields in Describe, but CopyCameraUIPosition takes its
 * camera from GameAssets.
 */
#include "foundation/utils/ui_helpers.h"

#include "engine/ui/fitters.h"
#include "engine/ui/tweens.h"
#include "foundation/startup/game_assets.h"

using namespace engine;

void AspectRatioSize::Describe(Fields<AspectRatioSize>& fields) {
    fields.Add("_bestAwardContent", &AspectRatioSize::_bestAwardContent);
}

void AspectRatioSize::Update() {
    const Ref<Sprite> sprite = _bestAwardContent->GetSprite();
    // Leaves `_spriteLast` as it was, so the same sprite coming back does not set the ratio again.
    if (!sprite) return;
    if (!_spriteLast || _spriteLast->AssetName() != sprite->AssetName()) {
        const Vec2 size = sprite->Size();
        _bestAwardContent->Get<AspectFitter>()->SetRatio(size.x / size.y);
    }
    _spriteLast = sprite;
}

void FadeInCanvasGroup::Describe(Fields<FadeInCanvasGroup>& fields) {
    fields.Add("_canvasGroup", &FadeInCanvasGroup::_canvasGroup)
        .Add("_alphaStart", &FadeInCanvasGroup::_alphaStart)
        .Add("_alphaTarget", &FadeInCanvasGroup::_alphaTarget)
        .Add("_duration", &FadeInCanvasGroup::_duration)
        .Add("_delay", &FadeInCanvasGroup::_delay);
}

void FadeInCanvasGroup::Enabled() {
    // Set before the tween's delay, so the group waits at its start alpha and not where the last
    // fade left it.
    _canvasGroup->SetAlpha(_alphaStart);
    TweenAlpha(_canvasGroup, _alphaTarget, _duration).WithDelay(_delay);
}

void FadeInImage::Describe(Fields<FadeInImage>& fields) {
    fields.Add("_image", &FadeInImage::_image)
        .Add("_colorStart", &FadeInImage::_colorStart)
        .Add("_colorTarget", &FadeInImage::_colorTarget)
        .Add("_duration", &FadeInImage::_duration)
        .Add("_delay", &FadeInImage::_delay);
}

void FadeInImage::Enabled() {
    _image->SetColor(_colorStart);
    TweenColor(_image, _colorTarget, _duration).WithDelay(_delay);
}

void CheckActiveButton::Describe(Fields<CheckActiveButton>& fields) {
    fields.Add("_gameObject", &CheckActiveButton::_gameObject);
}

void CheckActiveButton::Enabled() {
    // Looked at only on enabling: switching the other object on later does not hide this one.
    if (_gameObject->IsActive()) Owner().SetActive(false);
}

void CopyCameraUIPosition::Enabled() {
    // Update uses this unchecked, so GameAssets and its UI camera must exist by the time this is
    // enabled.
    _cameraUI = &GameAssets::Instance()->CameraUI->Owner();
}

void RotateGift::Describe(Fields<RotateGift>& fields) {
    fields.Add("_target", &RotateGift::_target)
        .Add("_showBack", &RotateGift::_showBack)
        .Add("_showFront", &RotateGift::_showFront);
}

void RotateRectTransform::Describe(Fields<RotateRectTransform>& fields) {
    fields.Add("_speed", &RotateRectTransform::_speed);
}

void RotateRectTransform::Update() {
    // Sets x and y to 0, so any tilt is lost. At a speed of 90, a frame of 0.02 s adds 1.8
    // degrees.
    Owner().SetLocalEuler({0, 0, Owner().LocalEuler().z + _speed * Time::Delta()});
}

void MyUtilites::LookAtCamera::BeforeFirstFrame() {
    // A camera given in the field wins. The main one is asked for once, so a later change of main
    // camera is not followed.
    if (!_camera) _camera = Camera::Main();
}

void MyUtilites::LookAtCamera::Update() {
    if (_camera) Owner().LookAt(_camera->Owner().Position());
}
