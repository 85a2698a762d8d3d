/*
 * Reads the controls of a recipe into optional changes, and swaps the sides of a whole pose. One
 * table links keys to controls, and it drives the parsing, the limit on numbers and the list of
 * allowed keys.
 */
#include "baker/clip/controls.h"

#include <algorithm>

#include <fmt/format.h>

namespace baker {
namespace {

struct Name {
    std::string_view key;
    Control first;
    Control last;
    size_t numbers;
};

// A pair comes before its sides, so that a side overrides it.
constexpr Name NAMES[] = {
    {"move", Move, Move, 3},    {"turn", Turn, Turn, 3},       {"ground", Ground, Ground, 1},
    {"hips", Hips, Hips, 3},    {"pelvis", Pelvis, Pelvis, 3}, {"chest", Chest, Chest, 3},
    {"head", Head, Head, 3},    {"shrug", Shrug, Shrug, 1},    {"feet", FootL, FootR, 6},
    {"footL", FootL, FootL, 6}, {"footR", FootR, FootR, 6},    {"arms", ArmL, ArmR, 6},
    {"armL", ArmL, ArmL, 6},    {"armR", ArmR, ArmR, 6},       {"holds", HoldL, HoldR, 4},
    {"holdL", HoldL, HoldL, 4}, {"holdR", HoldR, HoldR, 4},    {"carry", Carry, Carry, 1},
};

// A lone number counts as a list of one. The limit has to be checked before the copy, because the
// array holds six.
Numbers ReadNumbers(const Recipe& recipe, size_t most) {
    const std::vector<float> written = recipe.IsScalar() ? std::vector{recipe.Float()} : recipe.Floats();
    if (written.size() > most) recipe.Fail(fmt::format("'{}' has at most {} numbers", recipe.Key(), most));
    Numbers numbers{};
    std::ranges::copy(written, numbers.begin());
    return numbers;
}

}  // namespace

ControlChanges ReadControls(const Recipe& recipe, std::string_view otherKeys) {
    ControlChanges changes;
    std::string known(otherKeys);
    for (const Name& name : NAMES) {
        known += fmt::format(" {}", name.key);
        if (!recipe[name.key]) continue;
        // A side replaces its pair's numbers as a whole: with feet [0.1, 0, 0.2] and footL [0.3],
        // the left foot gets 0.3 and five zeros.
        changes[name.first] = changes[name.last] = ReadNumbers(recipe[name.key], name.numbers);
    }
    recipe.AllowOnly(known);
    return changes;
}

Controls Mirrored(Controls controls) {
    for (Control place : {Move, Hips}) controls[place][0] *= -1;
    // Mirroring across x keeps turns about x and reverses those about y and z.
    for (Control angles : {Turn, Pelvis, Chest, Head}) {
        controls[angles][1] *= -1;
        controls[angles][2] *= -1;
    }
    // The numbers of a limb already count outwards from the body.
    for (Control left : {FootL, ArmL, HoldL}) std::swap(controls[left], controls[left + 1]);
    return controls;
}

}  // namespace baker
