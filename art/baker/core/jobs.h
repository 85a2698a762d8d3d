#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/core/recipe.h"

namespace baker {

/// Where a job puts its files.
class Output {
public:
    explicit Output(Path folder) : _folder(std::move(folder)) {}

    /// Writes a file such as "sounds/coin.wav", making its folders.
    void Write(const std::string& name, std::string_view bytes);
    const std::vector<std::string>& Written() const { return _written; }

private:
    Path _folder;
    std::vector<std::string> _written;
};

/// A piece of work that runs on a thread of its own.
struct Job {
    std::string name;           ///< Unique, such as "props/coin".
    std::vector<Path> sources;  ///< Every file that it reads; it is redone when one changes.
    std::function<void(Output&)> run;
};

using Jobs = std::vector<Job>;

struct JobReport {
    int done = 0;  ///< How many jobs were run rather than found up to date.
    std::vector<std::string> errors;
};

/// Runs every job, in parallel.
JobReport RunAll(const Jobs& jobs, const Path& folder);

/// Runs the jobs whose sources or `tool` changed or whose files are gone, and removes the files that no job makes any
/// more. What was made from what is remembered in the folder.
JobReport RunStale(const Jobs& jobs, const Path& folder, const Path& tool);

}  // namespace baker
