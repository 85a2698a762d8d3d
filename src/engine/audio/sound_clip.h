/*
 * Wraps decoded samples as an asset that hands them out by shared pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/samples.h"

namespace engine {

/// A sound or a tune: sounds/NAME.wav.
class SoundClip final : public Asset {
public:
    static constexpr const char* FOLDER = "sounds";
    static std::unique_ptr<SoundClip> Load(const std::string& name);

    // The samples move into shared, constant storage, so whoever copies the pointer from
    // GetSamples can go on using them after the clip is gone.
    explicit SoundClip(Samples samples) : _samples(std::make_shared<const Samples>(std::move(samples))) {}

    float Duration() const { return _samples->Duration(); }
    const std::shared_ptr<const Samples>& GetSamples() const { return _samples; }

private:
    std::shared_ptr<const Samples> _samples;
};

}  // namespace engine
