#pragma once

#include <vector>

#include "platform/desktop/recorder.h"
#include "platform/notifications.h"

namespace platform {

/// Keeps the schedule in notifications.json, which is written anew at each change, and shows nothing.
class DesktopNotifications : public INotifications, public Recorder {
public:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const Notification& notification, const std::string& channelId) override;

    /// What this run has registered and scheduled.
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<Scheduled>& Pending() const { return _scheduled; }

    NotificationPermission permission = NotificationPermission::NotRequested;
    NotificationPermission answerToRequest = NotificationPermission::Allowed;

private:
    void Save();

    std::vector<NotificationChannel> _channels;
    std::vector<Scheduled> _scheduled;
    bool _hasReportedFailure = false;
};

}  // namespace platform
