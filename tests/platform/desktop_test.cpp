#include <fstream>
#include <thread>

#include "engine/storage/files.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_watchdog.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "support/full_disk.h"
#include "support/game_test.h"

using namespace engine;
using namespace platform;
using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using DesktopTest = GameTest;

TEST_F(DesktopTest, TheJournalStaysBoundedAndDropsOnlyWholeOldLines) {
    const std::string params = R"({"filler":")" + std::string(5000, 'x') + R"("})";
    for (int i = 0; i < 500; ++i) AnalyticsJournal::Append("Service", fmt::format("event\"{}", i), params);

    const std::string journal = *ReadFile(options.dataDir / AnalyticsJournal::FILE_NAME);
    EXPECT_LT(journal.size(), AnalyticsJournal::MAX_BYTES + 2 * params.size());
    EXPECT_TRUE(journal.starts_with(R"({"service":"Service",)"));
    EXPECT_TRUE(journal.ends_with(R"("event":"event\"499","params":)" + params + "}\n"));
}

TEST_F(DesktopTest, AJournalCutShortLosesOnlyItsLastLine) {
    const fs::path path = options.dataDir / AnalyticsJournal::FILE_NAME;
    const std::string first = R"({"service":"Service","event":"first","params":{}})"
                              "\n";
    const std::string second = R"({"service":"Service","event":"second","params":{"level":3}})"
                               "\n";
    const std::string after = R"({"service":"Service","event":"after","params":{}})"
                              "\n";
    const struct {
        const char* damage;
        std::string content;
        std::string mended;
    } cases[] = {
        {"a last line cut short", first + second + R"({"service":"Service","ev)", first + second + after},
        {"a last line that is not JSON", first + second + "{\"service\":\n", first + second + after},
        {"a damaged line before others", first + "{\"service\":\"Serv\n" + second, after},
    };
    for (const auto& [damage, content, mended] : cases) {
        SCOPED_TRACE(damage);
        fs::remove(path.string() + ".damaged");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        Launch();
        AnalyticsJournal::Append("Service", "after");

        EXPECT_EQ(ReadFile(path), mended);
        EXPECT_EQ(ReadFile(path.string() + ".damaged"), mended == after ? std::optional(content) : std::nullopt);
    }

    // The disk fills up halfway through a line, and then has room again.
    fs::remove(path);
    fs::remove(path.string() + ".damaged");
    Launch();
    AnalyticsJournal::Append("Service", "first");
    {
        const FullDisk full(fs::file_size(path) + 20);
        AnalyticsJournal::Append("Service", "lost");
    }
    AnalyticsJournal::Append("Service", "after");
    EXPECT_EQ(ReadFile(path), first + after);
    EXPECT_FALSE(fs::exists(path.string() + ".damaged"));
}

TEST_F(DesktopTest, TheScheduleOutlastsTheRunUntilItIsCancelled) {
    const auto schedule = [this] { return ReadFile(options.dataDir / "notifications.json").value_or(""); };
    Get<INotifications>().Schedule({.title = "Come back", .fireTime = AddSeconds(Time::Wall(), 90)}, "channel");
    Launch();
    EXPECT_THAT(schedule(), testing::AllOf(HasSubstr("Come back"), HasSubstr("2025-06-02 12:01:30")));
    const auto& kept = Get<DesktopNotifications>().Pending();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].notification.title, "Come back");
    EXPECT_EQ(kept[0].notification.fireTime, AddSeconds(Time::Wall(), 90));
    EXPECT_EQ(kept[0].channelId, "channel");
    Get<INotifications>().CancelAll();
    EXPECT_EQ(schedule(), "[]\n");
}

TEST_F(DesktopTest, TheWatchdogReportsAStallOnceButNotAPause) {
    auto& watchdog = Get<DesktopWatchdog>();
    Spawn("components: [MonoAnrChecker]");
    EXPECT_EQ(watchdog.StartedWith(), (IStallWatchdog::Options{1500, 3500, 800, 1, true}));

    App().SetPaused(true);
    watchdog.Start({.checkInterval = 1, .checkTimeout = 4, .healthCheckTimeout = 2, .useAutoKilling = true});
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(watchdog.StallCount(), 0);

    App().SetPaused(false);
    for (int wait = 0; wait < 5000 && watchdog.StallCount() == 0; ++wait) std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(CountLogged("The main thread has not answered"), 1);
}

}  // namespace
