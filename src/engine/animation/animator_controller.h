#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/references.h"

namespace engine {

/// A state machine that animators play, read from animators/NAME.yaml. States, parameters and triggers refer to each
/// other by their places in its lists.
class AnimatorController final : public Asset {
public:
    static constexpr const char* FOLDER = "animators";

    /// Holds when the parameter compares with `value` in one of the allowed ways.
    struct Condition {
        size_t parameter = 0;
        float value = 0;
        bool below = false;
        bool equal = false;
        bool above = false;
    };

    struct Transition {
        size_t target = 0;
        std::vector<size_t> triggers;  ///< Any one of them; none is needed when there are none.
        std::vector<Condition> conditions;
        float earliest = 0;  ///< The share of the clip that must have played.
        float fade = 0;
    };

    struct BlendPoint {
        float value = 0;
        Ref<Clip> clip;
    };

    struct State {
        std::string name;
        std::vector<BlendPoint> clips;  ///< None, one, or a blend in ascending order.
        size_t blendParameter = 0;
        float speed = 1;
        std::optional<size_t> speedParameter;
        float fade = 0;
        float offset = 0;
        std::optional<bool> loops;     ///< Overrides the clip.
        std::optional<bool> restarts;  ///< When its trigger comes while it plays.
        std::vector<Transition> exits;
    };

    static std::unique_ptr<AnimatorController> Load(const std::string& name);
    static std::unique_ptr<AnimatorController> FromData(const Data& data);

    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;
    std::optional<size_t> FindTrigger(std::string_view name) const;
    /// Each clip once, in the order of the states.
    std::vector<Ref<Clip>> Clips() const;

    std::vector<State> states;  ///< At least one.
    size_t start = 0;
    std::vector<Transition> entries;  ///< From any state.
    std::vector<std::string> triggers;
    std::vector<std::string> parameters;
    std::vector<float> startingValues;  ///< One for each parameter.
};

/// A name, or the machine itself written in place.
template <>
struct Codec<Ref<AnimatorController>> {
    static void Read(Ref<AnimatorController>& value, const Data& data, const ReadContext& context);
};

}  // namespace engine
