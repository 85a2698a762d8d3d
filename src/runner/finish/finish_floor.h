#pragma once

#include <vector>

#include "engine/engine.h"

class FinishAltertativeLogic;

namespace engine {
class Material;
class Model;
class Text;
}  // namespace engine

/// A tile of the finish floor. It lights up under the punched girl and offers its multiplier for the reward.
class FinishFactory : public engine::Component {
public:
    static void Describe(engine::Fields<FinishFactory>& fields);

    engine::Text& MultiplierText() const;
    float FactoryRoad() const { return _factoryRoad; }
    void SetFactoryRoad(float multiplier) { _factoryRoad = multiplier; }
    int NumberMultiplay() const { return _numberMultiplay; }
    void SetNumberMultiplay(int index) { _numberMultiplay = index; }
    void SetFinishAltertativeLogic(engine::Ref<FinishAltertativeLogic> end) {
        _finishAltertativeLogic = std::move(end);
    }

    /// Celebrates that she has come to rest here.
    void OnBlinkFX();
    void TriggerEntered(engine::Collider& other) override;

private:
    void BeforeFirstFrame() override;
    void LightUp();
    engine::Routine BlinkTimer(float duration);

    engine::Ref<engine::Text> _multiplier;
    float _durationBlink = 0.3f;
    float _multiplayBlink = 1;
    engine::Curve _animationCurve;
    std::vector<engine::Ref<engine::Material>> _materialsFloor;  ///< Its look once lit.
    engine::Ref<engine::Object> _confetti;                       ///< Thrown with the blink. Optional.

    float _factoryRoad = 0;
    int _numberMultiplay = 0;  ///< Its place in the floor, from 0.
    engine::Ref<FinishAltertativeLogic> _finishAltertativeLogic;
    engine::Ref<engine::Model> _meshRenderer;
    bool isActive = false;
};

/// Lays the finish floor, and keeps its multipliers in step with the upgrades bought on the start screen.
class FinishFlorGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<FinishFlorGenerator>& fields);

    void GenerateFlor();
    void SetupMultipliers(int changedLevel = 0);

private:
    void BeforeFirstFrame() override;

    std::vector<engine::Ref<FinishFactory>> _pfFloor;  ///< Copied in turn.
    engine::Ref<FinishAltertativeLogic> _finishAltertativeLogic;
    engine::Vec3 _offsetFinish{0, 0, 4.538228f};
    std::string _formatString = "0.0";  ///< Labels have as many decimals as this has.
    int _floorOfIncrease = 75;

    std::vector<engine::Ref<FinishFactory>> _floorExisting;
};
