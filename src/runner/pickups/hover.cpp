/*
 * Computes a model's bob and turn afresh each frame from the clock and its resting position, so no
 * error builds up.
 */
#include "runner/pickups/hover.h"

using namespace engine;

namespace {
constexpr float BOB_RADIANS_PER_SECOND = 4;
constexpr float DELAY_PER_METRE = 0.12f;
}  // namespace

void Hover::Describe(Fields<Hover>& fields) {
    fields.Add("_height", &Hover::_height).Add("_spin", &Hover::_spin).Add("_sway", &Hover::_sway);
}

void Hover::Update() {
    // A parent 10 metres further along runs 1.2 seconds behind.
    const float time = Time::Now() - Owner().Parent()->Position().z * DELAY_PER_METRE;
    const float phase = time * BOB_RADIANS_PER_SECOND;
    Owner().SetLocalPosition(_rest + UP * (_height * std::sin(phase)));
    Owner().SetLocalRotation(AngleAxis(_spin * time + _sway * std::cos(phase), UP));
}
