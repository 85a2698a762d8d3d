#pragma once

#include <vector>

#include "platform/desktop/recorder.h"
#include "platform/notifications.h"

namespace platform {

/// Keeps the schedule in notifications.json, which is written anew at each change, and shows nothing. As a phone
/// does, it starts with the schedule that an earlier run left.
class DesktopNotifications : public INotifications, public Recorder {
public:
    /// Reads the data folder's schedule. A damaged one is set aside with a log line, and the schedule starts empty.
    DesktopNotifications();

    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const Notification& notification, const std::string& channelId) override;

    /// What is scheduled.
    const std::vector<Scheduled>& Pending() const { return _scheduled; }

    NotificationPermission permission = NotificationPermission::NotRequested;
    NotificationPermission answerToRequest = NotificationPermission::Allowed;

private:
    void Load();
    void Save();

    std::vector<Scheduled> _scheduled;
    bool _hasReportedFailure = false;
};

}  // namespace platform
