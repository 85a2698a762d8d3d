#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/render/texture.h"

namespace engine {

/// What shows where a camera sees nothing. With `Nothing` it draws over the cameras before it.
NAMED_ENUM(Background, Sky, Color, Nothing);

/// Takes a picture along its object's forward axis in every drawn frame.
///
/// In viewport points x and y run from 0 to 1, in screen points over logical pixels, both from the bottom left; z is
/// the distance in front of the camera.
class Camera final : public Component {
public:
    /// For each layer, how far away its objects are still drawn; 0 means as far as the camera sees.
    using CullDistances = std::array<float, Layer::COUNT>;

    static void Describe(Fields<Camera>& fields);
    /// The camera marked `main` that was enabled last, if any.
    static Ref<Camera> Main();
    /// The enabled cameras: those with a target first, and then by `order`.
    static std::vector<Camera*> InDrawingOrder();

    float Aspect() const;
    /// How much of the world the view spans at this distance in front of the camera.
    Vec2 ViewSizeAt(float depth) const;
    Mat4 WorldToClip() const;
    View GetView() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

    bool main = false;
    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half of the view's height.
    float nearClip = 0.3f;
    float farClip = 1000;
    int order = 0;
    LayerMask layers = LayerMask::All();
    CullDistances cullDistances{};
    Background background = Background::Sky;
    Color color = BLACK;
    bool studioLight = false;  ///< Lights models as previews are, whatever the scene's light and fog.
    Ref<Texture> target;       ///< Drawn into in place of the screen.

private:
    void Enabled() override;
    void Disabled() override;
};

/// What a camera can see at one moment.
class Sight {
public:
    explicit Sight(const Camera& camera);

    /// Whether it is on a layer that the camera shows, and near enough, wherever the camera is facing.
    bool IsInRange(Layer layer, const Bounds& bounds) const;
    bool Sees(Layer layer, const Bounds& bounds) const { return IsInRange(layer, bounds) && _frustum.Touches(bounds); }

private:
    Frustum _frustum;
    Vec3 _position;
    Vec3 _forward;
    LayerMask _layers;
    Camera::CullDistances _cullDistances;
};

}  // namespace engine
