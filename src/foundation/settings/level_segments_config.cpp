/*
 * Registers the generator's budgets, its catalogue and its memory as fields, and checks the
 * catalogue in Loaded. The checks cover the start list and the full segment list, and the first
 * one that fails throws ContentError, so one message names one missing thing. The setters store
 * their values without going through these checks.
 */
#include "foundation/settings/level_segments_config.h"

using namespace engine;

void LevelSegmentsConfig::Describe(Fields<LevelSegmentsConfig>& fields) {
    fields.Add("_countObstacle", &LevelSegmentsConfig::_countObstacle);
    fields.Add("_sameObstacle", &LevelSegmentsConfig::_sameObstacle);
    fields.Add("_newObstacle", &LevelSegmentsConfig::_newObstacle);
    fields.Add("_useRepeatObstacle", &LevelSegmentsConfig::_useRepeatObstacle);
    fields.Add("_anExceptionObstacle", &LevelSegmentsConfig::_anExceptionObstacle);
    fields.Add("_damageObstacle", &LevelSegmentsConfig::_damageObstacle);
    fields.Add("_countAss", &LevelSegmentsConfig::_countAss);
    fields.Add("_sumLenghtSegment", &LevelSegmentsConfig::_sumLenghtSegment);
    fields.Add("_sumLenghtSegmentUp", &LevelSegmentsConfig::_sumLenghtSegmentUp);
    fields.Add("_startSegment", &LevelSegmentsConfig::_startSegment);
    fields.Add("_finishConnect", &LevelSegmentsConfig::_finishConnect);
    fields.Add("_segmentConnect", &LevelSegmentsConfig::_segmentConnect);
    fields.Add("_segmentsFull", &LevelSegmentsConfig::_segmentsFull);
    fields.Add("_segments", &LevelSegmentsConfig::_segments);
    fields.Add("_segmentsNew", &LevelSegmentsConfig::_segmentsNew);
    fields.Add("_segmentsCash", &LevelSegmentsConfig::_segmentsCash);
    fields.Add("_segmentsLastLevel", &LevelSegmentsConfig::_segmentsLastLevel);
    fields.Add("_segmentConstructors", &LevelSegmentsConfig::_segmentConstructors);
    fields.Add("_useTypeSegment", &LevelSegmentsConfig::_useTypeSegment);
}

void LevelSegmentsConfig::Loaded() {
    const auto require = [](bool holds, const char* what) {
        if (!holds) throw ContentError(std::string("the generator needs ") + what);
    };
    // Looks in the full list; start segments are kept apart and need their own test.
    const auto has = [this](SegmentType type) {
        return std::ranges::count(_segmentsFull, type, &SegmentLevelAddressable::SegmentType) > 0;
    };
    const bool startsRaised = std::ranges::any_of(_startSegment, [](const StartSegmentInfo& start) {
        return start.SegmentLevelStart.SegmentType() == SegmentType::Up;
    });

    // Without a threshold of 0 a low draw could match nothing: with entries at 30 and 60, a draw
    // of 12 reaches neither.
    require(std::ranges::count(_startSegment, 0, &StartSegmentInfo::percentSegment) > 0,
            "a start segment at 0 percent");
    // VerticalWall counts as food too, so either kind satisfies this. An empty list fails here.
    require(std::ranges::any_of(_segmentsFull, &SegmentLevelAddressable::IsFood), "a food segment");
    // A Down piece is required once something can lead up, whether from the start list or the full
    // one.
    require(has(SegmentType::Down) || !(startsRaised || has(SegmentType::Up)), "a segment that leads down again");
    // all_of accepts an empty list, which the food check has already refused.
    require(std::ranges::all_of(_segmentsFull, [](const auto& segment) { return segment.LenghtSegment() > 0; }),
            "a length for every segment");
}
