/*
 * Builds a track segment by segment, with food after each obstacle and a ratio of target to
 * progress steering what follows food. `Generate` first prepares the pools, then lays the start,
 * the main run and the closing, and last updates the use counters. `NextSegment` chooses and
 * `GenerateSegment` lays the choice, thins the pools and refreshes the ratios that the next choice
 * reads. The pools are working copies, while the lists and counters in the configuration carry
 * over to later levels.
 */
#include "runner/levels/segment_generator.h"

using namespace engine;

namespace {

using Segment = SegmentLevelAddressable;
using Segments = std::vector<Segment>;

/// Length and size count as keeping pace while their ratios are this close.
constexpr float BALANCE_TOLERANCE = 0.15f;

Segments Where(Segments segments, const std::function<bool(const Segment&)>& keeps) {
    std::erase_if(segments, std::not_fn(keeps));
    return segments;
}

auto OfType(SegmentType type) {
    return [type](const Segment& segment) { return segment.SegmentType() == type; };
}

Segments Without(const Segments& segments, SegmentType type) {
    return Where(segments, std::not_fn(OfType(type)));
}

// The order of the choices is the order of preference. The result is empty only when all of them
// are.
Segments FirstNotEmpty(std::initializer_list<Segments> choices) {
    const auto choice = std::ranges::find_if_not(choices, &Segments::empty);
    return choice != choices.end() ? *choice : Segments{};
}

void RemoveFirst(Segments& segments, const Segment& segment) {
    if (const auto place = std::ranges::find(segments, segment); place != segments.end()) segments.erase(place);
}

}  // namespace

int SegmentGenerator::Generate() {
    _segmentFullLenght = DrawLength(_config.SumLenghtSegment());
    // Must come before the pools are copied. When the new segments are used up or only food is
    // left, it refills them from the catalogue and clears the used ones, which makes `_usedPool`
    // point to the fresh pool below.
    CheckOnlyEats();
    _cashSegmentLevelNew = _config.SegmentsNew();
    _config.SegmentsCash() = _config.Segments();
    _usedPool = _config.Segments().empty() ? &_cashSegmentLevelNew : &_config.SegmentsCash();
    _config.SegmentsLastLevel().clear();

    InitGenerate();
    AutoGenerate();
    LastSegmentGenerate();
    FindTypeUse();
    return _healthEat;
}

void SegmentGenerator::CheckOnlyEats() {
    if (!std::ranges::all_of(_config.SegmentsNew(), &Segment::IsFood)) return;
    _config.SegmentsNew() = _config.SegmentsFull();
    _config.Segments().clear();
}

void SegmentGenerator::InitGenerate() {
    _useTypeSegment = _config.UseTypeSegment();
    // Walks the copy, because the loop erases from the configuration's map. With
    // `UseRepeatObstacle` 3 and `AnExceptionObstacle` 2, a type with 3, 4 or 5 uses leaves both
    // pools for this level. The first two counts go up by one; 5 is erased, so the type is free
    // again on the next level.
    for (const auto& [type, uses] : _useTypeSegment) {
        if (uses < _config.UseRepeatObstacle()) continue;
        if (uses < _config.UseRepeatObstacle() + _config.AnExceptionObstacle()) {
            ++_config.UseTypeSegment()[type];
        } else {
            _config.UseTypeSegment().erase(type);
        }
        std::erase_if(*_usedPool, OfType(type));
        std::erase_if(_cashSegmentLevelNew, OfType(type));
    }
}

void SegmentGenerator::AutoGenerate() {
    const int roll = _random.Range(0, 100);
    Segment start;
    for (const StartSegmentInfo& entry : _config.StartSegment()) {
        // The last entry that the roll reaches wins, so the list has to be in rising order. With
        // entries at 0 and 60, a roll of 75 takes the second and a roll of 30 the first.
        if (entry.percentSegment <= roll) start = entry.SegmentLevelStart;
    }
    if (start.SegmentType() == SegmentType::Up) BeginRaisedStretch();
    Lay(start, _isSecondLevel);

    for (int step = 0; step < MAX_STEPS; ++step) {
        GenerateSegment(NextSegment());
        const bool isHungry = _config.CountAss().y > static_cast<float>(_healthEat) && !_usedPool->empty();
        // A raised stretch keeps the loop going even when the size is reached, since the closing
        // is laid on the ground. If the steps run out first, the line after the loop brings the
        // track down.
        if (!isHungry && !_isSecondLevel) return;
    }
    if (_isSecondLevel) GenerateSegment(_random.Pick(Where(_config.SegmentsFull(), OfType(SegmentType::Down))));
}

