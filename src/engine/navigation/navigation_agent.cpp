/*
 * Moves an object along the corners of a way found on the walk mesh, braking towards its end.
 * SetDestination fills `_corners`, Update uses them up through Advanced, and Halt clears them
 * along with the pace. A non-empty list is therefore what marks a walk in progress, even while it
 * is stopped.
 */
#include "engine/navigation/navigation_agent.h"

namespace engine {

void NavigationAgent::Describe(Fields<NavigationAgent>& fields) {
    fields.Add("speed", &NavigationAgent::speed)
        .Add("acceleration", &NavigationAgent::acceleration)
        .Add("turnSpeed", &NavigationAgent::turnSpeed)
        .Add("stoppingDistance", &NavigationAgent::stoppingDistance);
}

const WalkMesh* NavigationAgent::Mesh() {
    // Looked up on first need, and again on each call while none has been found.
    if (!_area) _area = WalkArea::Around(*this);
    return _area ? &_area->Mesh() : nullptr;
}

void NavigationAgent::Enabled() {
    const WalkMesh* mesh = Mesh();
    if (const auto spot = mesh ? mesh->Nearest(Owner().Position()) : std::nullopt) Owner().SetPosition(*spot);
}

bool NavigationAgent::SetDestination(Vec3 destination) {
    const WalkMesh* mesh = IsActiveAndEnabled() ? Mesh() : nullptr;
    const std::vector<Vec3> way = mesh ? mesh->FindWay(Owner().Position(), destination) : std::vector<Vec3>();
    if (way.empty()) {
        Halt();
        return false;
    }
    Owner().SetPosition(way.front());
    // Stored backwards, so that passing a corner is a cheap `pop_back`.
    _corners.assign(way.rbegin(), way.rend());
    return true;
}

float NavigationAgent::RemainingDistance() const {
    float distance = 0.0f;
    Vec3 from = Owner().Position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); from = *corner++) {
        distance += glm::distance(from, *corner);
    }
    return distance;
}

void NavigationAgent::Halt() {
    _corners.clear();
    _velocity = Vec3(0.0f);
    _pace = 0.0f;
}

void NavigationAgent::Update() {
    const float seconds = Time::Delta();
    if (!HasPath() || seconds == 0.0f) return;
    if (_stopped) {
        _velocity = Vec3(0.0f);
        _pace = 0.0f;
        return;
    }

    const float left = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    // Braking from pace v takes v² / (2 · acceleration), so the root is the fastest pace that can
    // still stop in time. With acceleration 12 and 0.5 left it is about 3.46, just under the
    // default speed.
    _pace = std::min({_pace + acceleration * seconds, speed, std::sqrt(2.0f * acceleration * left)});
    const float stride = std::min(_pace * seconds, left);
    const Vec3 from = Owner().Position();
    Owner().SetPosition(Advanced(from, stride));
    _velocity = (Owner().Position() - from) / seconds;

    const Vec3 heading = Normalized(Vec3(_velocity.x, 0.0f, _velocity.z));
    if (heading != Vec3(0.0f))
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), turnSpeed * seconds));
    // The exact comparison works because `std::min` returned `left` itself if the stride covers
    // the rest.
    if (stride == left || !HasPath()) Halt();
}

Vec3 NavigationAgent::Advanced(Vec3 position, float distance) {
    // One stride may pass several corners; what is left of it carries on towards the next.
    while (HasPath() && glm::distance(position, _corners.back()) <= distance) {
        distance -= glm::distance(position, _corners.back());
        position = _corners.back();
        _corners.pop_back();
    }
    return HasPath() ? MoveTowards(position, _corners.back(), distance) : position;
}

}  // namespace engine
