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
    fields.Add("_segmentConstructors", &LevelSegmentsConfig::_segmentConstructors);
}
