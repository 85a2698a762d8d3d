#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

/// One step in the staging of a screen.
class ISequence : public engine::Referable {
public:
    /// Called just before `Do`.
    virtual void Init() {}
    virtual engine::Routine Do() = 0;
};

using SequenceList = std::vector<std::unique_ptr<ISequence>>;

/// Switches objects on or off, and takes one frame.
class SetActiveObject : public ISequence {
public:
    static void Describe(engine::Fields<SetActiveObject>& fields);
    engine::Routine Do() override;

private:
    std::vector<engine::Ref<engine::Object>> _objects;
    bool _setActive = false;
};

template <class Number>
class WaitStep : public ISequence {
public:
    static void Describe(engine::Fields<WaitStep>& fields) { fields.Add("_time", &WaitStep::_time); }
    engine::Routine Do() override { co_await engine::Seconds(_time); }

private:
    Number _time = 0;  ///< Seconds of game time.
};

class WaitForSecond : public WaitStep<int> {};

namespace Parvel {
class WaitForSecondFloat : public WaitStep<float> {};
}  // namespace Parvel

/// Plays its steps, one after another, each time it is enabled.
class BaseSequence : public engine::Component {
public:
    static void Describe(engine::Fields<BaseSequence>& fields);

private:
    void Enabled() override;

    SequenceList _sequences;
};

/// The stagings of the boss-win screen. Lists that are started together play side by side.
class BaseWinSequence : public engine::Component {
public:
    static void Describe(engine::Fields<BaseWinSequence>& fields);

    void ToInitUsual();
    void ToInitGift();
    /// After a reward that needed no video.
    void ToCompleteRewardBoss();
    void ToDisableWinPanel();
    void ToStopCoroutine() { StopAllRoutines(); }

private:
    SequenceList _sequences;
    SequenceList _sequencesGift;
    SequenceList _sequencesRewardComplete;
    SequenceList _sequencesDisable;
};
