#pragma once

#include "foundation/audio/vibration_config.h"
#include "runner/obstacles/hazards/contact_obstacle.h"

/// Gives way to a girl who is big enough, and throws a smaller one.
class KnockBackObstacle : public ContactObstacle {
public:
    static void Describe(engine::Fields<KnockBackObstacle>& fields);

    void Impact(int weight, PlayerHandler& player) final;
    /// The least weight that breaks through.
    int BreakingMin() const { return _breakingMin; }

protected:
    explicit KnockBackObstacle(int breakingMin) : _breakingMin(breakingMin) {}

    /// Throws her back, or forward if she is level with the obstacle or past it.
    void ThrowAway(PlayerHandler& player) const;

private:
    virtual void Knock(PlayerHandler& player) = 0;
    bool IsCoolingDown() const { return _timdePunch && engine::Time::Now() - *_timdePunch <= _punchDuration; }

    int _breakingMin;
    float _punchDuration = 1;  ///< Seconds after a knock in which it ignores her.
    std::optional<float> _timdePunch;
};

class ChesseHoleObstacle final : public KnockBackObstacle {
public:
    ChesseHoleObstacle() : KnockBackObstacle(11) {}

private:
    void Knock(PlayerHandler& player) override;
};

class SpinnerObstacle final : public KnockBackObstacle {
public:
    static void Describe(engine::Fields<SpinnerObstacle>& fields);
    SpinnerObstacle() : KnockBackObstacle(21) {}

private:
    void Knock(PlayerHandler& player) override;

    engine::Ref<VibrationConfig> _vibroSPinnerPunch;  ///< Optional.
};

class WallIronObstacle final : public KnockBackObstacle {
public:
    static void Describe(engine::Fields<WallIronObstacle>& fields);
    WallIronObstacle() : KnockBackObstacle(11) {}

private:
    void Knock(PlayerHandler& player) override;
    void ShowHit(const PlayerHandler& player) const;

    engine::Vec3 _offsetFx{0, 1.6f, -1};
    bool _isDeactive = false;  ///< It gives way after `_countBreak` knocks.
    int _countBreak = 0;
    engine::Ref<VibrationConfig> _vibrationConfigPunch;  ///< Optional.
};

/// Leaves an effect and a sound behind when the obstacle on its object gives way.
class Wreckage final : public engine::Component {
public:
    static void Describe(engine::Fields<Wreckage>& fields);

    void Scatter() const;

private:
    engine::Ref<engine::Object> effect;
    std::string sound;
};
