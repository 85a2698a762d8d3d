/*
 * Turns a glyph's coverage bitmap into bytes that tell how deep inside or far outside the outline
 * each cell lies. The bitmap, drawn at twice the final resolution, seeds two grids: squared
 * distances to ink and to paper. Both need all their seeds before they are spread. The root of the
 * second minus the root of the first is then the signed distance, positive inside, averaged over
 * four fine cells for each byte.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Distances are measured on a finer grid and averaged, which keeps curves smooth in large titles.
constexpr int OVERSAMPLING = 2;
constexpr int FINE_PIXELS_PER_EM = DistanceField::PIXELS_PER_EM * OVERSAMPLING;
// Marks a cell without a seed. It is finite because `Crossing` subtracts heights, and infinity
// minus infinity is NaN.
constexpr float FAR = 1e6f;

/// Squared distances to the nearest seed, found as the lower envelope of parabolas along columns and then rows.
class SquaredDistances {
public:
    SquaredDistances(glm::ivec2 size, float initial) : _size(size), _cells(size.x * size.y, initial) {}

    float& At(int x, int y) { return _cells[y * _size.x + x]; }

    // Two passes are enough because squared distances add up by axis: a zero seed 4 rows and 3
    // columns away gives 16 after the columns, and 16 + 9 = 25 after the rows.
    void Spread() {
        for (int x = 0; x < _size.x; ++x) SpreadAlong(&At(x, 0), _size.x, _size.y);
        for (int y = 0; y < _size.y; ++y) SpreadAlong(&At(0, y), 1, _size.x);
    }

private:
    struct Parabola {
        float centre;
        float height;
        float lowestFrom;
    };

    void SpreadAlong(float* line, ptrdiff_t stride, int count) {
        _envelope.assign(1, {0, line[0], -FAR});
        for (int i = 1; i < count; ++i) {
            Parabola next{static_cast<float>(i), line[i * stride], 0};
            // A parabola that is overtaken before its own stretch begins is nowhere the lowest, so
            // it goes. Heights stay between 0 and `FAR`, which keeps crossings above -`FAR`, where
            // the first parabola starts, so the envelope never runs empty.
            while ((next.lowestFrom = Crossing(_envelope.back(), next)) <= _envelope.back().lowestFrom) {
                _envelope.pop_back();
            }
            _envelope.push_back(next);
        }
        size_t lowest = 0;
        // The envelope holds copies of the heights, so the line can be overwritten in place.
        for (int i = 0; i < count; ++i) {
            const float at = static_cast<float>(i);
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].lowestFrom < at) ++lowest;
            const float offset = at - _envelope[lowest].centre;
            line[i * stride] = _envelope[lowest].height + offset * offset;
        }
    }

    static float Crossing(const Parabola& a, const Parabola& b) {
        return (b.height - a.height + b.centre * b.centre - a.centre * a.centre) / (2 * (b.centre - a.centre));
    }

    glm::ivec2 _size;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

}  // namespace

DistanceField DistanceField::Of(const Typeface& face, std::uint32_t glyph, float weight) {
    const GlyphBitmap bitmap = face.Rasterize(glyph, FINE_PIXELS_PER_EM);
    if (bitmap.coverage.empty()) return {};

    // Room for the values to fall to zero around the ink, which `weight` pushes further out. A
    // weight of 0 gives 0.25 * 96 = 24 fine pixels.
    const int margin = static_cast<int>(std::ceil((REACH + weight) * FINE_PIXELS_PER_EM));
    DistanceField field{.size = (bitmap.size + 2 * margin + OVERSAMPLING - 1) / OVERSAMPLING,
                        .topLeft = glm::vec2(bitmap.topLeft + glm::ivec2(-margin, margin)) / float{FINE_PIXELS_PER_EM}};

    SquaredDistances toInk(field.size * OVERSAMPLING, FAR);
    SquaredDistances toPaper(field.size * OVERSAMPLING, 0);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const int coverage = bitmap.coverage[y * bitmap.size.x + x];
            if (coverage == 0) continue;
            // A partly covered pixel tells how far from its centre the edge runs.
            const float depth = static_cast<float>(coverage) / 255 - 0.5f;
            // Coverage 51 is a depth of -0.3, so 0.09 goes to `toInk` and 0 to `toPaper`; coverage
            // 204 is the reverse. A full pixel has no edge of its own and waits for `Spread` to
            // find the nearest paper.
            toInk.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
            toPaper.At(x + margin, y + margin) = coverage == 255 ? FAR : depth > 0 ? depth * depth : 0;
        }
    }
    toInk.Spread();
    toPaper.Spread();

    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            float depth = 0;
            for (int sample = 0; sample < OVERSAMPLING * OVERSAMPLING; ++sample) {
                const int fineX = x * OVERSAMPLING + sample % OVERSAMPLING;
                const int fineY = y * OVERSAMPLING + sample / OVERSAMPLING;
                depth += std::sqrt(toPaper.At(fineX, fineY)) - std::sqrt(toInk.At(fineX, fineY));
            }
            const float ems = depth / (OVERSAMPLING * OVERSAMPLING * FINE_PIXELS_PER_EM) + weight;
            // The edge gives 0.5, stored as 128; `REACH` inside gives 255 and `REACH` outside 0.
            const float value = std::clamp(0.5f + 0.5f * ems / REACH, 0.0f, 1.0f);
            field.values.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

}  // namespace engine
