#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"

/// Times each run for the tester, from the start to the win, the loss or a restart. It turns yellow when the run
/// drags and red when it is far too long.
class TimerLevelDebug : public engine::Component {
public:
    static void Describe(engine::Fields<TimerLevelDebug>& fields);

    /// Whole seconds of the last run, kept across reloads.
    static int SecondsLevel() { return *_secondsLevel; }
    /// "0:07:3" for 7.3 seconds.
    static std::string Format(int minutes, int seconds, int tenths);
    /// White up to 25 whole seconds, yellow to 34 and red from 35; `current` until the first change.
    static engine::Color ColorAt(int totalSeconds, engine::Color current);

    void OnTimeStart();
    void OnTimeEnd();
    void OnTimeEnd(int coinFactory);
    void OnRestoreGameTimer();
    void OnGameOver(int loseType);

private:
    void BeforeFirstFrame() override;
    void Destroyed() override;
    void Update() override;

    static inline engine::PerRun<int> _secondsLevel;

    engine::Ref<engine::Text> _textMeshPro;
    float _lastTime = 0;
    bool _isStartTimer = false;
    int _minutes = 0;
    int _seconds = 0;
    float _miliseconds = 0;
    float _timer = 0;
    float _lastTimeLose = 0;
};
