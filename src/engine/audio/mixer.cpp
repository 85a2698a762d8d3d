/*
 * Turns a fader's decibels into a linear gain and finds the fader that a parameter name stands
 * for.
 */
#include "engine/audio/mixer.h"

#include "engine/engine.h"

namespace engine {

void MixerGroup::Describe(Fields<MixerGroup>& fields) {
    fields.Add("parameter", &MixerGroup::_parameter).Add("decibels", &MixerGroup::_decibels);
}

float MixerGroup::Gain() const {
    // -20 decibels give a gain of 0.1 and 0 decibels give 1; at -80 or below the result is exactly
    // 0.
    return _decibels <= SILENT_DECIBELS ? 0 : std::pow(10.0f, _decibels / 20);
}

void Mixer::Describe(Fields<Mixer>& fields) {
    fields.Add("groups", &Mixer::_groups);
}

MixerGroup& Mixer::GroupOf(std::string_view parameter) const {
    for (const Ref<MixerGroup>& group : _groups) {
        if (group->_parameter == parameter) return *group;
    }
    throw ContentError(fmt::format("the mixer '{}' has no parameter '{}'", AssetName(), parameter));
}

}  // namespace engine
