#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// A curve through points that bends without jerks. A *knot* counts the points: 1.5 is halfway from the second to
/// the third. Knots and distances beyond the ends are clamped.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::span<const glm::vec3> points);

    glm::vec3 Point(float knot) const;
    /// Along the curve, of any length; zero where the curve stands still.
    glm::vec3 Tangent(float knot) const;

    float Length() const { return _distances.back(); }
    float KnotAt(float distance) const;
    float DistanceAt(float knot) const;

private:
    struct Place {
        size_t segment;
        float share;
    };

    Place Locate(float knot) const;
    void SolveTangents();

    std::vector<glm::vec3> _points;
    std::vector<glm::vec3> _tangents;
    std::vector<float> _distances{0};  ///< From the start, at evenly spaced knots.
};

}  // namespace engine
