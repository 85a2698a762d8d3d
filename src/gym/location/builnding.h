#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "gym/staff/avatar_zone.h"

/// The state of a building, and the animation that goes with it.
class Builnding : public engine::Component {
public:
    enum class State {
        Inactive,
        Active,  ///< For sale.
        Open,    ///< Just built.
        Ready,   ///< Built, and free.
        Busy,    ///< A guest is training.
    };

    static void Describe(engine::Fields<Builnding>& fields);

    bool IsBuilt() const { return state >= State::Open; }
    /// Built, with nobody training on it.
    bool IsFree() const { return state == State::Open || state == State::Ready; }
    /// Seconds of one training.
    float TimeBusy() const { return _timeBusy; }
    void SetTimeBusy(float seconds) { _timeBusy = seconds; }
    float MoneyGet() const { return _moneyGet; }
    void SetMoneyGet(float dollars) { _moneyGet = dollars; }

    State state = State::Inactive;

private:
    void BeforeFirstFrame() override;
    void Update() override;

    void ShowState();

    // All optional.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> AnimBuilding;  ///< Runs only once it is built.
    engine::Ref<engine::Particles> builndingFX;

    State stateOld = State::Inactive;
    float _timeBusy = 0;
    float _moneyGet = 0;
};

/// The bar above a machine that shows how far its guest has come.
class WorldBuildingUI : public engine::Component {
public:
    static void Describe(engine::Fields<WorldBuildingUI>& fields);

    void InitProgressBar() { UpdateProgressBar(0); }
    void UpdateProgressBar(float secondTraining);

private:
    void BeforeFirstFrame() override;

    engine::Routine FaceCamera();

    engine::Ref<engine::Text> _textProgress;
    engine::Ref<engine::Image> _progressBar;
    bool _isLookAtCamera = false;
};

/// Sparkles under the avatar, once she has fought her first battle.
class ActivatedParticalSystem : public AvatarZone {
public:
    static void Describe(engine::Fields<ActivatedParticalSystem>& fields);

private:
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    engine::Ref<engine::Particles> _particalSystem;
};
