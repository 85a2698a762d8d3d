#pragma once

#include "baker/core/jobs.h"
#include "baker/model/model.h"
#include "baker/shapes/style.h"

namespace baker {

/// A prop from its list of parts: a node "Body" with all unnamed parts, and a node for each named one. Names that
/// occur more than once are numbered from 1.
Model BuildProp(const Recipe& parts, const Style& style);

/// models/props/NAME.glb for every entry of art/props whose name does not start with an underscore.
void AddPropJobs(Jobs& jobs, const Path& art);

/// props_FILE.png for every file of art/props.
void AddPropSheets(Jobs& jobs, const Path& art);

}  // namespace baker
