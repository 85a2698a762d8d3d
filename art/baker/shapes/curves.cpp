/*
 * Makes the lines that shapes are drawn with, and fills them. Spline, RoundCorners, Oval and Star
 * yield polylines; ToOutline brings a closed one into the form that Triangulate needs,
 * counter-clockwise and without repeated neighbours. Triangulate cuts off ears, corners whose
 * triangle lies inside the figure, and relies on that direction to tell an ear from a dent.
 */
#include "baker/shapes/curves.h"

#include <algorithm>
#include <numeric>

namespace baker {
namespace {

constexpr float EPSILON = 1e-6f;

// Positive when b is counter-clockwise from a. Summed around a closed line, it gives twice the
// signed area.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, const Triangle& corners) {
    const vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const vec2 p = outline[index];
        // Points at the same position as a corner do not count, so an outline may touch itself
        // there. A point elsewhere on an edge does block the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Polyline Spline(const Polyline& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        if (closed) return points[(i + count) % count];
        if (i < 0) return 2.0f * points[0] - points[1];
        return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
    };
    Polyline line;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const vec4 from = at(i), to = at(i + 1);
        const vec4 leaving = (to - at(i - 1)) / 2.0f, arriving = (at(i + 2) - from) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // The factor t * (1 - t) vanishes at both ends, so the slopes bend the line between
            // the points without moving it there. At t = 0.5 they add (leaving - arriving) / 8.
            line.push_back(glm::mix(from, to, Ramp(0, 1, t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    // The pieces leave out their end points, so the last one is added here: 3 points with 4 steps
    // give 2 * 4 + 1 = 9, or 12 when closed.
    if (!closed) line.push_back(points.back());
    return line;
}

Polyline RoundCorners(const Polyline& points, float radius, int steps, bool closed) {
    if (radius <= 0) return points;
    const size_t count = points.size();
    Polyline line;
    for (size_t i = 0; i < count; ++i) {
        const vec4 corner = points[i];
        if (!closed && (i == 0 || i == count - 1)) {
            line.push_back(corner);
            continue;
        }
        const auto towards = [&](vec4 other) {
            // Stops short of the middle, so the bends at both ends of an edge never meet.
            return glm::mix(corner, other, std::min(0.49f, radius / glm::distance(vec3(corner), vec3(other))));
        };
        const vec4 from = towards(points[(i + count - 1) % count]), to = towards(points[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            line.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return line;
}

float Along(const std::vector<float>& values, float t) {
    const float place = t * static_cast<float>(values.size() - 1);
    // Three values at t = 0.75 give place 1.5, halfway from the second to the third. The list must
    // not be empty, or size() - 1 wraps round.
    const size_t before = std::min(static_cast<size_t>(place), values.size() - 1);
    return glm::mix(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

Outline ToOutline(const Polyline& points) {
    Outline outline;
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const vec2 point = points[i], next = points[(i + 1) % points.size()];
        // The comparison wraps round, so a line that ends where it began loses its last point.
        if (glm::distance(point, next) > EPSILON) outline.push_back(point);
        area += Cross(point, next);
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Polyline Oval(vec2 radii, int sides) {
    Polyline points;
    for (int i = 0; i < sides; ++i) {
        const float angle = TAU * i / sides;
        // Starts at the top and runs clockwise, which ToOutline later reverses.
        points.emplace_back(radii.x * std::sin(angle), radii.y * std::cos(angle), 0, 0);
    }
    return points;
}

Polyline Star(int tips, float outerRadius, float innerRadius) {
    Polyline points = Oval(vec2(1), 2 * tips);
    for (size_t i = 0; i < points.size(); ++i) points[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return points;
}

std::vector<Triangle> Triangulate(const Outline& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Triangle> triangles;
    while (left.size() >= 3) {
        // Clipping the narrowest ear first avoids long slivers.
        size_t best = left.size();
        float bestWidth = 0;
        const auto ear = [&](size_t i) {
            return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        for (size_t i = 0; i < left.size(); ++i) {
            const float width = glm::distance(outline[ear(i)[0]], outline[ear(i)[2]]);
            // The width is compared first, which spares the scan in IsEar for corners that could
            // not win.
            if ((best == left.size() || width < bestWidth) && IsEar(outline, left, ear(i))) {
                best = i;
                bestWidth = width;
            }
        }
        // Without an ear, a remainder that has no area is a flat leftover and the triangles stand.
        // Otherwise the outline crosses itself and the result is empty.
        if (best == left.size()) {
            float area = 0;
            for (size_t i = 0; i < left.size(); ++i) area += Cross(outline[ear(i)[1]], outline[ear(i)[2]]);
            return std::abs(area) < EPSILON ? triangles : std::vector<Triangle>();
        }
        triangles.push_back(ear(best));
        left.erase(left.begin() + static_cast<ptrdiff_t>(best));
    }
    return triangles;
}

}  // namespace baker
