#pragma once

#include "engine/camera/virtual_camera.h"

class PlayerHandler;

// Corrections of the follow camera's position, after the framing has placed it. The two flags read the opposite of
// what they do, and are meant to.

/// Keeps the camera on the girl's x.
class LockCameraX : public engine::CameraStep {
public:
    static void Describe(engine::Fields<LockCameraX>& fields);

    void SetPlayer(engine::Ref<PlayerHandler> player) { _player = std::move(player); }
    /// The camera jumps there, once.
    void SetPosition(engine::Vec3 position) { _positionStart = position; }

    engine::CameraStage Stage() const override { return engine::CameraStage::AfterBody; }
    void Apply(engine::CameraState& state) override;

    bool m_isFollowX = false;  ///< Leaves x to the framing.
    bool m_isInit = false;

private:
    engine::Ref<PlayerHandler> _player;
    engine::Vec3 _positionStart;
};

/// Smooths the camera's height, or holds it.
class LockCameraY : public engine::CameraStep {
public:
    static void Describe(engine::Fields<LockCameraY>& fields);

    engine::CameraStage Stage() const override { return engine::CameraStage::AfterBody; }
    void Apply(engine::CameraState& state) override;

    float m_YPosition = 10;
    bool m_isFollowY = false;  ///< Holds the height.
};
