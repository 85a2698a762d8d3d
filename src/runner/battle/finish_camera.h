#pragma once

#include <vector>

#include "engine/engine.h"
#include "player/contact/obstacle_contract.h"

namespace engine {
class PathCart;
class SmoothPath;
class VirtualCamera;
}  // namespace engine

/// How the camera frames the winner.
struct FinishCameraParamets {
    static void Describe(engine::Fields<FinishCameraParamets>& fields);

    float Tint = 5;  ///< Degrees down.
    float Pan = 0;
    float ZoomScale = 1;
};

/// Rides the camera to the fighters, and calls for the battle when the time for that is up. Its clock runs while it
/// is active, so an arena keeps it inactive until the finish line.
class FinishCameraController : public engine::Component {
public:
    static void Describe(engine::Fields<FinishCameraController>& fields);

    /// Starts the ride.
    void Init();
    engine::VirtualCamera& VirtualCamera() const { return *_virtualCamera; }
    /// Eases into this framing and stays there.
    void Frame(const FinishCameraParamets& framing);

private:
    void BeforeFirstFrame() override;
    void Update() override;

    engine::Ref<engine::PathCart> _dollyCart;
    engine::Ref<engine::SmoothPath> _path;
    engine::Ref<engine::VirtualCamera> _virtualCamera;
    float _speed = 10;
    float _durationFight = 3;  ///< Seconds from the start of the ride to the battle.
    bool _isInit = false;      ///< In the gym's battle scenes: starts by itself.

    bool _isCompleteMove = false;
    float _timeFight = 0;
};

/// A boss arena's finish line.
class FinishLineLogic : public engine::Component, public IFinish {
public:
    static void Describe(engine::Fields<FinishLineLogic>& fields);

    void OnFinishGame() override;

private:
    void BeforeFirstFrame() override;

    engine::Ref<FinishCameraController> _finishCameraController;
    engine::Ref<engine::SmoothPath> _path;
    /// For each waypoint of the camera's path, how far along the track it lies beyond the one before, or this line.
    std::vector<float> _pointWayCamera;
};
