#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "foundation/settings/level_segment.h"

/// What the level generator works from, and what it remembers from one level to the next.
class LevelSegmentsConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<LevelSegmentsConfig>& fields);

    int CountObstacle() const { return _countObstacle; }
    void SetCountObstacle(int value) { _countObstacle = value; }
    int SameObstacle() const { return _sameObstacle; }
    void SetSameObstacle(int value) { _sameObstacle = value; }
    int NewObstacle() const { return _newObstacle; }
    void SetNewObstacle(int value) { _newObstacle = value; }
    int UseRepeatObstacle() const { return _useRepeatObstacle; }
    void SetUseRepeatObstacle(int value) { _useRepeatObstacle = value; }
    int AnExceptionObstacle() const { return _anExceptionObstacle; }
    void SetAnExceptionObstacle(int value) { _anExceptionObstacle = value; }
    int DamageObstacle() const { return _damageObstacle; }
    void SetDamageObstacle(int value) { _damageObstacle = value; }
    engine::Vec2 CountAss() const { return _countAss; }
    void SetCountAss(engine::Vec2 value) { _countAss = value; }
    engine::Vec2 SumLenghtSegment() const { return _sumLenghtSegment; }
    void SetSumLenghtSegment(engine::Vec2 value) { _sumLenghtSegment = value; }
    engine::Vec2 SumLenghtSegmentUp() const { return _sumLenghtSegmentUp; }
    void SetSumLenghtSegmentUp(engine::Vec2 value) { _sumLenghtSegmentUp = value; }

    const std::vector<StartSegmentInfo>& StartSegment() const { return _startSegment; }
    void SetStartSegment(std::vector<StartSegmentInfo> value) { _startSegment = std::move(value); }
    const SegmentLevelAddressable& FinishConnect() const { return _finishConnect; }
    void SetFinishConnect(SegmentLevelAddressable value) { _finishConnect = std::move(value); }
    const SegmentLevelAddressable& SegmentConnect() const { return _segmentConnect; }
    void SetSegmentConnect(SegmentLevelAddressable value) { _segmentConnect = std::move(value); }
    const std::vector<SegmentLevelAddressable>& SegmentsFull() const { return _segmentsFull; }
    void SetSegmentsFull(std::vector<SegmentLevelAddressable> value) { _segmentsFull = std::move(value); }

    std::vector<SegmentLevelAddressable>& Segments() { return _segments; }
    void SetSegments(std::vector<SegmentLevelAddressable> value) { _segments = std::move(value); }
    std::vector<SegmentLevelAddressable>& SegmentsNew() { return _segmentsNew; }
    void SetSegmentsNew(std::vector<SegmentLevelAddressable> value) { _segmentsNew = std::move(value); }
    std::vector<SegmentLevelAddressable>& SegmentsCash() { return _segmentsCash; }
    void SetSegmentsCash(std::vector<SegmentLevelAddressable> value) { _segmentsCash = std::move(value); }
    std::vector<SegmentLastLevelInfo>& SegmentsLastLevel() { return _segmentsLastLevel; }
    void SetSegmentsLastLevel(std::vector<SegmentLastLevelInfo> value) { _segmentsLastLevel = std::move(value); }
    const std::vector<std::vector<SegmentLevelAddressable>>& SegmentConstructors() const {
        return _segmentConstructors;
    }
    void SetSegmentConstructors(std::vector<std::vector<SegmentLevelAddressable>> value) {
        _segmentConstructors = std::move(value);
    }
    std::map<SegmentType, int>& UseTypeSegment() { return _useTypeSegment; }
    void SetUseTypeSegment(std::map<SegmentType, int> value) { _useTypeSegment = std::move(value); }

private:
    /// Refuses a catalogue from which some level could not be finished.
    void Loaded() override;

    // The budgets of one level.
    int _countObstacle = 0;               ///< Different kinds of segment.
    int _sameObstacle = 0;                ///< Segments of one kind.
    int _newObstacle = 0;                 ///< Kinds that have no use counter yet.
    int _useRepeatObstacle = 3;           ///< A kind used in this many levels takes a rest.
    int _anExceptionObstacle = 3;         ///< How far its counter climbs during the rest before it is forgotten.
    int _damageObstacle = 3;              ///< Segments that hurt.
    engine::Vec2 _countAss{0};            ///< y is the health that she should be able to eat.
    engine::Vec2 _sumLenghtSegment{0};    ///< The range of a level's length.
    engine::Vec2 _sumLenghtSegmentUp{0};  ///< The range of a raised stretch's length.

    // What a level is made of.
    std::vector<StartSegmentInfo> _startSegment;
    SegmentLevelAddressable _finishConnect;              ///< Leads to the finish.
    SegmentLevelAddressable _segmentConnect;             ///< Follows each segment that asks for a connection.
    std::vector<SegmentLevelAddressable> _segmentsFull;  ///< Everything that the generator may place.

    // The generator's memory, which lasts until the game is closed.
    std::vector<SegmentLevelAddressable> _segments;                          ///< Placed so far in this cycle.
    std::vector<SegmentLevelAddressable> _segmentsNew;                       ///< Not yet placed in this cycle.
    std::vector<SegmentLevelAddressable> _segmentsCash;                      ///< The pool of the level being generated.
    std::vector<SegmentLastLevelInfo> _segmentsLastLevel;                    ///< Placed again, unchanged, after a loss.
    std::vector<std::vector<SegmentLevelAddressable>> _segmentConstructors;  ///< Authored: fixed layouts.
    std::map<SegmentType, int> _useTypeSegment;  ///< The use counters that send a kind to rest.
};
