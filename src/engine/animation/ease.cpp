/*
 * Works out every curve from eight `In` shapes and finds eases by name. The order of `FAMILIES`
 * and `FORMS` must match the enumerators, since both functions turn one into the other by
 * counting: the family is the value divided by three, the form is the remainder.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;  // Swings a tenth past the end.

// A drop with three rebounds, run backwards. The arcs meet at height 0, where `fallen` is 1, 2 and
// 2.5; at t = 0 it is 2.75, and 1/64 - 0.125² is 0 again.
float BounceIn(float t) {
    constexpr float SPAN = 2.75f;
    const float fallen = (1 - t) * SPAN;
    const auto arc = [&](float peakAt, float height) { return height - (fallen - peakAt) * (fallen - peakAt); };
    if (fallen < 1) return arc(0, 1);
    if (fallen < 2) return arc(1.5f, 1 / 4.0f);
    if (fallen < 2.5f) return arc(2.25f, 1 / 16.0f);
    return arc(2.625f, 1 / 64.0f);
}

/// Three consecutive eases: the shape as it is, mirrored, and both joined in the middle.
struct Family {
    std::string_view name;
    float (*in)(float t);
};

constexpr std::array<std::string_view, 3> FORMS{"In", "Out", "InOut"};
constexpr std::array<Family, 8> FAMILIES{{
    {"Sine", [](float t) { return 1 - std::cos(t * HALF_TURN / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * HALF_TURN / 0.3f); }},
    {"Bounce", BounceIn},
}};
// Catches a family missing on either side, but not a changed order.
static_assert(FAMILIES.size() * FORMS.size() == static_cast<size_t>(Ease::Linear));

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact: `InExpo` alone would give 2^-10 at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // `Linear` and `Step` come after the table's last entry, so they must be handled before the
    // lookup.
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    const auto index = static_cast<size_t>(ease);
    const auto in = FAMILIES[index / FORMS.size()].in;
    // `OutQuad` is 4, so family 1 and form 1: at t = 0.5 it gives 1 - 0.25 = 0.75.
    switch (index % FORMS.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    int index = 0;
    for (const Family& family : FAMILIES) {
        for (std::string_view form : FORMS) {
            if (name == std::string(form).append(family.name)) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace engine
