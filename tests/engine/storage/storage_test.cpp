#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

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
    // A first launch killed while it set the file up leaves only the file it was making beside it.
    for (const char* suffix : {"", "-wal"}) Overwrite(withSuffix(".new") += suffix, "");
    PreferenceStore{path};
    EXPECT_FALSE(fs::exists(withSuffix(".new")));
    PreferenceStore(path).Set("fresh", 1);
    EXPECT_EQ(warnings(), 0) << "a new install, also after a launch that ended before its first value";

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

TEST_F(StorageTest, BadRecordsLoadAsNothingWithOneLogLine) {
    const fs::path path = InFolder("purse.dat");
    const RecordFile file(path);
    std::vector<std::string> bad;
    file.Save(Wallet());
    bad.push_back(*ReadFile(path));
    file.Save(later::Purse());
    bad.push_back(*ReadFile(path));
    file.Save(PurseOf(1));
    const std::string sound = *ReadFile(path);
    for (size_t i = 0; i < sound.size(); ++i) {
        bad.push_back(sound.substr(0, i));
        bad.push_back(sound);
        bad.back()[i] ^= static_cast<char>(1 << i % 8);
    }

    NewLogLines();
    for (const std::string& content : bad) {
        Overwrite(path, content);
        ASSERT_FALSE(file.Load<Purse>());
        ASSERT_EQ(NewLogLines(), 1);
    }
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(ReadFile(InFolder("purse.dat.damaged")), bad.back());
}

// One of another type or version is what retiring a record leaves behind, which is no fault: it is information.
TEST_F(StorageTest, ALostRecordIsAWarningButAMissingOneIsSilent) {
    const fs::path path = InFolder("purse.dat");
    const RecordFile file(path);
    const auto savedAs = [&](const auto& record) {
        file.Save(record);
        return *ReadFile(path);
    };
    std::string flipped = savedAs(PurseOf(3));
    flipped.back() ^= 1;
    const struct {
        const char* damage;
        std::string content;
        Severity said;
    } cases[] = {{"another type", savedAs(Wallet()), Severity::Info},
                 {"another version", savedAs(later::Purse()), Severity::Info},
                 {"a wrong checksum", flipped, Severity::Warning},
                 {"cut short", flipped.substr(0, 20), Severity::Warning}};
    for (const auto& [damage, content, said] : cases) {
        SCOPED_TRACE(damage);
        Overwrite(path, content);
        const int warned = CountLogged("purse.dat", Severity::Warning);
        const int told = CountLogged("purse.dat", said);
        EXPECT_FALSE(file.Load<Purse>());
        EXPECT_EQ(CountLogged("purse.dat", said) - told, 1);
        if (said != Severity::Warning) EXPECT_EQ(CountLogged("purse.dat", Severity::Warning), warned);
    }

    fs::remove(path);
    fs::create_directory(path);
    EXPECT_FALSE(file.Load<Purse>());
    EXPECT_EQ(CountLogged("cannot be read", Severity::Warning), 1);

    file.Delete();
    NewLogLines();
    EXPECT_FALSE(file.Load<Purse>());
    EXPECT_EQ(NewLogLines(), 0);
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
