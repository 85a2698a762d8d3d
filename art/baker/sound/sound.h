#pragma once

#include <string>

#include "baker/core/jobs.h"

namespace baker {

/// Plays the recipe of an effect or a tune on the given instruments, and returns a WAV file.
std::string BakeSound(const Recipe& sound, const Recipe& voices);

/// One job for each file of art/sounds/effects and art/sounds/tunes.
void AddSoundJobs(Jobs& jobs, const Path& art);

}  // namespace baker
