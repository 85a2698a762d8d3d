#pragma once

#include "engine/engine.h"

/// Which of the game's finishes ends `level` (from 1): 0 is the multiplier floor, 1 and 2 are the boss arenas. These
/// take turns after every `arenaPeriod` bosses; with a period of 0 it is always the first.
int FinishIndexFor(int level, int bossPeriod, int arenaPeriod);

/// On every level's top object. Completes the track with the finish that this level is due.
class LevelController : public engine::Component {
public:
    static void Describe(engine::Fields<LevelController>& fields);

    engine::Vec3 PositionFinish() const { return _pointFinish->Position(); }

private:
    void BeforeFirstFrame() override;
    void GenerateFinish(engine::Vec3 position);

    engine::Ref<engine::Object> _pointStart;
    engine::Ref<engine::Object> _pointFinish;  ///< Where the last floor of a hand-made level ends.
};
