/*
 * Runs jobs on several threads and, through a ledger kept in the output folder, skips those whose
 * results still stand. RunStale compares each job's fingerprint with the ledger, runs what
 * differs, then deletes files that no job claims any more and writes the new ledger. RunAll runs
 * everything and leaves the stored ledger alone. Workers share the ledger and the error set under
 * one mutex, but the jobs themselves run outside it.
 */
#include "baker/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace baker {
namespace {

constexpr const char* LEDGER_FILE = ".ledger";

/// What a job made last time. A job that failed has no fingerprint.
struct Record {
    size_t fingerprint = 0;
    std::vector<std::string> files;
};

using Ledger = std::map<std::string, Record>;

// Without a ledger file the result is empty, so the jobs count as new.
Ledger ReadLedger(const Path& folder) {
    Ledger ledger;
    std::ifstream stream(folder / LEDGER_FILE);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream words(line);
        std::string name;
        Record record;
        words >> std::quoted(name) >> record.fingerprint;
        for (std::string file; words >> std::quoted(file);) record.files.push_back(file);
        ledger[name] = record;
    }
    return ledger;
}

void WriteLedger(const Path& folder, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [name, record] : ledger) {
        text << std::quoted(name) << ' ' << record.fingerprint;
        for (const std::string& file : record.files) text << ' ' << std::quoted(file);
        text << '\n';
    }
    Output(folder).Write(LEDGER_FILE, text.str());
}

/// Fingerprints of sets of files by their contents, each file read once.
class Fingerprints {
public:
    size_t Of(const std::vector<Path>& files, const Path& tool) {
        std::string all = std::to_string(Of(tool));
        // The space keeps neighbouring hashes apart: 1 and 23 must not read like 12 and 3.
        for (const Path& file : files) all += ' ' + std::to_string(Of(file));
        return std::hash<std::string>()(all);
    }

private:
    size_t Of(const Path& file) {
        const auto [entry, isNew] = _known.try_emplace(file);
        if (isNew) {
            std::ostringstream bytes;
            bytes << std::ifstream(file, std::ios::binary).rdbuf();
            entry->second = std::hash<std::string>()(bytes.str());
        }
        return entry->second;
    }

    std::map<Path, size_t> _known;
};

/// Runs the jobs and notes their files in the ledger.
JobReport Run(const Jobs& jobs, const Path& folder, Ledger& ledger) {
    std::set<std::string> errors;
    std::mutex mutex;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker, so a slow job holds up only its own
        // thread.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            Output output(folder);
            try {
                jobs[index].run(output);
                // Taken after the job has run, or the jobs would wait for one another.
                const std::lock_guard lock(mutex);
                ledger[jobs[index].name].files = output.Written();
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                // Zero marks the job as stale for next time. Its files from the last run stay
                // listed, so they are not removed as orphans.
                ledger[jobs[index].name].fingerprint = 0;
                errors.insert(error.what());
            }
        }
    };
    // hardware_concurrency may return 0, and one worker is still needed then.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return {static_cast<int>(jobs.size()), {errors.begin(), errors.end()}};
}

void RemoveOrphans(const Path& folder, const Ledger& before, const Ledger& now) {
    std::set<std::string> wanted;
    // Gathered over all jobs first, so that a file which has passed from one job to another is
    // kept.
    for (const auto& [name, record] : now) wanted.insert(record.files.begin(), record.files.end());
    for (const auto& [name, record] : before) {
        for (const std::string& file : record.files) {
            if (!wanted.contains(file)) std::filesystem::remove(folder / file);
        }
    }
}

}  // namespace

void Output::Write(const std::string& name, std::string_view bytes) {
    const Path file = _folder / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a full disk to light before the stream is checked.
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    _written.push_back(name);
}

JobReport RunAll(const Jobs& jobs, const Path& folder) {
    Ledger unused;
    return Run(jobs, folder, unused);
}

JobReport RunStale(const Jobs& jobs, const Path& folder, const Path& tool) {
    Ledger before = ReadLedger(folder);
    Ledger now;
    Fingerprints fingerprints;
    Jobs stale;
    const auto exists = [&](const std::string& file) { return std::filesystem::exists(folder / file); };
    for (const Job& job : jobs) {
        const Record& last = before[job.name];
        const size_t fingerprint = fingerprints.Of(job.sources, tool);
        // Starts from the old file list, which a skipped job keeps and Run replaces when the job
        // succeeds.
        now[job.name] = {fingerprint, last.files};
        if (fingerprint != last.fingerprint || !std::ranges::all_of(last.files, exists)) stale.push_back(job);
    }
    const JobReport report = Run(stale, folder, now);
    // Needs the file lists that Run has just filled in. The ledger is written last, so a run that
    // is cut short leaves the old one, and the changed jobs are redone.
    RemoveOrphans(folder, before, now);
    WriteLedger(folder, now);
    return report;
}

}  // namespace baker