void SegmentGenerator::GenerateSegment(const Segment& segment) {
    const SegmentType type = segment.SegmentType();
    _cashDictionaryRepeatUse.insert(type);
    if (!segment.IsFood()) {
        CheckSomeObstacleForDictionary(type);
        DeleteOthersSegments();
    }
    AddNewSegment(segment);
    // `segment` must not refer to an element of these pools, as it is still needed after the
    // removal.
    for (Segments* pool : {_usedPool, &_config.SegmentsNew(), &_cashSegmentLevelNew}) RemoveFirst(*pool, segment);

    // Has to run before the level flag changes below: an `Up` segment itself starts on the ground,
    // and only what follows it is raised.
    Lay(segment, IsRaised(segment));
    if (segment.AssHealthSegment() < 0 && ++_countdamageObstacle >= _config.DamageObstacle()) {
        std::erase_if(*_usedPool, [](const Segment& each) { return each.AssHealthSegment() < 0; });
    }
    _lastType = type;
    _lastEntrance = segment.EndEntrance();
    if (!segment.IsFood()) _lastTypeObstacle = type;

    if (type == SegmentType::Up) {
        BeginRaisedStretch();
    } else if (type == SegmentType::Down) {
        _isSecondLevel = false;
        _lenghtUpSegments = 0;
    } else if (_isSecondLevel) {
        _segmentCountUp += segment.LenghtSegment();
    }
    // With nothing eaten yet the second ratio is infinite or undefined, which the pick's comparisons allow for.
    _percentLenghtSegment = static_cast<float>(_segmentFullLenght) / static_cast<float>(_segmentCount);
    _percentEatAss = _config.CountAss().y / static_cast<float>(_healthEat);
    // Laid after the ratios are taken, so the connecting piece counts in them from the next
    // segment on.
    if (segment.IsAfterSegmentConnect()) Lay(_config.SegmentConnect(), IsRaised(_config.SegmentConnect()));
}

void SegmentGenerator::LastSegmentGenerate() {
    const Segments food = Where(_config.Segments(), OfType(SegmentType::Eats));
    if (!food.empty() && !IsFoodType(_lastType)) Lay(_random.Pick(food), false);
    Lay(_config.FinishConnect(), false);
}

void SegmentGenerator::FindTypeUse() {
    // The set holds each type once, so a type laid three times on this level still adds one use.
    for (const SegmentType type : _cashDictionaryRepeatUse) {
        if (!IsFoodType(type) && type != SegmentType::Down) AddTypeUseDictionary(type);
    }
}

void SegmentGenerator::AddTypeUseDictionary(SegmentType type) {
    ++_config.UseTypeSegment()[type];
}

Segment SegmentGenerator::NextSegment() {
    // Fresh segments come before used ones, and the whole catalogue is the last resort. A pool is
    // passed over when nothing in it suits the current height.
    for (const Segments& pool : {_cashSegmentLevelNew, *_usedPool, _config.SegmentsFull()}) {
        if (std::optional<Segment> segment = FindSegmentGenerate(pool)) return *std::move(segment);
    }
    throw ContentError("The catalogue has no segment that fits here");
}

std::optional<Segment> SegmentGenerator::FindSegmentGenerate(Segments candidates) {
    candidates = _isSecondLevel ? Without(Without(candidates, SegmentType::Trampoline), SegmentType::Up)
                                : Without(candidates, SegmentType::Down);
    if (candidates.empty()) return std::nullopt;

    // With a drawn length of 6, raised segments of 4 and 3 make 7, and the next one must lead
    // down. The catalogue has to hold a `Down` segment for when the pool has none.
    if (_isSecondLevel && _segmentCountUp >= _lenghtUpSegments) {
        const auto isDown = OfType(SegmentType::Down);
        return _random.Pick(FirstNotEmpty({Where(candidates, isDown), Where(_config.SegmentsFull(), isDown)}));
    }
    return _random.Pick(IsFoodType(_lastType) ? CandidatesAfterFood(candidates) : CandidatesAfterObstacle(candidates));
}

Segments SegmentGenerator::CandidatesAfterObstacle(const Segments& all) const {
    const Segments food = Where(all, &Segment::IsFood);
    const Segments fitting = Where(food, [this](const Segment& each) { return EntranceFits(each); });
    // The catalogue must contain food, because an obstacle is never followed by another one from
    // here.
    return FirstNotEmpty({fitting, food, Where(_config.SegmentsFull(), &Segment::IsFood)});
}

