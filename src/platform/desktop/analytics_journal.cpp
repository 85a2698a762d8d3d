#include "platform/desktop/analytics_journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace platform {

using namespace engine;

namespace {

PerRun<bool> hasReportedFailure;
PerRun<bool> hasBeenChecked;
PerRun<bool> hasReportedDamage;

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// False when the file is too large and stays so.
bool MakeRoom(const std::filesystem::path& path) {
    std::error_code missing;
    if (std::filesystem::file_size(path, missing) < AnalyticsJournal::MAX_BYTES || missing) return true;
    const std::string lines = ReadFile(path).value_or("");
    const std::size_t kept = std::min<std::size_t>(lines.size(), AnalyticsJournal::MAX_BYTES / 2);
    const std::size_t cut = lines.find('\n', lines.size() - kept);
    return !WriteFileAtomically(path, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

/// Each line is a JSON object that names its service, and the last one is whole.
bool LooksSound(std::string_view lines) {
    if (lines.empty()) return true;
    if (!lines.ends_with('\n')) return false;
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start);
        const std::string_view line = lines.substr(start, end - start);
        if (!line.starts_with("{\"service\":") || !nlohmann::json::accept(line)) return false;
        start = end + 1;
    }
    return true;
}

/// A journal that a kill cut short, or that something else wrote into, would spoil the lines that follow it.
void SetAsideIfDamaged(const std::filesystem::path& path) {
    if (const std::optional<std::string> lines = ReadFile(path); lines && !LooksSound(*lines)) {
        SetAside(path);
        if (!std::exchange(*hasReportedDamage, true))
            Log::Warning("{} is damaged and was set aside; a new one begins", AnalyticsJournal::FILE_NAME);
    }
}

bool AppendLine(const std::filesystem::path& path, const std::string& line) {
    std::ofstream file(path, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << line << std::flush);
}

}  // namespace

void AnalyticsJournal::Append(const std::string& service, const std::string& event, const std::string& paramsJson) {
    const std::filesystem::path path = DataFolder::Path() / FILE_NAME;
    const std::string line = fmt::format("{{\"service\":{},\"event\":{},\"params\":{}}}\n", Quoted(service),
                                         Quoted(event), paramsJson.empty() ? "{}" : paramsJson);
    if (!std::exchange(*hasBeenChecked, true)) SetAsideIfDamaged(path);
    if (MakeRoom(path) && AppendLine(path, line)) return;
    *hasBeenChecked = false;  // A line may have been cut short.
    if (!std::exchange(*hasReportedFailure, true)) Log::Warning("Can't write {}", FILE_NAME);
}

}  // namespace platform
