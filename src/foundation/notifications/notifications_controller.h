#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/text/localization.h"

namespace Shimrea {

struct NotificationItem {
    static void Describe(engine::Fields<NotificationItem>& fields);

    std::string Title() const { return _title.ToString(); }
    std::string Text() const { return _text.ToString(); }

    engine::LocalizedString _title;
    engine::LocalizedString _text;
};

/// Schedules one reminder a day. Every launch replaces the schedule, so it always begins with the last day played.
class NotificationsController : public engine::Component {
public:
    static void Describe(engine::Fields<NotificationsController>& fields);

private:
    void BeforeFirstFrame() override { StartRoutine(Reschedule()); }
    engine::Routine Reschedule();
    static engine::Routine AskPermissionOnFirstLaunch();
    engine::Routine ScheduleAll() const;
    /// `day` 0 is today.
    engine::WallTime FireTime(int day) const;

    std::vector<NotificationItem> _notificationsIos;  ///< For the other platform; never scheduled here.
    std::vector<NotificationItem> _notificationsAndroid;
    int _repeatListTimes = 0;  ///< Passes through the list, each in an order of its own.
    engine::Color _androidColor;
    int _hour = 0;
    int _minute = 0;
};

}  // namespace Shimrea
