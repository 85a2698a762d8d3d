/*
 * Holds the notification schedule in memory and mirrors it to a JSON file in the data folder.
 * Construction loads the file, and Schedule and CancelAll each write the whole list again. Load
 * and Save must therefore agree on the keys and on the text forms of colours and times, or the
 * next start would set the file aside as damaged.
 */
#include "platform/desktop/desktop_notifications.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "platform/time_text.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "notifications.json";

std::string Hex(const Color& color) {
    // Clamping keeps each channel within two hex digits. A channel of 0.5 gives 127.5, which
    // rounds to 128 and is written as 80. Alpha isn't written, and FromHex returns it as 1.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color FromHex(const std::string& text) {
    unsigned red = 0, green = 0, blue = 0;
    // The length is checked too, because sscanf ignores what follows the last field and accepts a
    // single digit for one. "#FF8000" reads as 1, about 0.502 and 0.
    if (text.size() != 7 || std::sscanf(text.c_str(), "#%2x%2x%2x", &red, &green, &blue) != 3) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    }
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1};
}

/// Reads what `TimeText` writes.
WallTime FromTimeText(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u %u:%u:%u", &year, &month, &day, &hour, &minute, &second) != 6) {
        throw std::runtime_error(fmt::format("\"{}\" is not a time", text));
    }
    const std::chrono::year_month_day read{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // ok() turns down dates such as 30 February. The clock needs its own limits, as an hour of 25
    // would otherwise roll over into the next day.
    if (!read.ok() || hour > 23 || minute > 59 || second > 59) {
        throw std::runtime_error(fmt::format("\"{}\" is not a time", text));
    }
    // Counts from midnight of the local day, with no time zone conversion.
    return WallTime(std::chrono::local_days(read)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

}  // namespace

DesktopNotifications::DesktopNotifications() {
    Load();
}

void DesktopNotifications::RequestPermission() {
    Record("RequestPermission");
    permission = NotificationPermission::RequestPending;
    // The answer is read when this runs, so it can still be changed while the request is pending.
    Later([this] { permission = answerToRequest; });
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel", channel.id);
}

void DesktopNotifications::CancelAll() {
    Record("CancelAll");
    _scheduled.clear();
    Save();
}

void DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    Record("Schedule", TimeText(notification.fireTime), channelId);
    _scheduled.push_back({notification, channelId});
    Save();
}

void DesktopNotifications::Load() {
    const std::filesystem::path path = DataFolder::Path() / FILE_NAME;
    const std::optional<std::string> text = ReadOrSetAside(path);
    if (!text) return;
    try {
        const nlohmann::json list = nlohmann::json::parse(*text);
        if (!list.is_array()) throw std::runtime_error("it is not a list");
        // A missing key or a value of the wrong type throws, as do the two converters, so one bad
        // entry condemns the whole file.
        for (const auto& entry : list) {
            _scheduled.push_back({{.title = entry.at("title"),
                                   .text = entry.at("text"),
                                   .smallIcon = entry.at("icon"),
                                   .color = FromHex(entry.at("color")),
                                   .fireTime = FromTimeText(entry.at("time"))},
                                  entry.at("channel")});
        }
    } catch (const std::exception& failure) {
        // Drops the entries read before the bad one, so the schedule is never half loaded.
        _scheduled.clear();
        SetAsideWithWarning(path, "is damaged", failure.what());
    }
}

void DesktopNotifications::Save() {
    using Json = nlohmann::ordered_json;
    // Made an array explicitly, since an empty schedule would otherwise be written as null, which
    // Load rejects as not a list.
    Json list = Json::array();
    for (const auto& [notification, channelId] : _scheduled) {
        list.push_back({{"time", TimeText(notification.fireTime)},
                        {"channel", channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"icon", notification.smallIcon},
                        {"color", Hex(notification.color)}});
    }
    // Text that isn't valid UTF-8 gets replacement characters, where the default handler would
    // throw out of Save.
    const std::string text = list.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::error_code failure = WriteFileAtomically(DataFolder::Path() / FILE_NAME, text);
    // Only the first failure is logged. The schedule in memory is kept, and the next change tries
    // to write again.
    if (failure && !std::exchange(_hasReportedFailure, true)) {
        Log::Warning("Can't write {}: {}", FILE_NAME, failure.message());
    }
}

}  // namespace platform
