#pragma once

#include <string>

#include "engine/render/particles.h"

// Particles that fly to a goal once they are emitted, and are swallowed there. They are simulated in world space.

class VibrationConfig;

class GoalParticles : public engine::Component {
public:
    static void Describe(engine::Fields<GoalParticles>& fields);

protected:
    /// More than these don't survive a frame.
    static constexpr std::size_t MAX_PARTICLES = 50;

    /// The share of the way to the goal that a particle covers in this frame.
    virtual float Pull(const engine::Particle& particle) const;
    virtual float ArrivalDistance() const;
    virtual void Arrived() = 0;
    void LateUpdate() override;

    engine::Ref<engine::Object> _goal;  ///< Without one nothing is steered.

private:
    engine::Ref<engine::Particles> particleSystem1;
};

/// Flies to the icon of a currency counter, which swells with each arrival.
class CounterGoalParticles : public GoalParticles {
protected:
    /// Aims at the first counter of that class that is showing.
    template <class Counter>
    void AimAt(engine::Ref<engine::Object> (Counter::*icon)() const);
    virtual bool PunchesIcon() const { return true; }
    void Punch(float factor);
    void Disabled() override;

private:
    void LateUpdate() override;

    engine::Ref<engine::Object> _counter;
    engine::Vec3 targetScale;  ///< The icon's at rest.
};

class ParticleSystemGoal_FX final : public CounterGoalParticles {
public:
    static void Describe(engine::Fields<ParticleSystemGoal_FX>& fields);

private:
    void BeforeFirstFrame() override;
    void Arrived() override;

    engine::Ref<VibrationConfig> vibration;
};

class ParticleSystemHammerGoal_FX final : public CounterGoalParticles {
    void BeforeFirstFrame() override;
    float Pull(const engine::Particle& particle) const override;
    float ArrivalDistance() const override;
    void Arrived() override;
};

/// Many of these live at once in the gym. They punch the icon only while the one that began first is enabled.
class ParticleSystemDollarsGoal_FX final : public CounterGoalParticles {
    void BeforeFirstFrame() override;
    void Disabled() override;
    bool PunchesIcon() const override { return *_isScale; }
    float Pull(const engine::Particle& particle) const override;
    float ArrivalDistance() const override;
    void Arrived() override;

    static inline engine::PerRun<bool> _isScale;
    bool _localScale = false;  ///< This is the one that set `_isScale`.
};

/// Flies to an object in the world that it finds by name.
class ParticleSystem3DTargetGoal_FX final : public GoalParticles {
public:
    static void Describe(engine::Fields<ParticleSystem3DTargetGoal_FX>& fields);

private:
    void BeforeFirstFrame() override { _goal = engine::Scenes::FindNamed(_targetName); }
    void Disabled() override;
    void Arrived() override;

    engine::Ref<VibrationConfig> vibration;
    std::string _targetName;
};
