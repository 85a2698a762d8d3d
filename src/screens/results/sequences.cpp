/*
 * Plays lists of steps as routines, each step starting when the one before it has finished. The
 * components own the lists and hand a pointer to Play, which walks them in order. BaseSequence
 * starts its list on enabling, while BaseWinSequence waits for its bound methods to be called.
 */
#include "screens/results/sequences.h"

using namespace engine;

namespace {

/// The list belongs to the component that runs the routine, and so outlives it.
Routine Play(const SequenceList* steps) {
    for (const auto& step : *steps) {
        // Init runs right before its own step, not for the whole list up front, so it sees what
        // the earlier steps have changed.
        step->Init();
        co_await step->Do();
    }
}

}  // namespace

void SetActiveObject::Describe(Fields<SetActiveObject>& fields) {
    fields.Add("_objects", &SetActiveObject::_objects).Add("_setActive", &SetActiveObject::_setActive);
}

Routine SetActiveObject::Do() {
    for (const auto& object : _objects) object->SetActive(_setActive);
    // The next step thus starts no earlier than the following frame.
    co_await NextFrame{};
}

void BaseSequence::Describe(Fields<BaseSequence>& fields) {
    fields.Add("_sequences", &BaseSequence::_sequences);
}

void BaseSequence::Enabled() {
    StartRoutine(Play(&_sequences));
}

void BaseWinSequence::Describe(Fields<BaseWinSequence>& fields) {
    fields.Add("_sequences", &BaseWinSequence::_sequences)
        .Add("_sequencesGift", &BaseWinSequence::_sequencesGift)
        .Add("_sequencesRewardComplete", &BaseWinSequence::_sequencesRewardComplete)
        .Add("_sequencesDisable", &BaseWinSequence::_sequencesDisable)
        .Method("ToInitUsual", &BaseWinSequence::ToInitUsual)
        .Method("ToInitGift", &BaseWinSequence::ToInitGift)
        .Method("ToCompleteRewardBoss", &BaseWinSequence::ToCompleteRewardBoss)
        .Method("ToDisableWinPanel", &BaseWinSequence::ToDisableWinPanel)
        .Method("ToStopCoroutine", &BaseWinSequence::ToStopCoroutine);
}

void BaseWinSequence::ToInitUsual() {
    // Nothing running is stopped first, so a second call would play the same step objects twice at
    // once.
    StartRoutine(Play(&_sequences));
}

void BaseWinSequence::ToInitGift() {
    StartRoutine(Play(&_sequencesGift));
}

void BaseWinSequence::ToCompleteRewardBoss() {
    StartRoutine(Play(&_sequencesRewardComplete));
}

void BaseWinSequence::ToDisableWinPanel() {
    StartRoutine(Play(&_sequencesDisable));
}
