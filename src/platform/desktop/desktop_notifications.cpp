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

std::string Hex(const Color& color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void DesktopNotifications::RequestPermission() {
    Record("RequestPermission");
    permission = NotificationPermission::RequestPending;
    Later([this] { permission = answerToRequest; });
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel", channel.id);
    std::erase_if(_channels, [&](const NotificationChannel& each) { return each.id == channel.id; });
    _channels.push_back(channel);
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

void DesktopNotifications::Save() {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const auto& [notification, channelId] : _scheduled) {
        list.push_back({{"time", TimeText(notification.fireTime)},
                        {"channel", channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"icon", notification.smallIcon},
                        {"color", Hex(notification.color)}});
    }
    const std::string text = list.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::error_code failure = WriteFileAtomically(DataFolder::Path() / "notifications.json", text);
    if (failure && !std::exchange(_hasReportedFailure, true)) {
        Log::Warning("Can't write notifications.json: {}", failure.message());
    }
}

}  // namespace platform
