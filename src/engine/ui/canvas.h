#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace engine {

class Camera;

NAMED_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics, models and particles below it in the order of the tree. An overlay's world is the screen; a
/// camera canvas covers its camera's view; a world canvas is wherever its object is, and takes no pointer.
class Canvas : public Drawable {
public:
    static void Describe(Fields<Canvas>& fields);
    /// The enabled canvases that cover the screen, the one in front first.
    static std::vector<Canvas*> FrontToBack();
    /// Makes those follow the screen and their cameras.
    static void FitAll();

    explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : _mode(mode) {}

    CanvasMode Mode() const { return _mode; }
    /// Without one, a camera canvas is an overlay.
    void SetCamera(const Ref<Camera>& camera);
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Logical pixels for each of its units: 1, or less on a screen too short for the height it was laid out for.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    Vec2 Size() const { return Rect::Of(Owner()).Size(); }
    Vec2 WorldToScreen(Vec3 point) const;

    void Draw(DrawList& list, const View& view) override;
    DrawPlace Place() const override;

private:
    void Created() override { Fit(); }
    void Enabled() override;
    void Disabled() override;

    bool IsOverlay() const { return _mode == CanvasMode::Overlay || (_mode == CanvasMode::Camera && !_camera); }
    void Fit();
    void DrawTree(Object& object, Brush brush, DrawList& list, const View& view) const;

    CanvasMode _mode;
    Ref<Camera> _camera;
    float _distance = 10;
    int _sortingOrder = 0;
    float _leastHeight = 1920;
    std::optional<float> _scaleFactor;
    bool _faceCamera = false;
    bool _onTop = false;
};

/// A canvas that starts in the world.
class WorldCanvas : public Canvas {
public:
    WorldCanvas() : Canvas(CanvasMode::World) {}
};

/// Fades, locks or lets the pointer through everything below it.
class CanvasGroup : public Component, public IBrushEffect {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointer() const { return _blocks; }
    void SetBlocksPointer(bool blocks) { _blocks = blocks; }

    void Apply(Brush& brush) const override { brush.tint.a *= Clamp01(_alpha); }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocks = true;
};

/// Cuts everything below it to its upright rect, for the eye and for the pointer.
class Mask : public Widget, public IBrushEffect {
public:
    void Apply(Brush& brush) const override;

private:
    void Created() override { GetRect(); }
};

}  // namespace engine
