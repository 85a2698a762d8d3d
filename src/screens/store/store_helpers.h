#pragma once

#include "engine/engine.h"

namespace Parvel {

/// Keeps its object hidden until so many levels are complete.
class ProgressLevelDisabler : public engine::Component {
public:
    static void Describe(engine::Fields<ProgressLevelDisabler>& fields);

private:
    void BeforeFirstFrame() override;
    void Refresh();

    int _numLevelEnable = 0;
};

/// Shows the selection on the store cell of its object, once that has been given its item.
class InitSelectItem : public engine::Component {
    void Enabled() override { StartRoutine(CheckItemSelected()); }
    void Disabled() override { StopAllRoutines(); }
    engine::Routine CheckItemSelected();
};

}  // namespace Parvel
