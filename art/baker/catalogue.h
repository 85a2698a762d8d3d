#pragma once

#include "baker/core/jobs.h"

namespace baker {

/// Everything that the game needs made from the recipes in the folder `art`.
Jobs AssetJobs(const Path& art);

/// The contact sheets: pictures for judging the art by eye.
Jobs SheetJobs(const Path& art);

}  // namespace baker
