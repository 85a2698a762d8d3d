#pragma once

#include "engine/core/enum.h"
#include "engine/core/per_run.h"

/// The start upgrade that the player is being pointed to.
NAMED_ENUM(TutorialState, None, PumpingAss, PumpingWell);

/// What the finish tells the next start screen. It lasts for the run.
struct TutorialStateStatic {
    static inline engine::PerRun<TutorialState> TutorialStateGame;
    static inline engine::PerRun<bool> WellFinish;  ///< A finish with a wall has been built.
};
