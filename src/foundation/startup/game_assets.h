#pragma once

#include <vector>

#include "engine/engine.h"

class PlayerHandler;

namespace engine {
class Camera;
class Particles;
class PhysicsMaterial;
}  // namespace engine

/// The templates and references that the whole game scene shares.
class GameAssets : public engine::Component {
public:
    static void Describe(engine::Fields<GameAssets>& fields);
    static engine::Ref<GameAssets> Instance() { return _instance.Get(); }

    engine::Ref<PlayerHandler> PrefabPlayer;
    engine::Ref<engine::PhysicsMaterial> PMSLide;  ///< For a beam that she falls off.
    engine::Ref<engine::Object> Broccoli;
    engine::Ref<engine::Object> BigBroccoli;
    engine::Ref<engine::Object> Burger;
    engine::Ref<engine::Object> BigBurger;
    engine::Ref<engine::Object> Virus;
    engine::Ref<engine::Object> VirusBig;
    engine::Ref<engine::Object> Weight_1;
    engine::Ref<engine::Object> Dumbbell_1;
    /// The multiplier finish, then the two boss arenas.
    std::vector<engine::Ref<engine::Object>> Finish;
    engine::Ref<engine::Particles> HitWall;
    engine::Ref<engine::Camera> CameraUI;

private:
    static inline engine::SceneInstance<GameAssets> _instance;
};

/// Switches vibration off at the first launch on a device that is too old for haptics.
class ConfigGame : public engine::Component {
    void BeforeFirstFrame() override;
};
