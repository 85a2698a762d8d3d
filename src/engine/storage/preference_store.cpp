#include "engine/storage/preference_store.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// The files that SQLite keeps beside a database.
constexpr const char* COMPANIONS[] = {"-wal", "-shm", "-journal"};

constexpr const char* SET_UP =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : _prepared(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)) {}
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(_handle, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_handle, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(_handle, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }

    int Step() { return _prepared == SQLITE_OK ? sqlite3_step(_handle) : _prepared; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
    }

    PreferenceStore::Value Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* _handle = nullptr;
    int _prepared;
};

/// The plain error is what our own statements give on a database with some other table layout.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// The address under which SQLite reads a file without creating its helper files beside it.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.native()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    return missing ? 0 : size;
}

/// SQLite opens its files through this, so that the database and its companions are opened as every file of the
/// data folder is: a pipe put in the place of one, even while it runs, can't stop the game. SQLite also opens the
/// folder, to make a new file's name last, and /dev/null in the place of a closed standard stream.
int OpenForDatabase(const char* path, int flags, int mode) {
    if (std::string_view(path) == "/dev/null") return open(path, flags, mode);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return open(path, flags | O_DIRECTORY, mode);
    const int file = OpenRegularFile(path, flags, error, static_cast<mode_t>(mode));
    if (file < 0) errno = error.category() == std::generic_category() ? error.value() : EINVAL;
    return file;
}

/// Before the first database is opened.
void OpenDatabasesWithoutWaiting() {
    [[maybe_unused]] static const bool once = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        const auto open = reinterpret_cast<sqlite3_syscall_ptr>(&OpenForDatabase);
        if (files->iVersion < 3 || files->xSetSystemCall(files, "open", open) != SQLITE_OK) {
            Log::Warning("SQLite opens its files itself, and would wait on a pipe put in the place of one");
        }
        return true;
    }();
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceStore::PreferenceStore(std::filesystem::path path) : _path(std::move(path)) {
    OpenDatabasesWithoutWaiting();
    // What is no file in the place of one of them would stop SQLite for ever, as a pipe does, or take every change
    // and keep none, as a device does; a link beside it, SQLite refuses to open, and so every change. In the
    // database's own place it is a new start, without its companions.
    for (const char* suffix : COMPANIONS) SetAsideIfNoFile(_path.native() + suffix, Links::AreNoFiles);
    if (SetAsideIfNoFile(_path)) {
        for (const char* suffix : COMPANIONS) SetAside(_path.native() + suffix);
    }
    const std::filesystem::path journal = _path.native() + "-wal";
    std::error_code missing;
    bool wasThere = std::filesystem::exists(_path, missing) || SizeOf(journal) > 0;
    // SQLite deletes the journal beside a database that holds nothing, and with it the last changes.
    if (SizeOf(_path) == 0 && SizeOf(journal) > 0) SetAside(journal);

    if (!wasThere) Create();
    int result = Open(!wasThere);
    if (MeansDamage(result)) {
        Log::Warning("{} is damaged and was set aside: {}", _path.string(), sqlite3_errstr(result));
        wasThere = false;
        _database.reset();
        _values.clear();
        for (const char* suffix : {"", "-wal", "-shm"}) SetAside(_path.native() + suffix);
        Create();
        result = Open(true);
    }
    bool hasRead = result == SQLITE_OK;
    if (!hasRead) {
        ReportFailure(result);
        hasRead = OpenReadOnly() == SQLITE_OK;
        _database.reset();
    }
    // A file with nothing in it is a valid database to SQLite, so only this tells the player that progress was lost.
    // One made by a launch that ended before its first value is a new install still.
    if (wasThere && hasRead && _values.empty() && _history != History::NeverHeldAValue) {
        Log::Warning("The preferences in {} were empty; progress starts anew", _path.string());
    }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const Value* stored = Find(key);
    if (stored && *stored == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    SaveChange(key);
}

void PreferenceStore::Remove(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) SaveChange(key);
}

