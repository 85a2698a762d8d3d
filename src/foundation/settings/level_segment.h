#pragma once

#include "engine/engine.h"

/// `Eats` is food, `Up` and `Down` begin and end a raised stretch, and `Nothing` stands for no kind at all.
NAMED_ENUM(SegmentType, Start, Eats, BrickWall, VerticalWall, Beam, BeamRotate, Slide, Trampoline, Treadmill, Gate,
           FanDown, Fan, Conveyor, Pit, Glass, GirlAss, GirlArms, Nothing, FinishConnect, Cheese, Spinner, Up, Down,
           Drone);

/// Every other kind counts as an obstacle.
constexpr bool IsFoodType(SegmentType type) {
    return type == SegmentType::Eats || type == SegmentType::VerticalWall;
}

/// The lane through which a segment is entered or left.
NAMED_ENUM(SegmentEntrance, None, Left, Center, Right);

/// One piece of track that the generator can place. Two that describe the same piece are equal.
class SegmentLevelAddressable {
public:
    static void Describe(engine::Fields<SegmentLevelAddressable>& fields);

    bool operator==(const SegmentLevelAddressable&) const = default;

    const engine::AssetRef<engine::Template>& SegmentPrefab() const { return _segmentPrefab; }
    ::SegmentType SegmentType() const { return _segmentType; }
    bool IsFood() const { return IsFoodType(_segmentType); }
    int LenghtSegment() const { return _lenghtSegment; }
    int AssHealthSegment() const { return _assHealthSegment; }
    SegmentEntrance StartEntrance() const { return _startEntrance; }
    SegmentEntrance EndEntrance() const { return _endEntrance; }
    bool IsAfterSegmentConnect() const { return _isAfterSegmentConnect; }

private:
    engine::AssetRef<engine::Template> _segmentPrefab;
    ::SegmentType _segmentType = ::SegmentType::Start;
    int _lenghtSegment = 0;     ///< In floor steps.
    int _assHealthSegment = 0;  ///< The health it is expected to give, or to take when negative.
    SegmentEntrance _startEntrance = SegmentEntrance::None;
    SegmentEntrance _endEntrance = SegmentEntrance::None;  ///< The next segment must start in this lane.
    bool _isAfterSegmentConnect = true;                    ///< A connecting segment follows it.
};

/// A segment that a level may begin with.
struct StartSegmentInfo {
    static void Describe(engine::Fields<StartSegmentInfo>& fields);

    SegmentLevelAddressable SegmentLevelStart;
    int percentSegment = 0;  ///< A draw from 0 to 99 takes the last entry whose threshold it reaches.
};

/// A segment as it was placed in the last generated level.
struct SegmentLastLevelInfo {
    static void Describe(engine::Fields<SegmentLastLevelInfo>& fields);

    SegmentLevelAddressable SegmentLevel;
    bool IsUp = false;  ///< On the raised stretch.
};
