/*
 * Keeps the enabled cameras in the order they were enabled and converts between world, viewport
 * and clip space. The matrix and the viewport functions all take their extents from ViewSizeAt, so
 * they agree with each other. They use the object's position and rotation but not its scale. Sight
 * copies what culling needs, so later changes to the camera do not reach it.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

PerRun<std::vector<Camera*>> cameras;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("main", &Camera::main)
        .Add("orthographic", &Camera::orthographic)
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("nearClip", &Camera::nearClip)
        .Add("farClip", &Camera::farClip)
        .Add("order", &Camera::order)
        .Add("layers", &Camera::layers)
        .Add("background", &Camera::background)
        .Add("color", &Camera::color)
        .Add("studioLight", &Camera::studioLight);
}

void Camera::Enabled() {
    cameras->push_back(this);
}

void Camera::Disabled() {
    std::erase(*cameras, this);
}

Ref<Camera> Camera::Main() {
    // Searching from the back finds the camera enabled last.
    const auto found = std::find_if(cameras->rbegin(), cameras->rend(), [](Camera* camera) { return camera->main; });
    return found == cameras->rend() ? nullptr : *found;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> sorted = *cameras;
    // False sorts before true, so a camera with a target and order 5 comes before one without and
    // order 0. Equal ones stay in the order they were enabled.
    std::ranges::stable_sort(sorted, {}, [](Camera* camera) { return std::pair(!camera->target, camera->order); });
    return sorted;
}

float Camera::Aspect() const {
    const Vec2 size = target ? Vec2(target->Size()) : Screen::Size();
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float depth) const {
    // At 60 degrees and depth 10 the half height is 10 * tan(30°), about 5.77, so the view is some
    // 11.5 high. An orthographic view ignores the depth.
    const float half = orthographic ? orthographicSize : depth * std::tan(fieldOfView * DEGREES_TO_RADIANS / 2);
    return Vec2(Aspect(), 1) * (2 * half);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = ViewSizeAt(nearClip) / 2.f;
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // Undoes the object's pose: a point is first shifted by the negated position, then turned back
    // by the conjugate, and only then projected.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

View Camera::GetView() const {
    const Object& eye = Owner();
    return {WorldToClip(), eye.Position(), eye.Right(), eye.Up(), eye.Forward(), orthographic};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 size = ViewSizeAt(local.z);
    // A perspective view has no extent at the camera's own depth, so this avoids dividing by zero.
    if (size.y == 0) return Vec3(0);
    return {Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Sight::Sight(const Camera& camera)
    : _frustum(camera.WorldToClip()),
      _position(camera.Owner().Position()),
      _forward(camera.Owner().Forward()),
      _layers(camera.layers),
      _cullDistances(camera.cullDistances) {}

bool Sight::IsInRange(Layer layer, const Bounds& bounds) const {
    if (!_layers.Contains(layer)) return false;
    const float limit = _cullDistances[layer.index];
    if (limit <= 0) return true;
    // Measures to the nearest part of the box along the view axis: a centre 50 ahead with a size
    // of 4 along that axis counts as 48. Boxes behind the camera pass too; Sees leaves them to the
    // frustum.
    return glm::dot(bounds.Center() - _position, _forward) - glm::dot(bounds.Size(), glm::abs(_forward)) / 2 <= limit;
}

}  // namespace engine