void PreferenceStore::Create() {
    const std::string draft = _path.native() + ".new";
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    for (const char* suffix : COMPANIONS) std::filesystem::remove(draft + suffix, ignored);
    int result = Connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result == SQLITE_OK) result = sqlite3_exec(_database.get(), SET_UP, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = Mark(History::NeverHeldAValue);
    // Closing folds its journal into the file, which is then whole.
    _database.reset();
    std::error_code failed;
    if (result == SQLITE_OK) std::filesystem::rename(draft, _path, failed);
    if (result != SQLITE_OK || failed) std::filesystem::remove(draft, ignored);
}

int PreferenceStore::Open(bool isNew) {
    int result = Connect(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result == SQLITE_OK) result = sqlite3_exec(_database.get(), SET_UP, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = CheckIntegrity();
    if (result == SQLITE_OK && isNew) result = Mark(History::NeverHeldAValue);
    return result == SQLITE_OK ? ReadAll() : result;
}

int PreferenceStore::OpenReadOnly() {
    const int result = Connect(ImmutableUri(_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return result == SQLITE_OK ? ReadAll() : result;
}

int PreferenceStore::Connect(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    return result;
}

int PreferenceStore::CheckIntegrity() {
    Statement check(_database.get(), "PRAGMA integrity_check(1)");
    const int result = check.Step();
    if (result != SQLITE_ROW) return result;
    return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PreferenceStore::ReadAll() {
    Statement version(_database.get(), "PRAGMA user_version");
    if (version.Step() == SQLITE_ROW) _history = static_cast<History>(std::get<int>(version.Value(0)));

    Statement rows(_database.get(), "SELECT key, value FROM prefs");
    int result = rows.Step();
    for (; result == SQLITE_ROW; result = rows.Step()) _values.insert_or_assign(rows.Text(0), rows.Value(1));
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PreferenceStore::Write(const std::string& key) {
    const Value* value = Find(key);
    Statement statement(_database.get(), value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"
                                               : "DELETE FROM prefs WHERE key = ?1");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
    return statement.Step();
}

void PreferenceStore::SaveChange(std::string_view key) {
    if (!_database) return;
    const bool wasFailing = !_unsaved.empty() && _together == 0;
    if (std::ranges::find(_unsaved, key) == _unsaved.end()) _unsaved.emplace_back(key);
    if (_together > 0) return;

    const int result = WriteUnsaved();
    // A full disk is worth one log line, not one for each coin.
    if (result != SQLITE_DONE && !wasFailing) ReportFailure(result);
}

void PreferenceStore::BeginTogether() {
    if (_together++ == 0) _failedBeforeTogether = !_unsaved.empty();
}

void PreferenceStore::EndTogether() {
    if (_together == 0) return;
    --_together;
    if (_together > 0 || !_database || _unsaved.empty()) return;
    const int result = WriteUnsaved();
    if (result != SQLITE_DONE && !_failedBeforeTogether) ReportFailure(result);
}

int PreferenceStore::WriteUnsaved() {
    sqlite3* database = _database.get();
    int result = sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    for (const std::string& key : _unsaved) {
        result = Write(key);
        if (result != SQLITE_DONE) break;
    }
    if (result == SQLITE_DONE && _history != History::HeldValues) {
        if (const int marked = Mark(History::HeldValues); marked != SQLITE_OK) result = marked;
    }
    if (result == SQLITE_DONE) result = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }
    _history = History::HeldValues;
    _unsaved.clear();
    return SQLITE_DONE;
}

int PreferenceStore::Mark(History history) {
    const std::string sql = fmt::format("PRAGMA user_version = {}", static_cast<int>(history));
    return sqlite3_exec(_database.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

void PreferenceStore::ReportFailure(int result) const {
    Log::Warning("Progress cannot be saved to {}: {}", _path.string(), sqlite3_errstr(result));
}

}  // namespace engine
