#include "baker/catalogue.h"

#include "baker/characters/character_jobs.h"
#include "baker/props/props.h"

namespace baker {

Jobs AssetJobs(const Path& art) {
    Jobs jobs;
    AddCharacterJobs(jobs, art);
    AddPropJobs(jobs, art);
    return jobs;
}

Jobs SheetJobs(const Path& art) {
    Jobs jobs;
    AddCharacterSheets(jobs, art);
    AddPropSheets(jobs, art);
    return jobs;
}

}  // namespace baker
