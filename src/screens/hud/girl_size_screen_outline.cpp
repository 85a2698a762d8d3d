/*
 * Shifts the _BlendMin of a model's material on screens whose height differs from the tuned one.
 * The shift is always relative to the value read before the first frame, so it doesn't pile up as
 * Update repeats it.
 */
#include "screens/hud/girl_size_screen_outline.h"

#include "engine/render/model.h"

using namespace engine;

namespace {

constexpr const char* BLEND_MIN = "_BlendMin";

}  // namespace

void GirlSizeScreenOutline::Describe(Fields<GirlSizeScreenOutline>& fields) {
    fields.Add("_skinnedMeshRenderer", &GirlSizeScreenOutline::_skinnedMeshRenderer)
        .Add("_coefOffset", &GirlSizeScreenOutline::_coefOffset)
        .Add("_coefOffsetWidth", &GirlSizeScreenOutline::_coefOffsetWidth)
        .Add("_coefOffsetDown", &GirlSizeScreenOutline::_coefOffsetDown);
}

void GirlSizeScreenOutline::BeforeFirstFrame() {
    _defaultSlice = _skinnedMeshRenderer->OwnMaterial()->GetFloat(BLEND_MIN);
}

void GirlSizeScreenOutline::Update() {
    const glm::ivec2 screen = Screen::DevicePixels();
    if (screen.y == DEFAULT_SREEN_HEIGHT) return;
    const auto height = static_cast<float>(screen.y);
    // At a height of 1104 with _coefOffsetDown at 0.1, the shift is 1104 / 3312 - 0.1 * 2, about
    // 0.13, so a stored value of 3 becomes 3.4.
    const float shift = (DEFAULT_SREEN_HEIGHT - height) / (height + DEFAULT_SREEN_HEIGHT) -
                        CoefficientFor(screen) * DEFAULT_SREEN_HEIGHT / height;
    _skinnedMeshRenderer->OwnMaterial()->SetFloat(BLEND_MIN, _defaultSlice + _defaultSlice * shift);
}

float GirlSizeScreenOutline::CoefficientFor(glm::ivec2 screen) const {
    if (screen.y < DEFAULT_SREEN_HEIGHT) return _coefOffsetDown;
    return screen.x >= DEFAULT_SREEN_WEIGHT ? _coefOffset : _coefOffsetWidth;
}
