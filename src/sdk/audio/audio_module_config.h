#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/references.h"
#include "engine/audio/sound_source.h"

namespace MorvaneSDK::Module::Audio {

/// A field that holds a sound's key. It is written as the key itself.
struct AudioKeySelect {
    operator std::string_view() const { return _audioKey; }

    std::string _audioKey;
};

/// One way for a key to sound.
struct AudioClipConfig {
    static void Describe(engine::Fields<AudioClipConfig>& fields);

    /// Drawn anew at each call.
    float GetPitch() const;
    /// Gives the source this clip with its volume, blend and a pitch.
    void ApplyTo(engine::SoundSource& source, float volumeMultiplier = 1) const;

    float _volumeScale = 1;
    float _pitchMin = 1;
    float _pitchMax = 1;
    float _spatialBlend = 0;  ///< From 0, flat, to 1, wholly placed in the world.
    engine::AssetRef<engine::SoundClip> _audioClip;
};

struct AudioConfigEntry {
    static void Describe(engine::Fields<AudioConfigEntry>& fields);

    const std::string& AudioKey() const { return _audioKey._audioKey; }

    AudioKeySelect _audioKey;
    std::vector<AudioClipConfig> AudioClipConfigs;
};

/// What each sound key sounds like.
class AudioModuleConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<AudioModuleConfig>& fields);

    /// One of the key's clips, at random; nothing when the key has none.
    const AudioClipConfig* GetAudioClip(std::string_view key) const;

private:
    std::vector<AudioConfigEntry> _configList;
};

}  // namespace MorvaneSDK::Module::Audio

template <>
struct engine::Codec<MorvaneSDK::Module::Audio::AudioKeySelect> {
    static void Read(MorvaneSDK::Module::Audio::AudioKeySelect& value, const Data& data, const ReadContext&) {
        value._audioKey = data.Text();
    }
};
