#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/waits_at_most.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Bill {
    static void Describe(Fields<Bill>& fields) {
        fields.Add("guid", &Bill::guid).Add("position", &Bill::position).Add("worth", &Bill::worth);
    }
    bool operator==(const Bill&) const = default;

    std::string guid;
    Vec3 position;
    float worth = 0;
};

struct Purse {
    static void Describe(Fields<Purse>& fields) {
        fields.Add("count", &Purse::count).Add("isOpen", &Purse::isOpen).Add("bills", &Purse::bills);
    }
    bool operator==(const Purse&) const = default;

    int count = 0;
    bool isOpen = false;
    std::vector<Bill> bills;
};

struct Wallet : Purse {};

namespace later {
struct Purse : ::Purse {
    static constexpr int RECORD_VERSION = 2;
};
}  // namespace later

Purse PurseOf(int count) {
    return {count, true, std::vector<Bill>(count % 50, {"~", {0.1f, -2, 1e-7f}, count / 3.0f})};
}

void Overwrite(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

class StorageTest : public EngineTest {
protected:
    fs::path InFolder(const char* name) { return options.dataDir / name; }
    int NewLogLines() { return CountLogged("") - std::exchange(_linesSeen, CountLogged("")); }

private:
    int _linesSeen = 0;
};

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossARelaunch) {
    const std::string awkward = "O'Neil\"; DROP TABLE prefs; --";
    Preferences::SetInt("int", -99);
    Preferences::SetFloat("whole float", 3);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("digits", "3");
    Preferences::SetString(awkward, "");
    Preferences::SetInt("removed", 1);
    Preferences::Remove("removed");
    Launch();

    EXPECT_EQ(Preferences::GetInt("int"), -99);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("digits"), "3");
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetString(awkward, "absent"), "");
    EXPECT_FALSE(Preferences::Has("removed"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
    const fs::path path = InFolder("other.db");
    PreferenceStore(path).Set("coins", 5);
    const std::string sound = *ReadFile(path);
    const std::string damaged[] = {"not a database, though long enough to be one", sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
    for (const std::string& content : damaged) {
        Overwrite(path, content);
        NewLogLines();
        PreferenceStore(path).Set("fresh", 1);

        EXPECT_EQ(NewLogLines(), 1);
        EXPECT_EQ(ReadFile(InFolder("other.db.damaged")), content);
        const PreferenceStore reopened(path);
        EXPECT_FALSE(reopened.Find("coins"));
        EXPECT_TRUE(reopened.Find("fresh"));
    }
}

TEST_F(StorageTest, PreferencesFoundEmptyWarnOnceThatProgressStartsAnew) {
    const fs::path path = InFolder("other.db");
    const auto warnings = [&] { return CountLogged("were empty", Severity::Warning); };
    const auto withSuffix = [&](const char* suffix) { return fs::path(path.native() + suffix); };
    // Leaves the files as a kill would, with the value still in the database's journal beside it.
    const auto killedAfterSaving = [&] {
        {
            PreferenceStore running(path);
            running.Set("coins", 5);
            for (const char* suffix : {"", "-wal", "-shm"})
                fs::copy_file(withSuffix(suffix), InFolder("killed") += suffix);
        }
        for (const char* suffix : {"", "-wal", "-shm"}) fs::rename(InFolder("killed") += suffix, withSuffix(suffix));
    };
    const struct {
        const char* damage;
        std::function<void()> spoil;
        bool isEmpty;
    } cases[] = {
        {"a relaunch", [&] { PreferenceStore(path).Set("coins", 5); }, false},
        {"a relaunch after a kill", killedAfterSaving, false},
        {"cut to nothing",
         [&] {
             PreferenceStore(path).Set("coins", 5);
             fs::resize_file(path, 0);
         },
         true},
        {"cut to nothing after a kill",
         [&] {
             killedAfterSaving();
             fs::resize_file(path, 0);
         },
         true},
        {"only its journal left",
         [&] {
             killedAfterSaving();
             fs::remove(path);
         },
         true},
        {"every value removed",
         [&] {
             PreferenceStore store(path);
             store.Set("coins", 5);
             store.Remove("coins");
         },
         true},
    };
    for (const auto& [damage, spoil, isEmpty] : cases) {
        SCOPED_TRACE(damage);
        for (const char* suffix : {"", "-wal", "-shm", "-wal.damaged"}) fs::remove(withSuffix(suffix));
        spoil();
        const int warned = warnings();
        const bool hadJournal = fs::exists(withSuffix("-wal")) && fs::file_size(withSuffix("-wal")) > 0;
        const std::string journal = ReadFile(withSuffix("-wal")).value_or("");
        PreferenceStore(path).Set("fresh", 1);
        PreferenceStore(path).Set("fresh", 2);

        EXPECT_EQ(warnings() - warned, isEmpty ? 1 : 0);
        EXPECT_EQ(PreferenceStore(path).Find("coins") != nullptr, !isEmpty);
        EXPECT_FALSE(fs::exists(InFolder("other.db.damaged")));
        // SQLite would delete the journal of a database cut to nothing; a person may still want to look at it.
        EXPECT_TRUE(ReadFile(withSuffix("-wal.damaged")) ==
                    (isEmpty && hadJournal ? std::optional(journal) : std::nullopt));
    }
}

// A new install sets its database up beside its place and moves it there whole. What a launch that died in the middle
// left there is no one's: the new install takes nothing from it and says nothing.
TEST_F(StorageTest, ANewInstallTakesNothingFromAHalfMadeDatabase) {
    const fs::path path = InFolder("other.db");
    const fs::path draft = InFolder("other.db.new");
    const auto withSuffix = [](fs::path file, const char* suffix) { return file += suffix; };
    const struct {
        const char* leftovers;
        std::function<void()> leave;
    } cases[] = {
        {"empty files, as a kill while it set up the file leaves",
         [&] {
             for (const char* suffix : {"", "-wal"}) Overwrite(withSuffix(draft, suffix), "");
         }},
        {"a database with values", [&] { PreferenceStore(draft).Set("coins", 5); }},
        {"a database with values in its journal",
         [&] {
             PreferenceStore store(InFolder("killed"));
             store.Set("coins", 5);
             for (const char* suffix : {"", "-wal", "-shm"})
                 fs::copy_file(withSuffix(InFolder("killed"), suffix), withSuffix(draft, suffix));
         }},
        {"a pipe", [&] { mkfifo(draft.c_str(), 0644); }},
    };
    for (const auto& [leftovers, leave] : cases) {
        SCOPED_TRACE(leftovers);
        const WaitsAtMost waits(10);
        for (const fs::path& base : {path, draft, InFolder("killed")}) {
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(withSuffix(base, suffix));
        }
        leave();
        NewLogLines();
        PreferenceStore(path).Set("fresh", 1);

        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        const PreferenceStore reopened(path);
        EXPECT_FALSE(reopened.Find("coins"));
        EXPECT_TRUE(reopened.Find("fresh"));
        EXPECT_EQ(NewLogLines(), 0);
    }
}

// A pipe in the place of the database or of one of its companions would stop the game for ever, a device would take
// every change and keep none, and SQLite opens no companion through a link, so that none would be saved. Each is set
// aside without being opened, and said once; only the database's own place loses what it held.
TEST_F(StorageTest, AnythingButAFileAmongTheDatabasesFilesIsSetAsideUnopened) {
    const fs::path path = InFolder("other.db");
    const struct {
        const char* suffix;
        const char* kind;
        std::function<void(const fs::path&)> place;
    } cases[] = {
        {"", "a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"", "a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"", "a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"-wal", "a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"-shm", "a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"-journal", "a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"-wal", "a link to a file",
         [&](const fs::path& at) {
             Overwrite(InFolder("elsewhere"), "");
             fs::create_symlink(InFolder("elsewhere"), at);
         }},
        {"-shm", "a link to nothing", [&](const fs::path& at) { fs::create_symlink(InFolder("nowhere"), at); }},
    };
    for (const auto& [suffix, kind, place] : cases) {
        SCOPED_TRACE(fmt::format("{} as other.db{}", kind, suffix));
        const WaitsAtMost waits(10);
        const fs::path odd = path.native() + suffix;
        for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
            fs::remove_all(path.native() + companion);
            fs::remove_all(path.native() + companion + ".damaged");
        }
        PreferenceStore(path).Set("coins", 5);
        fs::remove_all(odd);
        place(odd);
        NewLogLines();
        const std::string warning = odd.filename().string() + " cannot be read and was set aside: not a regular file";
        const int warned = CountLogged(warning, Severity::Warning);
        PreferenceStore(path).Set("fresh", 1);

        EXPECT_EQ(CountLogged(warning, Severity::Warning) - warned, 1);
        EXPECT_EQ(NewLogLines(), 1);
        EXPECT_TRUE(fs::exists(fs::symlink_status(odd.native() + ".damaged")));
        const PreferenceStore reopened(path);
        EXPECT_EQ(reopened.Find("coins") != nullptr, std::string_view(suffix) != "");
        EXPECT_TRUE(reopened.Find("fresh"));
        EXPECT_EQ(NewLogLines(), 0);
    }
}

// SQLite finds the companions of a database reached through a link beside the file that the link leads to, where
// nothing looks before it opens them. It would wait for ever to read a pipe there: it is refused as it is opened,
// which costs the changes of the run, with a warning.
TEST_F(StorageTest, ADatabaseReachedThroughALinkNeverWaitsOnWhatLiesBesideIt) {
    const fs::path elsewhere = InFolder("elsewhere");
    fs::create_directory(elsewhere);
    PreferenceStore(elsewhere / "real.db").Set("coins", 5);
    fs::create_symlink(elsewhere / "real.db", InFolder("other.db"));
    ASSERT_EQ(mkfifo((elsewhere / "real.db-journal").c_str(), 0644), 0);
    const WaitsAtMost waits(10);
    NewLogLines();

    PreferenceStore store(InFolder("other.db"));
    EXPECT_TRUE(store.Find("coins"));
    EXPECT_EQ(CountLogged("Progress cannot be saved to", Severity::Warning), 1);
    EXPECT_EQ(NewLogLines(), 1);
}

TEST_F(StorageTest, ARecordReadsBackAndASmallerOneReplacesIt) {
    const RecordFile file(InFolder("purse.dat"));
    NewLogLines();
    EXPECT_FALSE(file.Load<Purse>());
    for (const int count : {49, 1, 0}) {
        EXPECT_TRUE(file.Save(PurseOf(count)));
        EXPECT_EQ(file.Load<Purse>(), PurseOf(count));
    }
    file.Delete();
    file.Delete();
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(NewLogLines(), 0);
}

// A damaged file, or one that can't be read, costs the player what it held: a warning, and it is set aside, where a
// person can still look at it, before the next save writes a new one. One of another type or version is what
// retiring a record leaves behind, which is no fault: it is information, and it stays. A missing one says nothing.
// (Tests run as root, who reads a file without permission, so the pipe, the device and the folder stand for it.)
TEST_F(StorageTest, EachBadRecordLoadsAsNothingWithOneLineOfItsOwnSeverity) {
    const fs::path path = InFolder("purse.dat");
    const fs::path damaged = InFolder("purse.dat.damaged");
    const RecordFile file(path);
    const auto savedAs = [&](const auto& record) {
        file.Save(record);
        return *ReadFile(path);
    };
    const std::string sound = savedAs(PurseOf(1));
    // The checksum line, the type and version line, and then the data, as the game writes them.
    const std::string tag = sound.substr(17, sound.find('\n', 17) - 16);
    const auto withChecksum = [](const std::string& body) {
        std::uint64_t hash = 0xCBF29CE484222325;
        for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001B3;
        return fmt::format("{:016x}\n", hash) + body;
    };
    const auto nested = [&](int levels) { return withChecksum(tag + std::string(levels, '\x81') + '\xF6'); };

    struct Case {
        std::string damage;
        std::optional<std::string> content;  ///< Else `place` puts something that is no file there.
        Severity said = Severity::Warning;
        std::function<void()> place;
    };
    std::vector<Case> cases = {
        {"another type", savedAs(Wallet()), Severity::Info},
        {"another version", savedAs(later::Purse()), Severity::Info},
        {"nested too deeply", nested(30000)},
        {"a pipe", std::nullopt, Severity::Warning, [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to a device", std::nullopt, Severity::Warning, [&] { fs::create_symlink("/dev/zero", path); }},
        {"a folder", std::nullopt, Severity::Warning, [&] { fs::create_directory(path); }},
    };
    for (size_t i = 0; i < sound.size(); ++i) {
        cases.push_back({fmt::format("cut at {}", i), sound.substr(0, i)});
        cases.push_back({fmt::format("bit {} flipped", i), sound});
        cases.back().content->at(i) ^= static_cast<char>(1 << i % 8);
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(each.damage);
        const WaitsAtMost waits(10);
        fs::remove_all(path);
        fs::remove_all(damaged);
        if (each.content) Overwrite(path, *each.content);
        if (each.place) each.place();
        NewLogLines();
        const int told = CountLogged("purse.dat", each.said);
        const int warned = CountLogged("purse.dat", Severity::Warning);

        EXPECT_FALSE(file.Load<Purse>());
        EXPECT_EQ(NewLogLines(), 1);
        EXPECT_EQ(CountLogged("purse.dat", each.said) - told, 1);
        if (each.said != Severity::Warning) {
            EXPECT_EQ(CountLogged("purse.dat", Severity::Warning), warned);
            EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
            continue;
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(damaged)));
        if (each.content) EXPECT_EQ(ReadFile(damaged), each.content);
        EXPECT_FALSE(file.Load<Purse>());
        EXPECT_EQ(NewLogLines(), 0) << "said once";
        EXPECT_TRUE(file.Save(PurseOf(2)));
        EXPECT_EQ(file.Load<Purse>(), PurseOf(2));
        EXPECT_TRUE(fs::exists(fs::symlink_status(damaged))) << "a new save leaves what was set aside";
    }

    file.Delete();
    NewLogLines();
    EXPECT_FALSE(file.Load<Purse>());
    EXPECT_EQ(NewLogLines(), 0);
}

// A record is written beside its place under another name, and then moved there. Whatever else stands under that name
// would refuse every save for ever, or take the record somewhere else: it is set aside, with a warning, and the save
// goes on.
TEST_F(StorageTest, ADraftThatIsNoFileIsSetAsideAndTheSaveGoesOn) {
    const fs::path draft = InFolder("purse.dat.new");
    const fs::path outside = InFolder("outside");
    const struct {
        const char* kind;
        std::function<void()> place;
    } kinds[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directory(draft); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", draft); }},
        {"a link to a file", [&] { fs::create_symlink(outside, draft); }},
    };
    const RecordFile file(InFolder("purse.dat"));
    for (const auto& [kind, place] : kinds) {
        SCOPED_TRACE(kind);
        const WaitsAtMost waits(10);
        fs::remove_all(draft);
        fs::remove_all(draft.native() + ".damaged");
        Overwrite(outside, "someone else's");
        place();
        NewLogLines();
        const std::string warning = "purse.dat.new cannot be read and was set aside";
        const int warned = CountLogged(warning, Severity::Warning);

        EXPECT_TRUE(file.Save(PurseOf(4)));
        EXPECT_TRUE(file.Save(PurseOf(5)));
        EXPECT_EQ(file.Load<Purse>(), PurseOf(5));
        EXPECT_EQ(CountLogged(warning, Severity::Warning) - warned, 1);
        EXPECT_EQ(NewLogLines(), 1);
        EXPECT_TRUE(fs::exists(fs::symlink_status(draft.native() + ".damaged")));
        EXPECT_EQ(ReadFile(outside), "someone else's");
    }
}

// In a folder that can't be written, a record that is damaged or can't be read stays where it is. It is said once a
// run, as it is, however often its owner looks for it.
TEST_F(StorageTest, ARecordThatCanNotBeSetAsideIsSaidOnceARun) {
    const RecordFile damaged(InFolder("purse.dat"));
    const RecordFile unreadable(InFolder("wallet.dat"));
    damaged.Save(PurseOf(3));
    std::string spoilt = *ReadFile(InFolder("purse.dat"));
    spoilt.back() ^= 1;
    Overwrite(InFolder("purse.dat"), spoilt);
    ASSERT_EQ(mkfifo(InFolder("wallet.dat").c_str(), 0644), 0);
    const ReadOnlyFolder readOnly(options.dataDir);
    for (int run = 1; run <= 2; ++run) {
        for (int look = 0; look < 3; ++look) {
            EXPECT_FALSE(damaged.Load<Purse>());
            EXPECT_FALSE(unreadable.Load<Wallet>());
        }
        EXPECT_EQ(CountLogged("purse.dat is damaged, and stays as it can't be set aside", Severity::Warning), run);
        EXPECT_EQ(CountLogged("wallet.dat cannot be read, and stays as it can't be set aside", Severity::Warning), run);
        EXPECT_EQ(CountLogged("set aside"), 2 * run);
        Launch();
    }
    EXPECT_EQ(ReadFile(InFolder("purse.dat")), spoilt);
}

TEST_F(StorageTest, AFullDiskKeepsWhatWasSavedAndPlayGoesOn) {
    const RecordFile file(InFolder("purse.dat"));
    file.Save(PurseOf(1));
    Preferences::SetInt("coins", 1);
    NewLogLines();
    bool saved = true;
    {
        const FullDisk full;
        saved = file.Save(PurseOf(2));
        Preferences::SetInt("coins", 2);
        Preferences::SetInt("coins", 3);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(NewLogLines(), 2);
    EXPECT_FALSE(file.Save(Purse{.bills = {{.worth = NAN}}}));
    EXPECT_EQ(file.Load<Purse>(), PurseOf(1));
    EXPECT_EQ(Preferences::GetInt("coins"), 3);

    Preferences::SetInt("level", 9);
    Launch();
    EXPECT_EQ(Preferences::GetInt("coins"), 3) << "written as soon as there is room again";
}

TEST_F(StorageTest, AKillAtAnyMomentLosesOnlyTheChangeInProgress) {
    const fs::path database = InFolder("killed.db");
    const RecordFile file(InFolder("purse.dat"));
    const auto savedCount = [&] { return std::get<int>(*PreferenceStore(database).Find("count")); };
    const auto savedTwin = [&] { return std::get<int>(*PreferenceStore(database).Find("twin")); };
    PreferenceStore(database).Set("count", 0);
    PreferenceStore(database).Set("twin", 0);
    file.Save(PurseOf(0));
    NewLogLines();

    std::minstd_rand random(1);
    for (int round = 0; round < 30; ++round) {
        const int start = savedCount();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            PreferenceStore store(database);
            for (int count = start + 1;; ++count) {
                file.Save(PurseOf(count));
                store.BeginTogether();
                store.Set("count", count);
                store.Set("twin", count);
                store.EndTogether();
                if (write(progress[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(progress[1]);

        // Every other round is killed while saving for certain; the rest may be caught opening the database.
        int confirmed = start;
        if (round % 2 == 0) ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) continue;
        close(progress[0]);

        EXPECT_THAT(savedCount(), testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_EQ(savedTwin(), savedCount()) << "changes made together are kept together";
        EXPECT_THAT(file.Load<Purse>(), testing::AnyOf(PurseOf(confirmed), PurseOf(confirmed + 1)));
    }
    EXPECT_EQ(NewLogLines(), 0);
}

TEST_F(StorageTest, ChangesMadeTogetherWaitForTheLastGroupToEnd) {
    const fs::path database = InFolder("together.db");
    PreferenceStore store(database);
    const auto onDisk = [&](std::string_view key) { return PreferenceStore(database).Find(key) != nullptr; };
    store.BeginTogether();
    store.Set("price", 5);
    store.BeginTogether();
    store.Set("bought", std::string("bench"));
    store.EndTogether();
    EXPECT_EQ(std::get<int>(*store.Find("price")), 5) << "readable at once";
    EXPECT_FALSE(onDisk("price") || onDisk("bought"));
    store.EndTogether();
    EXPECT_TRUE(onDisk("price") && onDisk("bought"));
    store.Set("after", 1);
    EXPECT_TRUE(onDisk("after")) << "single changes are written at once again";
}

TEST_F(StorageTest, AFolderHasOneOwnerAtATime) {
    {
        const FolderLock first(InFolder("new/folder"));
        EXPECT_FALSE(first.IsRefused());
        EXPECT_TRUE(FolderLock(InFolder("new/folder")).IsRefused());
    }
    EXPECT_FALSE(FolderLock(InFolder("new/folder")).IsRefused());
}

}  // namespace
