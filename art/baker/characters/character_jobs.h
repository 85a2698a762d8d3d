#pragma once

#include "baker/core/jobs.h"

namespace baker {

/// models/characters/ID.glb for every skin, and images/portraits/ID_PLACEMENT.png for those with a pose.
void AddCharacterJobs(Jobs& jobs, const Path& art);

/// skins_N.png (front and back at three sizes), skin_ID.png (close up, from all sides) and portraits_PLACEMENT.png.
void AddCharacterSheets(Jobs& jobs, const Path& art);

}  // namespace baker
