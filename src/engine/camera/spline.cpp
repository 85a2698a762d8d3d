/*
 * Turns points into a curve of cubic pieces, one between each two neighbours, and measures it. The
 * constructor solves the tangents first, as `Point` needs them, then walks the curve in small
 * steps and stores the running length. `KnotAt` and `DistanceAt` read that table in opposite
 * directions, in straight lines between its entries.
 */
#include "engine/camera/spline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t SAMPLES_PER_SEGMENT = 24;

}  // namespace

Spline::Spline(std::span<const glm::vec3> points) : _points(points.begin(), points.end()) {
    // A curve of fewer than two points stands still.
    _points.resize(std::max<size_t>(points.size(), 2), points.empty() ? glm::vec3(0) : points.front());
    SolveTangents();

    glm::vec3 previous = _points.front();
    // Three points make 48 steps and 49 entries, the first being the 0 already there.
    for (size_t i = 1; i <= (_points.size() - 1) * SAMPLES_PER_SEGMENT; ++i) {
        const glm::vec3 point = Point(static_cast<float>(i) / SAMPLES_PER_SEGMENT);
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

// Equal curvature on both sides of each point, and none at the ends, is a tridiagonal system in the tangents.
void Spline::SolveTangents() {
    const size_t last = _points.size() - 1;
    std::vector<float> upper(last + 1, 0.5f);
    // The first row, twice its tangent plus the next equals 3 times the step, is stored halved.
    // For points 0 and 1 the sweep gives 1.5 and 1, and the way back turns the 1.5 into 1: a
    // straight line.
    _tangents.assign(last + 1, 1.5f * (_points[1] - _points[0]));
    for (size_t i = 1; i <= last; ++i) {
        upper[i] = 1 / ((i == last ? 2.0f : 4.0f) - upper[i - 1]);
        _tangents[i] = (3.0f * (_points[std::min(i + 1, last)] - _points[i - 1]) - _tangents[i - 1]) * upper[i];
    }
    for (size_t i = last; i-- > 0;) _tangents[i] -= upper[i] * _tangents[i + 1];
}

Spline::Place Spline::Locate(float knot) const {
    const size_t segments = _points.size() - 1;
    knot = knot > 0 ? std::min(knot, static_cast<float>(segments)) : 0;
    // The last knot is the end of the last piece: with 3 points, knot 2 is segment 1 with share 1,
    // so that `i + 1` exists.
    const size_t segment = std::min(static_cast<size_t>(knot), segments - 1);
    return {segment, knot - static_cast<float>(segment)};
}

glm::vec3 Spline::Point(float knot) const {
    if (_points.empty()) return glm::vec3(0);
    const auto [i, t] = Locate(knot);
    return glm::mix(_points[i], _points[i + 1], t * t * (3 - 2 * t)) +
           t * (1 - t) * ((1 - t) * _tangents[i] - t * _tangents[i + 1]);
}

glm::vec3 Spline::Tangent(float knot) const {
    if (_points.empty()) return glm::vec3(0);
    const auto [i, t] = Locate(knot);
    return 6 * t * (1 - t) * (_points[i + 1] - _points[i]) + (1 - t) * (1 - 3 * t) * _tangents[i] +
           t * (3 * t - 2) * _tangents[i + 1];
}

float Spline::KnotAt(float distance) const {
    if (!(distance > 0)) return 0;
    if (distance >= Length()) return static_cast<float>(_distances.size() - 1) / SAMPLES_PER_SEGMENT;
    // Finds the first entry strictly greater, so the divisor below is not 0 even where points
    // coincide; the checks above make sure that both neighbours exist.
    const auto after = std::ranges::upper_bound(_distances, distance);
    const auto before = after - 1;
    const float share = (distance - *before) / (*after - *before);
    return (static_cast<float>(before - _distances.begin()) + share) / SAMPLES_PER_SEGMENT;
}

float Spline::DistanceAt(float knot) const {
    const float sample = knot * SAMPLES_PER_SEGMENT;
    if (!(sample > 0)) return 0;
    if (sample >= static_cast<float>(_distances.size() - 1)) return Length();
    const auto before = static_cast<size_t>(sample);
    return glm::mix(_distances[before], _distances[before + 1], sample - static_cast<float>(before));
}

}  // namespace engine
