#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "runner/battle/blow.h"
#include "runner/battle/finish_camera.h"
#include "runner/battle/finish_type.h"

class AimController;
class FightGate;
class ShimreaHuman;

namespace Shimrea {
class FightShimreaSettings;
}

/// One decoration of an arena.
struct FinishABObject {
    static void Describe(engine::Fields<FinishABObject>& fields);

    engine::Ref<engine::Object> Finish;      ///< The stage.
    engine::Ref<engine::Object> Pedestrian;  ///< The stands around it.
};

/// The turns of a dance battle, from the player's first to the winner's dance. A subclass sets the fighters up, says
/// what each blow is worth, and what follows the end.
class DanceBattle : public engine::Component {
public:
    static void Describe(engine::Fields<DanceBattle>& fields);

    FinishType GetFinishType() const { return _finishType; }
    ShimreaHuman& Player() const { return *_shimreaPlayer; }
    ShimreaHuman& Enemy() const { return *_shimreaEnemy; }

protected:
    /// Shows the decoration that the remote value asks for.
    void VisualFinish();
    void InitFighters(int playerHealth, int enemyHealth, float size);
    /// Listens to these controls, either of which may be empty, and shows the hit points. It starts no turn.
    void BeginFight(engine::Ref<FightGate> gauge, engine::Ref<AimController> aim);
    /// Gives the player her turn.
    void ToActivFightPlayer();

    /// Sets a fighter's next blow. One that will end the battle is made to look it.
    static void Arm(ShimreaHuman& fighter, float damage, int impact, const ShimreaHuman& target);
    bool IsPalmFight() const { return _finishType == FinishType::PalmFight; }
    const Shimrea::FightShimreaSettings& Settings() const { return *_dataFight; }

    /// Sets the player's next blow from what her control reported.
    virtual void PreparePlayerBlow(const Blow& timed) = 0;
    virtual void PrepareEnemyBlow() = 0;
    /// Where a fighter who is hit steps back to, if not where her size puts her.
    virtual std::optional<float> DistanceWhenHit() const { return std::nullopt; }
    /// At the last blow.
    virtual void RecordResult(bool won) = 0;
    /// Once the last blow has been seen.
    virtual void AnnounceResult(bool won) = 0;

private:
    void StopGate(const Blow& timed);
    void AttackPlayer(const Blow& blow);
    void Reply();
    void AttackEnemy(const Blow& blow);
    void TakeBlow(ShimreaHuman& target, const Blow& blow);
    void ToShimreaNext();

    void DeadEnemy();
    void DeadPlayer();
    void FightEnd();
    void Celebrate(ShimreaHuman& winner, float delayAfterSlap, const FinishCameraParamets& framing);
    void Conclude(bool won, float delay);

    void After(float seconds, std::function<void()> step, std::string_view timerName = "");
    /// The step is dropped if the battle has ended by then.
    void WhileFighting(float seconds, std::function<void()> step, std::string_view timerName = "");

    float _timeDurationFinishGame = 0.5f;  ///< Seconds from the last blow to the news of a win.
    float _timeDurationLoseGame = 1.8f;
    engine::Ref<Shimrea::FightShimreaSettings> _dataFight;
    engine::Ref<engine::VirtualCamera> _battleCamera;  ///< On a dolly, which moves to whoever acts.
    engine::Ref<ShimreaHuman> _shimreaPlayer;
    engine::Ref<ShimreaHuman> _shimreaEnemy;
    engine::Ref<engine::Object> _fightPointPlayer;  ///< What the camera looks at in her turn.
    engine::Ref<engine::Object> _fightPointEnemy;
    engine::Ref<FinishCameraController> _finishCameraController;
    FinishCameraParamets _finishCameraParametsEnemy;
    FinishCameraParamets _finishCameraParametsPlayer;
    FinishType _finishType = FinishType::AssFight;
    std::vector<FinishABObject> _finishAb;

    engine::Ref<FightGate> _fightGate;
    engine::Ref<AimController> _fightAimGate;
    bool _isComplete = false;
    bool _isPlayerFight = true;
};
