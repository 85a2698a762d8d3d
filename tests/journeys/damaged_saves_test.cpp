#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/gym_test.h"
#include "support/read_only_folder.h"
#include "support/waits_at_most.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A pipe is no file: it would make the game wait for ever on what nobody writes into it.
enum class Damage { Truncated, Garbled, Missing, Pipe };

void Spoil(const fs::path& file, Damage damage) {
    std::string content = ReadFile(file).value();
    if (damage == Damage::Missing) return fs::remove(file), void();
    if (damage == Damage::Pipe) {
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        return;
    }
    if (damage == Damage::Truncated) content.resize(content.size() / 2);
    // Bytes that are text nowhere, so that even the remote values can't be read by chance.
    if (damage == Damage::Garbled) {
        for (std::size_t i = content.size() / 3; i < content.size() * 2 / 3; ++i) content[i] ^= '\xA5';
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

class DamagedSavesJourney : public GymTest {
protected:
    /// Leaves something in every file that the game keeps: levels and coins, a gym, remote values, analytics and
    /// reminders. Then quits.
    void MakeProgress() {
        std::ofstream(InFolder("remote-config.json")) << R"({"easier_levels": false, "rate_us_lvl": 40})";
        EnterWith(5, LEVELS_FOR_ALL_ZONES);
        ASSERT_TRUE(gym.FetchBottles());
        ASSERT_TRUE(gym.DeliverBottles());
        ASSERT_TRUE(gym.LeaveByButton());
        ASSERT_TRUE(bot.PlayLevel().ended);
        _levels = Saves::LevelComplete.Value();
        Quit();
    }

    /// Starts again and plays a level, and the gym if it is still open. Says how many levels were complete at the
    /// start.
    int PlayOn() {
        Launch();
        const int levels = Saves::LevelComplete.Value();
        app::StartGame();
        EXPECT_TRUE(bot.PlayLevel().ended);
        if (Saves::LevelComplete.Value() >= LEVELS_FOR_GYM) {
            EXPECT_TRUE(gym.Enter());
            EXPECT_TRUE(gym.FetchBottles());
            EXPECT_TRUE(gym.LeaveByButton());
        }
        return levels;
    }

    fs::path InFolder(std::string_view name) const { return options.dataDir / name; }
    /// As they were when the game quit.
    int LevelsMade() const { return _levels; }

    std::vector<fs::path> Files(std::string_view pattern) const {
        std::vector<fs::path> found;
        for (const auto& file : fs::directory_iterator(options.dataDir)) {
            const std::string name = file.path().filename().string();
            if (pattern.starts_with('.') ? name.ends_with(pattern) : name == pattern) found.push_back(file.path());
        }
        return found;
    }

    /// Not one for each change. A damaged file may also be said once to be damaged.
    void ExpectALineForEachFileAtMost(const std::vector<fs::path>& damaged = {}) {
        for (const auto& file : fs::directory_iterator(options.dataDir)) {
            const std::string name = file.path().filename().string();
            const bool isDamaged = std::ranges::find(damaged, file.path()) != damaged.end();
            EXPECT_EQ(CountLogged(name + " is damaged"), isDamaged ? 1 : 0) << file.path();
            EXPECT_LE(CountLogged(name), isDamaged ? 2 : 1) << file.path();
        }
    }

private:
    int _levels = 0;
};

TEST_F(DamagedSavesJourney, EachFileDamagedOrMissingIsLoggedAndPlayGoesOn) {
    const struct {
        std::string_view files;
        bool keepsLevels;
    } kinds[] = {{"prefs.db", false},
                 {".dat", true},
                 {"remote-config.json", true},
                 {"analytics.jsonl", true},
                 {"notifications.json", true}};
    for (const auto& [pattern, keepsLevels] : kinds) {
        for (const Damage damage : {Damage::Truncated, Damage::Garbled, Damage::Missing, Damage::Pipe}) {
            SCOPED_TRACE(fmt::format("{} {}", pattern, static_cast<int>(damage)));
            const WaitsAtMost waits(300);
            fs::remove_all(options.dataDir);
            fs::create_directories(options.dataDir);
            Launch();
            MakeProgress();
            const std::vector<fs::path> files = Files(pattern);
            ASSERT_FALSE(files.empty());
            std::map<fs::path, int> linesBefore;
            std::map<fs::path, std::string> spoilt;
            for (const fs::path& file : files) {
                linesBefore[file] = CountLogged(file.filename().string());
                Spoil(file, damage);
                spoilt[file] = ReadFile(file).value_or("");
            }

            const int levels = PlayOn();
            if (keepsLevels) EXPECT_EQ(levels, LevelsMade());
            for (const fs::path& file : files) {
                const std::string name = file.filename().string();
                // Both sources of remote values read their file.
                const int lines = CountLogged(name) - linesBefore[file];
                EXPECT_EQ(lines > 0, damage != Damage::Missing) << name;
                EXPECT_LE(lines, 2) << name;
                // The remote values are the publisher's to mend, and a journal cut short loses only its last line.
                const bool isCutJournal = pattern == "analytics.jsonl" && damage == Damage::Truncated;
                const bool isSetAside = damage != Damage::Missing && pattern != "remote-config.json" && !isCutJournal;
                EXPECT_EQ(fs::exists(file.string() + ".damaged"), isSetAside) << name;
                if (isCutJournal) {
                    const std::string& cut = spoilt[file];
                    EXPECT_TRUE(ReadFile(file)->starts_with(cut.substr(0, cut.rfind('\n') + 1)));
                }
            }
            // Unreadable remote values are a fetch that failed.
            if (pattern == "remote-config.json" && damage != Damage::Missing) {
                EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fetching failed")));
            }
        }
    }
}

TEST_F(DamagedSavesJourney, AFullDiskIsLoggedAndPlayGoesOn) {
    MakeProgress();
    int levels = 0;
    {
        const FullDisk full;
        levels = PlayOn();
    }
    EXPECT_EQ(levels, LevelsMade());
    EXPECT_GE(CountLogged("cannot be saved"), 1);
    ExpectALineForEachFileAtMost();

    Launch();
    EXPECT_GE(Saves::LevelComplete.Value(), levels);
}

// Damaged records stay where they are, and are said once, however often the gym reads them.
TEST_F(DamagedSavesJourney, AFolderThatCanNotBeWrittenIsLoggedAndPlayGoesOn) {
    MakeProgress();
    const std::vector<fs::path> records = Files(".dat");
    ASSERT_FALSE(records.empty());
    for (const fs::path& file : records) Spoil(file, Damage::Garbled);
    int levels = 0;
    {
        const ReadOnlyFolder readOnly(options.dataDir);
        levels = PlayOn();
    }
    EXPECT_EQ(levels, LevelsMade());
    EXPECT_GE(CountLogged("cannot be saved"), 1);
    ExpectALineForEachFileAtMost(records);
}

}  // namespace