Segments SegmentGenerator::CandidatesAfterFood(const Segments& all) {
    Segments allowed;
    // The check has side effects: it admits a type and uses up the quota even if the segment isn't
    // picked. It must run just once for each candidate, and later steps don't get the same type
    // through it again.
    std::ranges::copy_if(all, std::back_inserter(allowed),
                         [this](const Segment& each) { return OnCheckNewSegment(each); });
    if (allowed.empty()) allowed = Where(all, [this](const Segment& each) { return !OnCheckUseSegment(each); });
    allowed = Without(allowed, _lastType);

    // Prefers what brings a change of obstacle and of lane.
    const auto varied = [&](const Segments& segments) {
        const auto fits = [this](const Segment& each) { return EntranceFits(each); };
        return FirstNotEmpty({Where(Without(segments, _lastTypeObstacle), fits), segments, all});
    };
    const auto changingSize = [&](int sign) {
        const Segments pool = FirstNotEmpty({allowed, all});
        const Segments changing = Where(Without(Without(pool, _lastType), _lastTypeObstacle),
                                        [sign](const Segment& each) { return each.AssHealthSegment() * sign > 0; });
        return varied(FirstNotEmpty({changing, pool}));
    };

    // With a size of 0 and a positive target, the second ratio is infinite, so the third test asks
    // for a segment that costs size. A negative total makes the ratio negative, and the second
    // test asks for one that adds size.
    if (std::abs(_percentLenghtSegment - _percentEatAss) < BALANCE_TOLERANCE) return varied(allowed);
    if (_percentLenghtSegment > _percentEatAss && _percentEatAss < 1) return changingSize(+1);
    if (_percentEatAss > 1) return changingSize(-1);
    return varied(Without(allowed, _lastTypeObstacle));
}

bool SegmentGenerator::OnCheckNewSegment(const Segment& segment) {
    const SegmentType type = segment.SegmentType();
    if (_lastSegmentNew >= _config.NewObstacle() || _config.UseTypeSegment().contains(type)) return false;
    if (!_segmentNew.insert(type).second) return false;
    ++_lastSegmentNew;
    return true;
}

bool SegmentGenerator::OnCheckUseSegment(const Segment& segment) const {
    const auto uses = _useTypeSegment.find(segment.SegmentType());
    return uses != _useTypeSegment.end() && uses->second >= _config.UseRepeatObstacle();
}

bool SegmentGenerator::EntranceFits(const Segment& segment) const {
    // `None` fits after anything, even after another `None`; other entrances must differ from the
    // last one.
    return segment.StartEntrance() != _lastEntrance || segment.StartEntrance() == SegmentEntrance::None;
}

void SegmentGenerator::CheckSomeObstacleForDictionary(SegmentType type) {
    const int count = ++_typeLevelDictionary[type];
    // A limit of 3 removes the type at its third obstacle, and a limit of 1 at its first. A limit
    // of 0 still lets a second one through, as the first count is compared with 1 alone.
    const bool isEnough = count == 1 ? _config.SameObstacle() == 1 : count >= _config.SameObstacle();
    if (isEnough) std::erase_if(*_usedPool, OfType(type));
}

void SegmentGenerator::DeleteOthersSegments() {
    if (std::ssize(_typeLevelDictionary) < _config.CountObstacle()) return;
    for (const Segment& segment : *_usedPool) {
        // The dictionary counts obstacles only, so food types leave the used pool as well, and
        // food then comes from the fresh pool or the catalogue.
        if (!_typeLevelDictionary.contains(segment.SegmentType())) _segmentDeleteTypes.insert(segment.SegmentType());
    }
    std::erase_if(*_usedPool, [this](const Segment& each) { return _segmentDeleteTypes.contains(each.SegmentType()); });
}

void SegmentGenerator::AddNewSegment(const Segment& segment) {
    Segments& used = _config.Segments();
    if (std::ranges::find(used, segment) == used.end()) used.push_back(segment);
}

void SegmentGenerator::Lay(const Segment& segment, bool raised) {
    // Every piece of the track goes through here, start and connecting pieces included, which
    // keeps the layout, the length and the size in step.
    _config.SegmentsLastLevel().push_back({segment, raised});
    _segmentCount += segment.LenghtSegment();
    _healthEat += segment.AssHealthSegment();
}

bool SegmentGenerator::IsRaised(const Segment& segment) const {
    return _isSecondLevel && segment.SegmentType() != SegmentType::Down;
}

void SegmentGenerator::BeginRaisedStretch() {
    _isSecondLevel = true;
    _lenghtUpSegments = DrawLength(_config.SumLenghtSegmentUp());
    std::erase_if(*_usedPool, OfType(SegmentType::Up));
}

int SegmentGenerator::DrawLength(Vec2 range) {
    // Cuts both ends to whole numbers: (20.9, 25.6) asks for `Range(20, 26)`.
    return _random.Range(TruncateToInt(range.x), TruncateToInt(range.y) + 1);
}
