#pragma once

#include "foundation/settings/level_segments_config.h"

/// Which of the game's finishes ends `level` (from 1): 0 is the multiplier floor, 1 and 2 are the boss arenas. These
/// take turns after every `arenaPeriod` bosses; with a period of 0 it is always the first.
int FinishIndexFor(int level, int bossPeriod, int arenaPeriod);

/// A level is hand-made, generated, laid from the first fixed list, or laid again like the last generated one.
NAMED_ENUM(LevelType, Custom, AutoGenerate, SegmentsGenerate, SegmentsRestartLevel);

/// On every level's top object. Lays the track, unless it is hand-made, and ends it with the finish that is due.
class LevelController : public engine::Component {
public:
    static void Describe(engine::Fields<LevelController>& fields);

    engine::Vec3 PositionFinish() const { return _pointFinish->Position(); }

private:
    using Layout = std::vector<SegmentLastLevelInfo>;

    /// The girl is made as soon as the level exists, so her spawn point and the ground under it can't wait.
    void Created() override;
    void BeforeFirstFrame() override;

    void GenerateUnlessLost();
    void GenerateConstructor();
    void GenerateConstructorRestart() { LayOut(_levelSegmentsConfig->SegmentsLastLevel()); }
    void LayOut(const Layout& layout);
    void Place(const engine::Ref<engine::Template>& segment, engine::Vec3 position, int tiles);
    void GenerateFinish(engine::Vec3 position);

    engine::Ref<engine::Object> _pointStart;
    engine::Ref<engine::Object> _pointFinish;  ///< Where the last floor of a hand-made level ends.
    LevelType _levelType = LevelType::Custom;
    engine::Vec3 _offsetFloor{0, 0, 7.940776f};
    engine::Vec3 _offsetFinish{0, 0, 3.970383f};
    float _heightOffset = 7.2f;
    engine::Ref<LevelSegmentsConfig> _levelSegmentsConfig;
    engine::Ref<engine::Object> _plainFloor;  ///< One tile, laid in place of a segment that fails to load.

    engine::Vec3 _sumPosition;  ///< Where the next segment goes, while the track is laid.
    engine::Vec3 _positionFinish;
};

/// Lets a segment's template carry its own description. The generator reads the configuration's instead.
class SegmentLevel : public engine::Component, public SegmentLevelAddressable {
public:
    static void Describe(engine::Fields<SegmentLevel>& fields) { fields.Base<SegmentLevelAddressable>(); }
};
