#pragma once

#include "baker/core/jobs.h"

namespace baker {

/// The files of art/clips that hold clips.
std::vector<Path> ClipFiles(const Path& art);

/// One job for each of them.
void AddClipJobs(Jobs& jobs, const Path& art);

/// A row for each clip: eight frames from the side, then four from behind at a large body size.
void AddClipSheets(Jobs& jobs, const Path& art);

}  // namespace baker
