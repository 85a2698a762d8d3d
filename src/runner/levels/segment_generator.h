#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "foundation/settings/level_segments_config.h"

/// Composes one level from the catalogue, balancing its length against the size that the girl can gain on it. The
/// layout is left in the configuration's `SegmentsLastLevel`, beside what is remembered for the levels to come.
class SegmentGenerator {
public:
    /// However the budgets are set, a level has no more segments than this between its start and its closing.
    static constexpr int MAX_STEPS = 60;

    SegmentGenerator(LevelSegmentsConfig& config, engine::RandomStream& random) : _config(config), _random(random) {}

    /// Once for each generator. Returns the change of size that the whole track offers.
    int Generate();

private:
    using Segment = SegmentLevelAddressable;
    using Segments = std::vector<Segment>;

    void CheckOnlyEats();
    void InitGenerate();
    void AutoGenerate();
    void GenerateSegment(const Segment& segment);
    void LastSegmentGenerate();
    void FindTypeUse();
    void AddTypeUseDictionary(SegmentType type);

    Segment NextSegment();
    std::optional<Segment> FindSegmentGenerate(Segments candidates);
    Segments CandidatesAfterObstacle(const Segments& all) const;
    Segments CandidatesAfterFood(const Segments& all);
    bool OnCheckNewSegment(const Segment& segment);
    bool OnCheckUseSegment(const Segment& segment) const;
    bool EntranceFits(const Segment& segment) const;

    void CheckSomeObstacleForDictionary(SegmentType type);
    void DeleteOthersSegments();
    void AddNewSegment(const Segment& segment);
    void Lay(const Segment& segment, bool raised);
    bool IsRaised(const Segment& segment) const;
    void BeginRaisedStretch();
    int DrawLength(engine::Vec2 range);

    LevelSegmentsConfig& _config;
    engine::RandomStream& _random;

    Segments _cashSegmentLevelNew;  ///< The fresh pool.
    /// While nothing has been used yet this is the fresh pool itself, so each removal hits both. That is meant.
    Segments* _usedPool = nullptr;
    std::map<SegmentType, int> _useTypeSegment;       ///< The use counters as they stood before this level.
    std::map<SegmentType, int> _typeLevelDictionary;  ///< Obstacles of each type on this level.
    std::set<SegmentType> _segmentDeleteTypes;
    std::set<SegmentType> _cashDictionaryRepeatUse;  ///< The types that the main loop has laid.
    std::set<SegmentType> _segmentNew;               ///< The types that have been let in as new.

    int _segmentFullLenght = 0;  ///< The length aimed at.
    int _segmentCount = 0;
    int _segmentCountUp = 0;  ///< Raised length. Never reset, so a second raised stretch may end at once.
    int _lenghtUpSegments = 0;
    int _healthEat = 0;
    int _countdamageObstacle = 0;
    int _lastSegmentNew = 0;          ///< Types let in as new.
    float _percentLenghtSegment = 0;  ///< The length aimed at over the length laid.
    float _percentEatAss = 0;         ///< The same for her size.
    SegmentType _lastType = SegmentType::Nothing;
    SegmentType _lastTypeObstacle = SegmentType::Nothing;
    SegmentEntrance _lastEntrance = SegmentEntrance::None;
    bool _isSecondLevel = false;  ///< The track is raised here.
};
