#pragma once

#include "engine/render/model.h"
#include "runner/obstacles/hazards/contact_obstacle.h"

// Obstacles that never harm her themselves, and only change as she passes.

/// Can slide an object out of sight.
class SinkingObstacle : public ContactObstacle {
public:
    static void Describe(engine::Fields<SinkingObstacle>& fields);

protected:
    void StartSinking() { _isDeactivation = true; }

private:
    virtual engine::Object& Sinker() const = 0;
    void BeforeFirstFrame() override { _currentPosition = Sinker().Position(); }
    void Update() override;

    engine::Vec3 _offset{0, -12, 0};
    float _speedHide = 2;
    engine::Vec3 _currentPosition;  ///< Where it stood at first.
    bool _isDeactivation = false;
};

/// A pair of gates, which go dull when she touches them and sink once she is through.
class GatesObstacle final : public SinkingObstacle {
public:
    static void Describe(engine::Fields<GatesObstacle>& fields);

    void Impact(int weight, PlayerHandler& player) override;
    void Deactivation() override;

private:
    engine::Object& Sinker() const override { return Owner(); }

    // Either may be missing.
    engine::Ref<engine::Model> _gateGreen;
    engine::Ref<engine::Model> _gateRed;
    engine::Ref<engine::Material> _matObstacle;
    engine::Ref<PlayerHandler> _player;
};

/// Gets an object out of the way when she comes.
class HideObjectObstacle final : public SinkingObstacle {
public:
    static void Describe(engine::Fields<HideObjectObstacle>& fields);

    void Impact(int weight, PlayerHandler& player) override;
    void TriggerEntered(engine::Collider& other) override;

private:
    engine::Object& Sinker() const override { return *_objectHide; }

    engine::Ref<engine::Object> _objectHide;
    bool _isHide = false;  ///< It vanishes instead of sinking, and for an enemy too.
};

/// Lets a girl who is too thin slip between the spinning beams.
class BeamsRotate final : public ContactObstacle {
public:
    static void Describe(engine::Fields<BeamsRotate>& fields);

    void Impact(int weight, PlayerHandler& player) override;

private:
    float _breakMin = 0;
    engine::Ref<engine::Collider> _colliderObstacle;
};

/// Marks a chute. The wear is the work of her slide.
class SlideObstacle final : public ContactObstacle {
public:
    static void Describe(engine::Fields<SlideObstacle>& fields);

    void Impact(int, PlayerHandler&) override {}

private:
    float _breakMin = 0;  ///< Unused.
};
