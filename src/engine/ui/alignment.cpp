/*
 * Reads the short written forms of anchors and insets. Lists of numbers go through `ReadFour` for
 * both; anchors also accept names, where stretches are tried before the points of `Align`.
 */
#include "engine/ui/alignment.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchors> STRETCHES[] = {
    {"Fill", {{0, 0}, {1, 1}}},      {"Row", {{0, 0.5f}, {1, 0.5f}}},  {"Column", {{0.5f, 0}, {0.5f, 1}}},
    {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}}, {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
};

/// Four numbers, or fewer that repeat.
Vec4 ReadFour(const Data& data) {
    // A pair is repeated: [8, 4] becomes 8, 4, 8, 4, which as insets means 8 left and right and 4
    // at top and bottom.
    if (!data.IsList() || data.Items().size() != 2) return Decode<Vec4>(data);
    const Vec2 pair = Decode<Vec2>(data);
    return {pair, pair};
}

}  // namespace

Vec2 PointOf(Align align) {
    const int index = static_cast<int>(align);
    // Relies on the order of `Align`, rows of three from the bottom left: Top is 7, so (1, 2) / 2
    // gives (0.5, 1).
    return Vec2(index % 3, index / 3) / 2.0f;
}

void Codec<Anchors>::Read(Anchors& value, const Data& data, const ReadContext&) {
    if (data.IsList()) {
        const Vec4 numbers = ReadFour(data);
        value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    } else if (const auto* stretch = std::ranges::find(STRETCHES, data.Text(), [](auto& each) { return each.first; });
               stretch != std::end(STRETCHES)) {
        value = stretch->second;
    } else {
        // A single point: with equal corners the anchors span nothing.
        value.min = value.max = PointOf(Decode<Align>(data));
    }
}

void Codec<Insets>::Read(Insets& value, const Data& data, const ReadContext&) {
    const Vec4 numbers = ReadFour(data);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace engine
