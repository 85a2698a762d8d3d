#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

/// One preferences database, mirrored in memory. Game code goes through `Preferences`.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// Opens or creates the file. A damaged one is set aside, and the store starts empty; so does a pipe, a device or a
    /// folder in its place, and one in the place of a companion file is set aside alone. One that was there but held
    /// nothing, as after a disk cut it short, is logged as a warning; a new file is not.
    explicit PreferenceStore(std::filesystem::path path);

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);

    /// Between these, changes wait, and then reach the disk in one transaction: all of them or none. They nest.
    void BeginTogether();
    void EndTogether();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Kept as the database's user version, so that a store found empty can tell a new install from lost values.
    /// Databases made before it was kept say nothing.
    enum class History { Unknown = 0, NeverHeldAValue = 1, HeldValues = 2 };

    /// Sets up a new database beside its place and moves it there whole, so that a kill in the middle leaves nothing
    /// that could pass for lost preferences. Where that can't be done, `Open` makes the file in place.
    void Create();
    // These return SQLite's result codes.
    /// `isNew` when there was no file, which is then marked as one that never held a value.
    int Open(bool isNew);
    int OpenReadOnly();
    int Connect(const std::string& name, int flags);
    int CheckIntegrity();
    int ReadAll();
    int Write(const std::string& key);
    int Mark(History history);

    void SaveChange(std::string_view key);
    /// Writes every unsaved key in one transaction. Returns SQLite's result code.
    int WriteUnsaved();
    void ReportFailure(int result) const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Closer> _database;  ///< Null when nothing can be written.
    std::map<std::string, Value, std::less<>> _values;
    std::deque<std::string> _unsaved;  ///< Keys that the disk refused, tried again with the next change.
    int _together = 0;                 ///< How many groups of changes are open.
    bool _failedBeforeTogether = false;
    History _history = History::Unknown;
};

}  // namespace engine
