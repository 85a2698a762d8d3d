/*
 * Registers the members of three segment types by name: a track piece itself, and two records that
 * each embed a whole piece and add one value, a start threshold or a raised flag.
 */
#include "foundation/settings/level_segment.h"

using namespace engine;

// A new member joins the defaulted operator== by itself, but has to be added to this list by hand.
void SegmentLevelAddressable::Describe(Fields<SegmentLevelAddressable>& fields) {
    fields.Add("_segmentPrefab", &SegmentLevelAddressable::_segmentPrefab);
    fields.Add("_segmentType", &SegmentLevelAddressable::_segmentType);
    fields.Add("_lenghtSegment", &SegmentLevelAddressable::_lenghtSegment);
    fields.Add("_assHealthSegment", &SegmentLevelAddressable::_assHealthSegment);
    fields.Add("_startEntrance", &SegmentLevelAddressable::_startEntrance);
    fields.Add("_endEntrance", &SegmentLevelAddressable::_endEntrance);
    fields.Add("_isAfterSegmentConnect", &SegmentLevelAddressable::_isAfterSegmentConnect);
}

void StartSegmentInfo::Describe(Fields<StartSegmentInfo>& fields) {
    fields.Add("SegmentLevelStart", &StartSegmentInfo::SegmentLevelStart);
    fields.Add("percentSegment", &StartSegmentInfo::percentSegment);
}

void SegmentLastLevelInfo::Describe(Fields<SegmentLastLevelInfo>& fields) {
    fields.Add("SegmentLevel", &SegmentLastLevelInfo::SegmentLevel);
    fields.Add("IsUp", &SegmentLastLevelInfo::IsUp);
}
