#include "support/bot/steering.h"

#include <array>

#include "engine/physics/physics.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace bot {
namespace {

// The way is planned on a grid over the lane ahead.
constexpr int COLUMNS = 19;
constexpr int COLUMNS_PER_ROW = 2;
constexpr int ROWS_AIMED_AHEAD = 2;
/// Keeps her straight where nothing is to be gained, and makes her swerve early rather than late.
constexpr float SWERVE_COST = 0.002f;

constexpr float CLEARANCE = 0.55f;
/// She aims ahead, and would cut the far corner of what she avoids to reach something behind it.
constexpr float CLEARANCE_BEYOND = 1.5f;
constexpr float VIEW_HALF_WIDTH = 6;
constexpr float VIEW_HALF_HEIGHT = 10;
constexpr float VIEW_BEHIND = 1;

constexpr float CLOSE_ENOUGH = 0.09f;
/// A drag shows a frame late, so closing the whole gap at once would overshoot.
constexpr float SWERVE_SHARE = 0.45f;
/// Metres a frame: a brisk thumb.
constexpr float FASTEST_SWERVE = 0.13f;

using Row = std::array<float, COLUMNS>;

const Shimrea::PlayerSettings& Tuning() {
    return *ShimraManager::GameManager::Instance()->PlayerSettings();
}

float ColumnWidth() {
    return 2 * Tuning().ClampX() / (COLUMNS - 1);
}

}  // namespace

Steering::Steering(PlayerHandler& girl) : _girl(girl) {
    const Vec3 centre{0, Position().y, Position().z + (SIGHT - VIEW_BEHIND) / 2};
    const Vec3 reach{VIEW_HALF_WIDTH, VIEW_HALF_HEIGHT, (SIGHT + VIEW_BEHIND) / 2};
    _inSight = Physics::Overlapping({.center = centre, .halfSize = reach}, LayerMask::All());
}

Vec3 Steering::Position() const {
    return _girl.Owner().Position();
}

void Steering::Seek(const Bounds& place, float worth) {
    _marks.push_back({place, worth});
}

void Steering::Avoid(const Bounds& place, float cost) {
    _marks.push_back({{place.min - CLEARANCE, place.max + CLEARANCE + FORWARD * CLEARANCE_BEYOND}, -cost});
}

float Steering::FingerMove() const {
    if (_drag) return *_drag;
    const float offset = BestX() - Position().x;
    if (std::abs(offset) < CLOSE_ENOUGH) return 0;
    return Clamp(offset * SWERVE_SHARE, -FASTEST_SWERVE, FASTEST_SWERVE) / (Time::STEP * Tuning().SpeedSide());
}

float Steering::BestX() const {
    const Vec3 here = Position();
    const float width = ColumnWidth();
    const float left = -Tuning().ClampX();

    // A mark's worth is spread over the rows that it covers.
    std::array<Row, ROWS> worth{};
    for (const Mark& mark : _marks) {
        const int first = FloorToInt((mark.place.min.z - here.z) / ROW_LENGTH);
        const int last = FloorToInt((mark.place.max.z - here.z) / ROW_LENGTH);
        const int from = std::max(CeilToInt((mark.place.min.x - left) / width), 0);
        const int to = std::min(FloorToInt((mark.place.max.x - left) / width), COLUMNS - 1);
        for (int row = std::max(first, 0); row <= std::min(last, ROWS - 1); ++row) {
            for (int column = from; column <= to; ++column) worth[row][column] += mark.worth / float(last - first + 1);
        }
    }

    // From the far end back, each cell gains the best that can be reached from it.
    std::array<std::array<int, COLUMNS>, ROWS> next{};
    for (int row = ROWS - 2; row >= 0; --row) {
        const float swerveCost = SWERVE_COST * (1 + float(row) / ROWS);
        for (int column = 0; column < COLUMNS; ++column) {
            const auto gain = [&](int to) { return worth[row + 1][to] - swerveCost * float(std::abs(to - column)); };
            int& best = next[row][column] = column;
            const int rightmost = std::min(column + COLUMNS_PER_ROW, COLUMNS - 1);
            for (int to = std::max(column - COLUMNS_PER_ROW, 0); to <= rightmost; ++to) {
                if (gain(to) > gain(best)) best = to;
            }
            worth[row][column] += gain(best);
        }
    }

    int column = Clamp(RoundToInt((here.x - left) / width), 0, COLUMNS - 1);
    for (int row = 0; row < ROWS_AIMED_AHEAD; ++row) column = next[row][column];
    return left + width * float(column);
}

}  // namespace bot
