/*
 * Builds two separate job lists from the art folder, one of game assets and one of contact sheets;
 * the promo video is made when its job runs, not while the list is built.
 */
#include "baker/catalogue.h"

#include "baker/characters/character_jobs.h"
#include "baker/clip/clip_jobs.h"
#include "baker/props/props.h"
#include "baker/sound/sound.h"
#include "baker/video/promo.h"

namespace baker {

Jobs AssetJobs(const Path& art) {
    Jobs jobs;
    AddCharacterJobs(jobs, art);
    AddPropJobs(jobs, art);
    jobs.push_back({"video/promo", {}, [](Output& output) { output.Write("video/promo.ogv", BakePromoVideo()); }});
    AddSoundJobs(jobs, art);
    AddClipJobs(jobs, art);
    return jobs;
}

Jobs SheetJobs(const Path& art) {
    Jobs jobs;
    AddCharacterSheets(jobs, art);
    AddPropSheets(jobs, art);
    AddClipSheets(jobs, art);
    return jobs;
}

}  // namespace baker
