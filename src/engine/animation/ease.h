#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a change is spread over its time. `In` starts gently, `Out` ends gently.
enum class Ease {
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    Linear,
    Step,  ///< Nothing until the end.
};

/// The share of the change done after the share `t` of its time: exactly 0 up to t = 0 and exactly 1 from t = 1 on.
float Eased(Ease ease, float t);

/// The ease with this enumerator's name.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
