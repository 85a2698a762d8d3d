/*
 * Runs the baker from the command line: main checks the words, Run picks the jobs and has them
 * carried out, and main prints the errors of the report. The exit code is 0 without errors, 1 with
 * some and 2 for wrong usage.
 */
#include <cstdio>

#include <fmt/format.h>

#include "baker/catalogue.h"

namespace {

using namespace baker;

constexpr const char* USAGE = R"(usage: baker bake FOLDER            brings the game's baked assets up to date
       baker sheets FOLDER [WORD]   draws the contact sheets, or those with WORD in their name
)";

JobReport Run(const std::vector<std::string>& arguments) {
    // Linux's link to the running program, so the art folder is found whatever the working
    // directory.
    const Path self = std::filesystem::read_symlink("/proc/self/exe");
    const Path art = (self.parent_path() / ART_FROM_BUILD).lexically_normal();
    if (arguments[0] == "bake") return RunStale(AssetJobs(art), arguments[1], self);

    Jobs sheets = SheetJobs(art);
    if (arguments.size() > 2) {
        std::erase_if(sheets, [&](const Job& job) { return job.name.find(arguments[2]) == std::string::npos; });
    }
    if (sheets.empty()) return {.errors = {"there is no such sheet"}};
    return RunAll(sheets, arguments[1]);
}

}  // namespace

int main(int count, char** words) {
    const std::vector<std::string> arguments(words + 1, words + count);
    // Run relies on this check when it reads the first two arguments.
    if (arguments.size() < 2 || (arguments[0] != "bake" && arguments[0] != "sheets")) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    JobReport report;
    try {
        report = Run(arguments);
    } catch (const std::exception& error) {
        report.errors.emplace_back(error.what());
    }
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
}
