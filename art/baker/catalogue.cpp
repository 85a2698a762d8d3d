#include "baker/catalogue.h"

namespace baker {

Jobs AssetJobs([[maybe_unused]] const Path& art) {
    Jobs jobs;
    return jobs;
}

Jobs SheetJobs([[maybe_unused]] const Path& art) {
    Jobs jobs;
    return jobs;
}

}  // namespace baker
