/*
 * Finds a clip's WAV among the asset files and decodes it whole; a file that isn't there raises a
 * ContentError.
 */
#include "engine/audio/sound_clip.h"

namespace engine {

std::unique_ptr<SoundClip> SoundClip::Load(const std::string& name) {
    const std::string path = fmt::format("{}/{}.wav", FOLDER, name);
    const auto file = Assets::FindFile(path);
    if (!file) throw ContentError(fmt::format("there is no asset file '{}'", path));
    return std::make_unique<SoundClip>(Samples::ReadWav(*file));
}

}  // namespace engine
