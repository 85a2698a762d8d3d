#pragma once

#include "engine/animation/tween.h"
#include "engine/engine.h"

namespace engine {
class CanvasGroup;
}

/// Tells a player who has let go for a while to hold the finger down.
class GameplayTutorPanel : public engine::Component {
public:
    static void Describe(engine::Fields<GameplayTutorPanel>& fields);

    void PostponeTutorShow() { _timeShowTutor = engine::Time::Now() + _idleTimeToShow; }

private:
    void BeforeFirstFrame() override;
    void Update() override;

    void ShowForcedTutor();
    void HideForcedTutor();
    void DisableUpdateLogic() { _idleTutorBlocker = true; }
    void SetShown(bool isShown);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _idleTimeToShow = 0;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;

    float _timeShowTutor = 0;
    bool _tutorEnabled = false;
    bool _tutorOverride = false;     ///< Shown on request, whatever the finger does.
    bool _idleTutorBlocker = false;  ///< Idling no longer brings it up.
    engine::Tween _tutorFade;
};
