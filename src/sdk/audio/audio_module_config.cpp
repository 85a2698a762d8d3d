/*
 * Describes the audio settings' fields for loading and picks and applies clips from them. A caller
 * gets a clip config by key from GetAudioClip, then has ApplyTo set up a sound source with it.
 * Chance enters twice, in the choice of clip and in its pitch.
 */
#include "sdk/audio/audio_module_config.h"

#include <algorithm>

namespace MorvaneSDK::Module::Audio {

using namespace engine;

void AudioClipConfig::Describe(Fields<AudioClipConfig>& fields) {
    fields.Add("_volumeScale", &AudioClipConfig::_volumeScale)
        .Add("_pitchMin", &AudioClipConfig::_pitchMin)
        .Add("_pitchMax", &AudioClipConfig::_pitchMax)
        .Add("_spatialBlend", &AudioClipConfig::_spatialBlend)
        .Add("_audioClip", &AudioClipConfig::_audioClip);
}

float AudioClipConfig::GetPitch() const {
    return Random().Range(_pitchMin, _pitchMax);
}

void AudioClipConfig::ApplyTo(SoundSource& source, float volumeMultiplier) const {
    source.SetClip(_audioClip.Load());
    // Drawn anew at each call, so the same clip can sound different every time.
    source.SetPitch(GetPitch());
    // The two factors multiply: a scale of 0.5 with a multiplier of 0.8 gives 0.4.
    source.SetVolume(_volumeScale * volumeMultiplier);
    source.SetSpatialBlend(_spatialBlend);
}

void AudioConfigEntry::Describe(Fields<AudioConfigEntry>& fields) {
    fields.Add("_audioKey", &AudioConfigEntry::_audioKey).Add("AudioClipConfigs", &AudioConfigEntry::AudioClipConfigs);
}

void AudioModuleConfig::Describe(Fields<AudioModuleConfig>& fields) {
    fields.Add("_configList", &AudioModuleConfig::_configList);
}

const AudioClipConfig* AudioModuleConfig::GetAudioClip(std::string_view key) const {
    // When a key occurs twice, the first entry wins.
    const auto entry = std::ranges::find(_configList, key, &AudioConfigEntry::AudioKey);
    // An unknown key and an entry without clips both give null, so Pick never gets an empty list.
    if (entry == _configList.end() || entry->AudioClipConfigs.empty()) return nullptr;
    // Points into the config's own list, so it is valid only while that list exists unchanged.
    return &Random().Pick(entry->AudioClipConfigs);
}

}  // namespace MorvaneSDK::Module::Audio
