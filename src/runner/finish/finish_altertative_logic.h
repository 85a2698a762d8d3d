#pragma once

#include <functional>

#include "player/contact/obstacle_contract.h"

class EnemyPunchFinishObstacle;

/// The end trigger, which covers the finish floor. It counts the level when the punched girl flies in, waits until
/// she lies still, and pays the best multiplier that she touched times the runner's size.
class FinishAltertativeLogic : public engine::Component, public IFinish {
public:
    /// Seconds after her entry before anyone looks whether she rests.
    static constexpr float DURATION_CHECK_FINISH = 0.7f;
    /// Seconds after her flight at which she counts as resting, whatever she does and wherever she is.
    static constexpr float LONGEST_TUMBLE = 3;

    static void Describe(engine::Fields<FinishAltertativeLogic>& fields);
    static int Coins(float multiplier, float size);

    /// Offers a multiplier; the highest stays.
    void SetFactory(float value) { _factoryCoin = std::max(_factoryCoin, value); }
    void OnFinishGame() override;
    void TriggerEntered(engine::Collider& other) override;

    std::function<void()> OnFinishFX;  ///< The blink of the tile touched last.

private:
    void Update() override;
    bool HasComeToRest();
    void Finish();
    void Pay() const;

    float _durationFinish = 1.5f;  ///< From her rest to the reward.
    float _factoryCoin = 1;

    engine::Ref<EnemyPunchFinishObstacle> _girl;
    bool isFinish = false;
    bool _isCheck = false;    ///< Her hips have been seen moving.
    float _timeDuration = 0;  ///< When she entered.
    float _timeFlying = 0;    ///< When she was last seen in flight.
};
