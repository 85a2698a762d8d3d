#include "platform/desktop/analytics_journal.h"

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
    const std::optional<std::string> lines = ReadFile(path);
    if (!lines) return false;
    const std::size_t kept = std::min<std::size_t>(lines->size(), AnalyticsJournal::MAX_BYTES / 2);
    const std::size_t cut = lines->find('\n', lines->size() - kept);
    return !WriteFileAtomically(path, cut == std::string::npos ? "" : lines->substr(cut + 1));
}

/// A JSON object that names its service.
bool IsSound(std::string_view line) {
    return line.starts_with("{\"service\":") && nlohmann::json::accept(line);
}

/// How long the journal is without its last line, when only that one is not sound; nothing when an earlier one is.
std::optional<std::size_t> SoundLength(std::string_view lines) {
    std::size_t sound = 0;
    while (sound < lines.size()) {
        const std::size_t end = lines.find('\n', sound);
        if (end != std::string_view::npos && IsSound(lines.substr(sound, end - sound))) {
            sound = end + 1;
        } else {
            const bool isLast = end == std::string_view::npos || end + 1 == lines.size();
            return isLast ? std::optional(sound) : std::nullopt;
        }
    }
    return sound;
}

/// A line cut short, by a kill or a full disk, is dropped so that the next one begins a line of its own. A journal
/// that something else wrote into is set aside whole, as its lines can't be trusted, and so is one that can't be read.
void MendIfDamaged(const std::filesystem::path& path) {
    const std::optional<std::string> lines = ReadOrSetAside(path);
    if (!lines) return;
    const std::optional<std::size_t> sound = SoundLength(*lines);
    if (sound == lines->size()) return;
    if (!sound) {
        SetAside(path);
        if (!std::exchange(*hasReportedDamage, true))
            Log::Warning("{} is damaged and was set aside; a new one begins", AnalyticsJournal::FILE_NAME);
        return;
    }
    std::error_code error;
    std::filesystem::resize_file(path, *sound, error);
    // After a failure to write, that warning says enough.
    if (!error && !*hasReportedFailure && !std::exchange(*hasReportedDamage, true))
        Log::Info("The last line of {} was cut short and is dropped", AnalyticsJournal::FILE_NAME);
}

}  // namespace

void AnalyticsJournal::Append(const std::string& service, const std::string& event, const std::string& paramsJson) {
    const std::filesystem::path path = DataFolder::Path() / FILE_NAME;
    const std::string line = fmt::format("{{\"service\":{},\"event\":{},\"params\":{}}}\n", Quoted(service),
                                         Quoted(event), paramsJson.empty() ? "{}" : paramsJson);
    if (!std::exchange(*hasBeenChecked, true)) MendIfDamaged(path);
    if (MakeRoom(path) && !AppendToFile(path, line)) return;
    *hasBeenChecked = false;  // A line may have been cut short.
    if (!std::exchange(*hasReportedFailure, true)) Log::Warning("Can't write {}", FILE_NAME);
}

}  // namespace platform
