/*
 * Checks which reminders are scheduled at launch and when the player is asked for permission.
 * RunAsLaunch sets the launch number, spawns the reminders, starts the SDK and gives it twenty
 * frames. The tests then read the pending list and the calls recorded by the desktop service.
 */
#include <set>

#include "foundation/saves/saves.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/time_text.h"
#include "sdk/sdk_test.h"

using platform::NotificationPermission;

namespace {

class NotificationsTest : public SdkTest {
protected:
    static platform::DesktopNotifications& Notifications() { return platform::Get<platform::DesktopNotifications>(); }

    /// The shipped reminders: four texts three times over, at 18:30. The clock starts at noon on 2 June.
    void RunAsLaunch(int number) {
        // Written before the reminders spawn, because permission is asked on launch 1 but not on
        // launch 2.
        Saves::GameLaunchedNumber.SetValue(number);
        Spawn("template: game/reminders");
        StartSdk();
        Step(20);
    }
};

TEST_F(NotificationsTest, OneADayInShuffledPassesAndNeverInThePast) {
    RunAsLaunch(1);
    const auto pending = Notifications().Pending();
    ASSERT_EQ(pending.size(), 12u);
    std::set<std::string> titles;
    for (std::size_t day = 0; day < pending.size(); ++day) {
        EXPECT_EQ(platform::TimeText(pending[day].notification.fireTime),
                  fmt::format("2025-06-{:02} 18:30:00", day + 2));
        // Titles must differ within each pass of four, but may repeat from one pass to the next.
        if (day % 4 == 0) titles.clear();
        EXPECT_TRUE(titles.insert(pending[day].notification.title).second) << "Twice in one pass";
    }

    // Seven hours after noon it is 19:00, past the 18:30 reminder. The second launch therefore
    // clears the old twelve first and schedules eleven, from 3 June on.
    clock.Advance(7 * 3600);
    Launch();
    RunAsLaunch(2);
    EXPECT_EQ(Notifications().Calls().front(), "CancelAll()");
    ASSERT_EQ(Notifications().Pending().size(), 11u);
    EXPECT_EQ(platform::TimeText(Notifications().Pending().front().notification.fireTime), "2025-06-03 18:30:00");
}

TEST_F(NotificationsTest, PermissionIsAskedOnceAndOnlyAFinalRefusalStopsTheSchedule) {
    using enum NotificationPermission;
    // Only launch 1 on API level 33 with permission not yet requested asks. A plain Denied still
    // schedules; DeniedDontAskAgain does not.
    const struct {
        int launch, apiLevel;
        NotificationPermission before, answer;
        bool asks, schedules;
    } cases[] = {
        {1, 33, NotRequested, Denied, true, true},  {1, 33, NotRequested, DeniedDontAskAgain, true, false},
        {1, 33, Allowed, Denied, false, true},      {1, 32, NotRequested, Denied, false, true},
        {2, 33, NotRequested, Denied, false, true},
    };
    for (const auto& [launch, apiLevel, before, answer, asks, schedules] : cases) {
        Launch();
        Device().apiLevel = apiLevel;
        Notifications().permission = before;
        Notifications().answerToRequest = answer;
        RunAsLaunch(launch);
        EXPECT_EQ(Notifications().CountCalls("RequestPermission") > 0, asks);
        EXPECT_EQ(Notifications().CountCalls("CancelAll") > 0, schedules);
        EXPECT_EQ(Notifications().CountCalls("Schedule") > 0, schedules);
    }
}

}  // namespace
