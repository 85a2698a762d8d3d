/*
 * Makes a belt seem to move by shifting its texture, tiled to suit the distance between two end
 * markers.
 */
#include "runner/obstacles/props/treadmill.h"

using namespace engine;

namespace {
constexpr const char* PATTERN = "_Texture";
constexpr float SECTION_LENGTH = 3.101504f;
constexpr float REPEATS_PER_SECTION = 1.4f;
}  // namespace

void Treadmill::Describe(Fields<Treadmill>& fields) {
    fields.Add("rend", &Treadmill::rend)
        .Add("start", &Treadmill::start)
        .Add("end", &Treadmill::end)
        .Add("speed", &Treadmill::speed)
        .Add("isActive", &Treadmill::isActive);
}

void Treadmill::Update() {
    if (isActive) Scroll();
}

// Also runs once before the first frame, so a belt that starts out stopped is tiled too.
void Treadmill::Scroll() {
    t += Time::Delta() * speed;
    const float length = end->LocalPosition().z - start->LocalPosition().z;
    Material& belt = *rend->OwnMaterial();
    belt.SetTextureOffset(PATTERN, {0, t});
    // A length of 3.101504 gives 1.4 repeats and twice that gives 2.8, so the pattern isn't
    // stretched.
    belt.SetTextureScale(PATTERN, {1, length / SECTION_LENGTH * REPEATS_PER_SECTION});
}
