#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace platform {

enum class NotificationPermission {
    NotRequested,
    RequestPending,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    NotificationsBlockedForApp,
};

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id, name, description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title, text, smallIcon;
    engine::Color color;
    engine::WallTime fireTime;
};

/// Reminders that the system shows while the game is closed. The schedule outlives the run.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual NotificationPermission Permission() const = 0;
    /// `Permission` is `RequestPending` until the user has answered, on a later frame.
    virtual void RequestPermission() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace platform
