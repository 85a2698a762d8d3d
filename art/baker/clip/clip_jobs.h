#pragma once

#include "baker/core/jobs.h"

namespace baker {

/// The files of art/clips that hold clips.
std::vector<Path> ClipFiles(const Path& art);

/// One job for each of them.
void AddClipJobs(Jobs& jobs, const Path& art);

}  // namespace baker
