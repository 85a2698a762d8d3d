/*
 * Checks what the desktop services keep on disk and how they watch the main thread: the analytics
 * journal, the notification schedule and the stall watchdog. The file tests put a file into a
 * given state, launch so that the services meet it afresh, write something and compare what is on
 * disk. The watchdog test instead holds up the main thread itself by sleeping on it.
 */
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "engine/storage/files.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_watchdog.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/waits_at_most.h"

using namespace engine;
using namespace platform;
using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using DesktopTest = GameTest;

TEST_F(DesktopTest, TheJournalStaysBoundedAndDropsOnlyWholeOldLines) {
    // Each line is over 5000 bytes, so 500 of them come to about 2.5 million. The quote in the
    // event name has to be escaped in the file.
    const std::string params = R"({"filler":")" + std::string(5000, 'x') + R"("})";
    for (int i = 0; i < 500; ++i) AnalyticsJournal::Append("Service", fmt::format("event\"{}", i), params);

    const std::string journal = *ReadFile(options.dataDir / AnalyticsJournal::FILE_NAME);
    // The journal may run over its limit for a while, by less than two of these lines.
    EXPECT_LT(journal.size(), AnalyticsJournal::MAX_BYTES + 2 * params.size());
    // The file begins with the start of a line, so the cut fell between two lines and not inside
    // one.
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
    // A bad last line is dropped and the journal goes on after the good ones. Damage further up
    // sets the whole file aside unchanged, and a new journal begins with the next event.
    for (const auto& [damage, content, mended] : cases) {
        SCOPED_TRACE(damage);
        fs::remove(path.string() + ".damaged");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        Launch();
        AnalyticsJournal::Append("Service", "after");

        EXPECT_EQ(ReadFile(path), mended);
        // A mended journal that holds nothing but the new line is the mark of the case that was
        // set aside; in the others there must be no such copy.
        EXPECT_EQ(ReadFile(path.string() + ".damaged"), mended == after ? std::optional(content) : std::nullopt);
    }

    // The disk fills up halfway through a line, and then has room again.
    fs::remove(path);
    fs::remove(path.string() + ".damaged");
    Launch();
    AnalyticsJournal::Append("Service", "first");
    {
        // Twenty more bytes hold no more than the opening {"service":"Service" of the line, so it
        // can't be written whole. The next event has to follow the first one cleanly, and without
        // a launch in between.
        const FullDisk full(fs::file_size(path) + 20);
        AnalyticsJournal::Append("Service", "lost");
    }
    AnalyticsJournal::Append("Service", "after");
    EXPECT_EQ(ReadFile(path), first + after);
    EXPECT_FALSE(fs::exists(path.string() + ".damaged"));
}

// A pipe in the place of the journal or of the schedule would stop the game for ever, a device would take every line
// and keep none, and a folder would refuse them all. Each is set aside unopened, with one warning, and a new file
// begins. (Tests run as root, who reads a file without permission, so these stand for it.)
TEST_F(DesktopTest, AJournalOrAScheduleThatIsNoFileIsSetAsideOnce) {
    const struct {
        const char* kind;
        std::function<void(const fs::path&)> place;
    } kinds[] = {
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    const struct {
        const char* name;
        const char* written;
    } files[] = {{AnalyticsJournal::FILE_NAME, "\"event\":\"after\""}, {"notifications.json", "Come back"}};
    const auto writeSome = [] {
        AnalyticsJournal::Append("Service", "after");
        Get<INotifications>().Schedule({.title = "Come back", .fireTime = AddSeconds(Time::Wall(), 90)}, "channel");
    };
    for (const auto& [name, written] : files) {
        for (const auto& [kind, place] : kinds) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, name));
            // Opening a pipe that nobody writes to can block for ever; the limit keeps such a hang
            // from holding up the whole run.
            const WaitsAtMost waits(20);
            const fs::path path = options.dataDir / name;
            const fs::path damaged = path.string() + ".damaged";
            fs::remove_all(path);
            fs::remove_all(damaged);
            place(path);
            const std::string warning = fmt::format("{} cannot be read and was set aside", name);
            // Both counts are taken before the launch, as the log still holds the cases before
            // this one.
            const int before = CountLogged(name);
            const int warned = CountLogged(warning, Severity::Warning);
            Launch();
            writeSome();
            Launch();
            writeSome();

            // The file is named once in two launches, and the next check shows that this once is
            // the warning. The second launch finds an ordinary file and has nothing to say.
            EXPECT_EQ(CountLogged(name) - before, 1);
            EXPECT_EQ(CountLogged(warning, Severity::Warning) - warned, 1);
            // Looks at the entry itself without following a link, so the link to the device counts
            // as moved and the new file can't be a link to something else.
            EXPECT_TRUE(fs::exists(fs::symlink_status(damaged)));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_THAT(ReadFile(path).value_or(""), HasSubstr(written));
            fs::remove_all(damaged);
        }
    }
}

TEST_F(DesktopTest, TheScheduleOutlastsTheRunUntilItIsCancelled) {
    const auto schedule = [this] { return ReadFile(options.dataDir / "notifications.json").value_or(""); };
    Get<INotifications>().Schedule({.title = "Come back", .fireTime = AddSeconds(Time::Wall(), 90)}, "channel");
    Launch();
    // The test clock stands at 12:00:00, and 90 seconds later is 12:01:30.
    EXPECT_THAT(schedule(), testing::AllOf(HasSubstr("Come back"), HasSubstr("2025-06-02 12:01:30")));
    const auto& kept = Get<DesktopNotifications>().Pending();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].notification.title, "Come back");
    EXPECT_EQ(kept[0].notification.fireTime, AddSeconds(Time::Wall(), 90));
    EXPECT_EQ(kept[0].channelId, "channel");
    Get<INotifications>().CancelAll();
    // Cancelling leaves an empty list in the file instead of deleting it.
    EXPECT_EQ(schedule(), "[]\n");
}

TEST_F(DesktopTest, TheWatchdogReportsAStallOnceButNotAPause) {
    auto& watchdog = Get<DesktopWatchdog>();
    Spawn("components: [MonoAnrChecker]");
    // The component starts the watchdog with these values. They are far too long for a test, so it
    // is started again below with tiny ones.
    EXPECT_EQ(watchdog.StartedWith(), (IStallWatchdog::Options{1500, 3500, 800, 1, true}));

    App().SetPaused(true);
    watchdog.Start({.checkInterval = 1, .checkTimeout = 4, .healthCheckTimeout = 2, .useAutoKilling = true});
    // The sleep keeps the main thread from answering for much longer than the timeouts allow, so
    // only the pause can explain a count of zero.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(watchdog.StallCount(), 0);

    App().SetPaused(false);
    // Waits for the first stall, giving a slow machine up to 10 seconds. The sleep after it leaves
    // time for a second report, which must not come.
    for (int wait = 0; wait < 5000 && watchdog.StallCount() == 0; ++wait) std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(CountLogged("The main thread has not answered"), 1);
}

}  // namespace
