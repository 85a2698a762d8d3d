#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

/// Gives the aspect fitter of an image the shape of its sprite, whenever that changes to one of another name.
class AspectRatioSize : public engine::Component {
public:
    static void Describe(engine::Fields<AspectRatioSize>& fields);

private:
    void Update() override;

    engine::Ref<engine::Image> _bestAwardContent;
    engine::Ref<engine::Sprite> _spriteLast;
};

/// Fades a group in each time it is shown.
class FadeInCanvasGroup : public engine::Component {
public:
    static void Describe(engine::Fields<FadeInCanvasGroup>& fields);

private:
    void Enabled() override;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _alphaStart = 0;
    float _alphaTarget = 0;
    float _duration = 0;
    float _delay = 0;
};

/// Takes an image from one colour to another each time it is shown.
class FadeInImage : public engine::Component {
public:
    static void Describe(engine::Fields<FadeInImage>& fields);

private:
    void Enabled() override;

    engine::Ref<engine::Image> _image;
    engine::Color _colorStart;
    engine::Color _colorTarget;
    float _duration = 0;
    float _delay = 0;
};

/// Hides its object again when it is shown while another one's own switch is on.
class CheckActiveButton : public engine::Component {
public:
    static void Describe(engine::Fields<CheckActiveButton>& fields);

private:
    void Enabled() override;

    engine::Ref<engine::Object> _gameObject;
};

/// A marker. Nothing reads it.
class HideOnRestart : public engine::Component {
public:
    static void Describe(engine::Fields<HideOnRestart>& fields) { fields.Add("_show", &HideOnRestart::_show); }

private:
    bool _show = false;
};

/// A marker. Nothing reads it.
class MouseUIClickthrough : public engine::Component {};

/// Stays where the UI camera is.
class CopyCameraUIPosition : public engine::Component {
private:
    void Enabled() override;
    void Update() override { Owner().SetPosition(_cameraUI->Position()); }

    engine::Ref<engine::Object> _cameraUI;
};

/// Turns its target to show its back each time it is enabled.
class RotateGift : public engine::Component {
public:
    static void Describe(engine::Fields<RotateGift>& fields);

private:
    void Enabled() override { _target->SetEuler(_showBack); }

    engine::Ref<engine::Object> _target;
    engine::Vec3 _showBack;
    engine::Vec3 _showFront;  ///< Unused.
};

/// Spins its object in the plane of the screen.
class RotateRectTransform : public engine::Component {
public:
    static void Describe(engine::Fields<RotateRectTransform>& fields);

private:
    void Update() override;

    float _speed = 0;  ///< Degrees a second.
};

namespace MyUtilites {

/// Points its object's forward axis at a camera.
class LookAtCamera : public engine::Component {
public:
    static void Describe(engine::Fields<LookAtCamera>& fields) { fields.Add("_camera", &LookAtCamera::_camera); }

private:
    void BeforeFirstFrame() override;
    void Update() override;

    engine::Ref<engine::Camera> _camera;  ///< The main one, when left out.
};

}  // namespace MyUtilites
