#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

/// One fader, shared by all the sources that play through it.
class MixerGroup final : public Asset {
public:
    /// At this level or below a group is not heard at all.
    static constexpr float SILENT_DECIBELS = -80;

    static void Describe(Fields<MixerGroup>& fields);

    float Gain() const;

private:
    friend class Mixer;

    std::string _parameter;
    float _decibels = 0;
};

/// The faders by name. Moving one also changes what is already playing.
class Mixer final : public Asset {
public:
    static void Describe(Fields<Mixer>& fields);

    // Both throw when no group has that parameter.
    float Decibels(std::string_view parameter) const { return GroupOf(parameter)._decibels; }
    void SetDecibels(std::string_view parameter, float decibels) { GroupOf(parameter)._decibels = decibels; }

private:
    MixerGroup& GroupOf(std::string_view parameter) const;

    std::vector<Ref<MixerGroup>> _groups;
};

}  // namespace engine
