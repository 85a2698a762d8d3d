/*
 * Replaces the game's scheduled reminders at each launch. The routine waits for the SDK, asks for
 * permission if this is the first launch, and stops if the player has refused for good. Otherwise
 * it clears the old schedule, registers the channel and plans one reminder a day from shuffled
 * copies of the Android list.
 */
#include "foundation/notifications/notifications_controller.h"

#include "foundation/saves/saves.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "sdk/core/morvane.h"

namespace Shimrea {

using namespace engine;
using platform::NotificationPermission;

namespace {

constexpr const char* CHANNEL_ID = "shimra_channel";
constexpr const char* SMALL_ICON = "icon_0";
/// Older systems show notifications without asking.
constexpr int FIRST_API_WITH_PERMISSION = 33;

platform::INotifications& Notifications() {
    return platform::Get<platform::INotifications>();
}

}  // namespace

void NotificationItem::Describe(Fields<NotificationItem>& fields) {
    fields.Add("_title", &NotificationItem::_title).Add("_text", &NotificationItem::_text);
}

void NotificationsController::Describe(Fields<NotificationsController>& fields) {
    fields.Add("_notificationsIos", &NotificationsController::_notificationsIos)
        .Add("_notificationsAndroid", &NotificationsController::_notificationsAndroid)
        .Add("_repeatListTimes", &NotificationsController::_repeatListTimes)
        .Add("_androidColor", &NotificationsController::_androidColor)
        .Add("_hour", &NotificationsController::_hour)
        .Add("_minute", &NotificationsController::_minute);
}

Routine NotificationsController::Reschedule() {
    co_await Until{MorvaneSDK::Morvane::IsInitialized};
    co_await AskPermissionOnFirstLaunch();
    // A plain refusal can still be taken back in the system's settings, so it gets a schedule.
    if (Notifications().Permission() == NotificationPermission::DeniedDontAskAgain) co_return;

    // Clears what earlier launches planned, or their reminders would come on top of the new ones.
    // A permanent refusal returns before this point.
    Notifications().CancelAll();
    co_await NextFrame{};
    // The channel has to exist before the first reminder is scheduled, because newer Android
    // systems don't show a notification whose channel is unknown.
    Notifications().RegisterChannel({.id = CHANNEL_ID, .name = "Shimra", .description = "Game notifications"});
    co_await NextFrame{};
    co_await ScheduleAll();
}

Routine NotificationsController::AskPermissionOnFirstLaunch() {
    // Later launches skip the question and go by the permission as it stands.
    if (Saves::GameLaunchedNumber.Value() != 1) co_return;
    if (platform::Get<platform::IDevice>().ApiLevel() < FIRST_API_WITH_PERMISSION) co_return;
    if (Notifications().Permission() == NotificationPermission::Allowed) co_return;
    Notifications().RequestPermission();
    while (Notifications().Permission() == NotificationPermission::RequestPending) co_await NextFrame{};
}

Routine NotificationsController::ScheduleAll() const {
    RandomStream random(Random().Next());
    int day = 0;
    for (int pass = 0; pass < _repeatListTimes; ++pass) {
        // A fresh copy for each pass keeps the configured list as it is. Every item comes once in
        // a pass, though the last of one pass can also be the first of the next.
        std::vector<NotificationItem> items = _notificationsAndroid;
        random.Shuffle(items);
        for (const NotificationItem& item : items) {
            // The day advances even when the item is skipped below. With three items, two passes
            // and an hour of 12, a launch at 15:00 drops the first item, as today's noon is over,
            // and schedules the other five for the next five days.
            const WallTime fireTime = FireTime(day++);
            if (fireTime < Time::Wall()) continue;
            Notifications().Schedule({item.Title(), item.Text(), SMALL_ICON, _androidColor, fireTime}, CHANNEL_ID);
            // Spreads the calls to the system over several frames.
            co_await NextFrame{};
        }
    }
}

WallTime NotificationsController::FireTime(int day) const {
    using namespace std::chrono;
    // Cuts the time back to midnight before adding: day 2 with 18 and 30 gives 18:30 on the day
    // after tomorrow.
    return floor<days>(Time::Wall()) + days(day) + hours(_hour) + minutes(_minute);
}

}  // namespace Shimrea
