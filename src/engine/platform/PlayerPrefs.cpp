/*
 * Keeps the preferences in an in-memory map and mirrors its changes to a SQLite file. Getters read
 * the map alone; setters change it at once and put the entry on a dirty list, which a commit
 * writes out in one transaction and then settles. Opening loads the whole table into the map,
 * falls back to reading without writing, or renames an unreadable file and starts an empty one.
 * The public calls share one static Store and take its mutex; Store methods ending in Locked, and
 * its helpers without a lock of their own, rely on the caller holding it.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";

// The stored type tag of each row; matches the index of the variant alternative.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;

// Together with std::equal_to<> the is_transparent tag lets the map be searched by string_view
// without building a std::string for every lookup.
struct KeyHash {
    using is_transparent = void;
    // Equal text hashes the same as a std::string and as a string_view, so a lookup may use
    // either.
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
// A deleted key stays as an absent entry until its deletion is committed.
struct Entry {
    Value value;
    // When false the value is meaningless and Find treats the key as missing; the entry remains so
    // that the commit knows which row to delete.
    bool present = true;
    // True while the entry is on the dirty list, so a key written three times in a frame is
    // listed, and stored, once.
    bool dirty = false;
};
using ValueMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
// The entries written since the last commit; map nodes keep their address until erased.
using DirtyList = std::vector<ValueMap::value_type*>;

// Why opening failed decides whether the file is kept aside (it is not a store we can read)
// or left alone (no access, busy, out of memory, disk trouble: the file may be fine).
enum class OpenOutcome { Ok, Unreadable, Failed };

bool IsUnreadable(int code) {
    // The low byte holds the primary result code; extended codes add detail above it.
    // SQLITE_CORRUPT_VTAB, 267, becomes 267 & 0xff = 11, which is SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // a table of another shape
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

// Refusals of access rather than of content: the file may be a good store we may only read.
bool IsAccessDenied(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

// A full disk (or one failing to write): the shared-memory index of the write-ahead log cannot be
// created or grown, yet the file may still be read.
bool IsWriteTrouble(int code) {
    return (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_FULL;
}

bool MayOnlyRead(int code) { return IsAccessDenied(code) || IsWriteTrouble(code); }

// A file URI for sqlite3_open_v2: every byte but the unreserved ones and '/' percent-encoded.
std::string FileUri(const fs::path& path, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // The unsigned type matters: a negative char would be invalid for isalnum and would index kHex
    // out of range after the shift.
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // A space, 0x20, becomes "%20" and a question mark, 0x3F, becomes "%3F"; left as it
            // is, the latter would end the path and begin the query.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// Owns one connection and the statements prepared on it. After a read-only open the statements are
// still null, so Commit may be called only after a writable one; Store checks readOnly before it
// does.
class Database {
public:
    ~Database() {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // some. Finalizing or closing null does nothing, so a half-finished Open is cleaned up the
        // same way.
        for (sqlite3_stmt* statement : {_upsert, _remove, _removeAll, _begin, _commit, _rollback})
            sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    // Fills values from the file; on failure error holds the reason. A store that may be read but
    // not written (a read-only file or folder, a full disk) opens read-only: readOnly tells.
    OpenOutcome Open(const fs::path& path, ValueMap& values, std::string& error, bool& readOnly) {
        readOnly = false;
        int code = Connect(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // SQLite may quietly open a write-protected file for reading although writing was
        // requested. Turning that into an error code sends it down the read-only path below.
        if (code == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1) code = SQLITE_READONLY;
        if (code == SQLITE_OK) code = Inspect(error);
        if (code != SQLITE_OK && MayOnlyRead(code)) {
            Disconnect();
            // Without the create flag a missing file stays missing and this attempt fails, rather
            // than making an empty store.
            code = Connect(path.c_str(), SQLITE_OPEN_READONLY);
            if (code == SQLITE_OK) code = Inspect(error);
            // In a folder we may not write, or on a full disk, the shared-memory index cannot be
            // created; a file without a write-ahead log holds everything, so it can be read as
            // unchanging.
            std::error_code ec;
            const fs::path wal = path.string() + "-wal";
            // A log that holds data rules this attempt out: an immutable open ignores the log, so
            // the newest commits would be missing from what is read.
            if (code != SQLITE_OK && MayOnlyRead(code) && (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0)) {
                Disconnect();
                code = Connect(FileUri(path, "immutable=1").c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
                if (code == SQLITE_OK) code = Inspect(error);
            }
            // Inspect has already set error when the integrity check failed; Fail would overwrite
            // that text with SQLite's own last message.
            if (code != SQLITE_OK) return error.empty() ? Fail(code, error) : Outcome(code);
            readOnly = true;
            // Nothing can be created here, so a file without the table simply counts as a store
            // with no values.
            if (_hasTable && (code = Load(values)) != SQLITE_OK) return Fail(code, error);
            return OpenOutcome::Ok;
        }
        if (code != SQLITE_OK) return error.empty() ? Fail(code, error) : Outcome(code);

        std::string journal;
        if ((code = Query("PRAGMA journal_mode=WAL", journal)) != SQLITE_OK) return Fail(code, error);
        if (journal != "wal")
            Log::Warning("PlayerPrefs: the store runs in journal mode \"" + journal + "\" instead of WAL");
        // These are writes, so they come after Inspect has accepted the file. The value column has
        // no declared type, which keeps each value in the storage class it was bound with;
        // ReadValue checks that class against the type tag.
        if ((code = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
            (code = Exec("CREATE TABLE IF NOT EXISTS prefs("
                         "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")) != SQLITE_OK)
            return Fail(code, error);
        if ((code = Load(values)) != SQLITE_OK) return Fail(code, error);
        // The upsert replaces the type along with the value, so a key that held an int can become
        // text. Preparing follows the CREATE TABLE because SQLite resolves table names at that
        // point.
        if ((code = Prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            _upsert)) != SQLITE_OK ||
            (code = Prepare("DELETE FROM prefs WHERE key = ?1", _remove)) != SQLITE_OK ||
            (code = Prepare("DELETE FROM prefs", _removeAll)) != SQLITE_OK ||
            (code = Prepare("BEGIN", _begin)) != SQLITE_OK || (code = Prepare("COMMIT", _commit)) != SQLITE_OK ||
            (code = Prepare("ROLLBACK", _rollback)) != SQLITE_OK)
            return Fail(code, error);
        // A frame's commit that finds the store locked is retried next frame rather than stalling this one.
        sqlite3_busy_timeout(_db, 20);
        return OpenOutcome::Ok;
    }

    // One transaction for everything; on failure nothing of it is stored.
    bool Commit(bool clearAll, const DirtyList& dirty, std::string& error) {
        // Each of these statements returns no rows, so SQLITE_DONE means success. Any other code
        // skips the remaining steps and lands in the error handling at the end.
        int code = Step(_begin);
        // Must precede the entries: after DeleteAll and then a Set of "b", the table is emptied
        // first and "b" inserted afterwards. The other order would lose "b".
        if (code == SQLITE_DONE && clearAll) code = Step(_removeAll);
        for (auto node = dirty.begin(); code == SQLITE_DONE && node != dirty.end(); ++node) {
            const std::string& name = (*node)->first;
            const Entry& entry = (*node)->second;
            if (!entry.present) {
                // SQLITE_STATIC means SQLite does not copy the text. The key stays in its map
                // node, and Step drops the binding before returning. Deleting a key that has no
                // row still succeeds.
                sqlite3_bind_text64(_remove, 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
                code = Step(_remove);
                continue;
            }
            sqlite3_bind_text64(_upsert, 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
            // The variant index is the stored tag, so reordering the alternatives of Value would
            // misread existing files: 1.5f is written with type 1.
            sqlite3_bind_int(_upsert, 2, static_cast<int>(entry.value.index()));
            if (const int* number = std::get_if<int>(&entry.value))
                sqlite3_bind_int(_upsert, 3, *number);
            else if (const float* real = std::get_if<float>(&entry.value))
                sqlite3_bind_double(_upsert, 3, *real);  // NaN is stored as NULL and read back as NaN
            else {
                const std::string& text = std::get<std::string>(entry.value);
                sqlite3_bind_text64(_upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            code = Step(_upsert);
        }
        if (code == SQLITE_DONE) code = Step(_commit);
        if (code == SQLITE_DONE) return true;
        // Read before the rollback, whose own outcome would replace the message.
        error = sqlite3_errmsg(_db);
        // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already
        // rolled back by itself, there is nothing to undo.
        if (!sqlite3_get_autocommit(_db)) Step(_rollback);
        return false;
    }

private:
    // Expects _db to be null, as at the start or after Disconnect; an open handle would be
    // overwritten and leaked.
    int Connect(const char* name, int flags) {
        int code = sqlite3_open_v2(name, &_db, flags, nullptr);
        if (code != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it must be closed.
            // The reason is saved first because Fail can no longer ask the connection for it.
            _openError = sqlite3_errstr(code);
            Disconnect();
            return code;
        }
        sqlite3_extended_result_codes(_db, 1);
        // Opening may wait up to a second for another user of the file; Open shortens this to 20
        // ms once the store is ready for commits.
        sqlite3_busy_timeout(_db, 1000);
        return SQLITE_OK;
    }

    void Disconnect() {
        sqlite3_close(_db);
        _db = nullptr;
    }

    // Checked before anything is written, so a file kept aside is kept as it was found. A failed
    // integrity check sets error (and returns SQLITE_CORRUPT); other failures leave it empty.
    int Inspect(std::string& error) {
        // Open may inspect up to three connections in turn, and a message from an earlier one must
        // not decide the outcome of a later one.
        error.clear();
        std::string check;
        int code = Query("PRAGMA quick_check", check);
        if (code != SQLITE_OK) return code;
        // The first row is "ok" for a sound file and otherwise describes a problem. If no row came
        // back, check is empty and also counts as a failure.
        if (check != "ok") {
            error = "integrity check failed: " + check;
            return SQLITE_CORRUPT;
        }
        std::string tables;
        if ((code = Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables)) !=
            SQLITE_OK)
            return code;
        _hasTable = tables != "0";
        if (_hasTable) {
            sqlite3_stmt* probe = nullptr;
            // Preparing alone resolves the column names, so the probe is never stepped. A prefs
            // table lacking one of them gives SQLITE_ERROR, which IsUnreadable treats as a file to
            // keep aside.
            code = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs LIMIT 0", -1, &probe, nullptr);
            sqlite3_finalize(probe);
        }
        return code;
    }

    static OpenOutcome Outcome(int code) { return IsUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Failed; }

    OpenOutcome Fail(int code, std::string& error) {
        // Prefers the live connection's message, then the one saved by Connect, then the general
        // text for the code.
        error = _db ? sqlite3_errmsg(_db) : _openError.empty() ? sqlite3_errstr(code) : _openError;
        return Outcome(code);
    }

    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

    // Runs a statement and keeps the first column of its first row.
    int Query(const char* sql, std::string& first) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK) return code;
        code = sqlite3_step(statement);
        // With no row, first keeps what the caller put in it and the result is still SQLITE_OK; a
        // NULL column becomes empty text.
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied now, since the column's memory belongs to the statement and is gone after
            // sqlite3_finalize.
            first = text ? reinterpret_cast<const char*>(text) : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return code;
    }

    int Prepare(const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    }

    static int Step(sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        // The reset makes the statement ready for its next run and ends its hold on the database.
        // Clearing the bindings drops pointers to map strings that may be erased later. The code
        // returned is the one from sqlite3_step.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code;
    }

    // On a failure part way through, the rows read so far are left in values; OpenLocked clears
    // them.
    int Load(ValueMap& values) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs", -1, &statement, nullptr);
        if (code != SQLITE_OK) return code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            // Taking the key by pointer and byte count preserves zero bytes inside it. SQLite
            // returns null for an empty blob, hence the separate case.
            const void* keyData = sqlite3_column_blob(statement, 0);
            std::string key = keyData ? std::string(static_cast<const char*>(keyData),
                                                    static_cast<size_t>(sqlite3_column_bytes(statement, 0)))
                                      : std::string();
            // Loaded entries are present and not dirty, so loading causes no writes. A row in an
            // unknown form is skipped but stays in the file until its key is set or deleted, or
            // everything is.
            if (std::optional<Value> value = ReadValue(statement))
                values.insert_or_assign(std::move(key), Entry{std::move(*value)});
            else
                Log::Warning("PlayerPrefs: ignoring the stored value of \"" + key + "\": it is not in a known form");
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    static std::optional<Value> ReadValue(sqlite3_stmt* statement) {
        // Asked before the value is fetched, because a fetch that converts can change what SQLite
        // reports as the type.
        int storage = sqlite3_column_type(statement, 2);
        // The enum has a fixed underlying type, so any stored int can be cast to it; an unknown
        // tag such as 7 matches no case and ends at the final nullopt.
        switch (static_cast<ValueType>(sqlite3_column_int(statement, 1))) {
            case ValueType::Int: {
                if (storage != SQLITE_INTEGER) return std::nullopt;
                sqlite3_int64 number = sqlite3_column_int64(statement, 2);
                // SQLite integers have 64 bits: 3000000000 is refused here where a plain cast
                // would have changed it.
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                    return std::nullopt;
                return Value(static_cast<int>(number));
            }
            case ValueType::Float:
                if (storage == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
                // An integer is accepted under the float tag as well, so a stored 3 is read as
                // 3.0f; text is not.
                if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
                return Value(static_cast<float>(sqlite3_column_double(statement, 2)));
            case ValueType::String: {
                if (storage != SQLITE_TEXT) return std::nullopt;
                const unsigned char* text = sqlite3_column_text(statement, 2);
                return Value(std::string(reinterpret_cast<const char*>(text),
                                         static_cast<size_t>(sqlite3_column_bytes(statement, 2))));
            }
        }
        return std::nullopt;
    }

    sqlite3* _db = nullptr;
    // Set by Inspect and needed by the read-only path, which cannot create the table before
    // loading.
    bool _hasTable = false;
    std::string _openError;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _remove = nullptr;
    sqlite3_stmt* _removeAll = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
};

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Eight digits, T, six digits and Z make 16 characters, well within the buffer. There is no
    // colon or space, so the result can be part of a file name.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the store and its WAL companions out of the way; a leftover WAL would otherwise be
// replayed into the new store.
bool KeepAside(const fs::path& path, fs::path& aside) {
    std::error_code ec;
    std::string base = path.string() + ".corrupt-" + UtcStamp();
    aside = base;
    // Two files kept within the same second would share a stamp; the second gets "-2", the next
    // "-3". A lone log under the candidate name also rules it out, as SQLite would pair it with
    // the renamed file.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    // The main file moves first. If that fails, the companions are still in place beside it and
    // the caller goes on without a file.
    fs::rename(path, aside, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        // The suffix is added after the complete new name, so the kept file and its log still
        // belong together for SQLite.
        fs::path companion = path.string() + suffix;
        if (fs::exists(fs::symlink_status(companion, ec))) fs::rename(companion, aside.string() + suffix, ec);
    }
    return true;
}

// A null db means memory only. The dirty list points into values, so whatever erases an entry or
// clears the map must also take care of the list.
struct Store {
    std::mutex mutex;
    ValueMap values;
    DirtyList dirty;
    // Set by DeleteAll until the next commit: remove every stored row before writing the dirty
    // entries.
    bool clearAll = false;
    std::unique_ptr<Database> db;
    fs::path path;
    bool readOnly = false;
    // True from the first failed commit to the next successful one, so a long streak logs one
    // error and one recovery line.
    bool commitFailing = false;

    // Writes whatever is still pending when the static store is destroyed at program exit. No lock
    // is taken here.
    ~Store() { CommitLocked(); }

    void MarkDirty(ValueMap::value_type& node) {
        if (!db) return;  // nothing to commit to
        if (node.second.dirty) return;
        node.second.dirty = true;
        dirty.push_back(&node);
    }

    // After a commit (or a frame a read-only store could not take): nothing is pending and the
    // committed deletions are forgotten.
    void Settle() {
        for (ValueMap::value_type* node : dirty) {
            // The flag is reset before the possible erase, which destroys the node. Since an entry
            // is listed at most once, no later pointer in the list refers to an erased one.
            node->second.dirty = false;
            if (!node->second.present) values.erase(values.find(node->first));
        }
        dirty.clear();
        clearAll = false;
    }

    // The returned pointer leads into the map and may be used only while the lock is held.
    const Entry* Find(std::string_view key) const {
        auto found = values.find(key);
        return found != values.end() && found->second.present ? &found->second : nullptr;
    }

    void CommitLocked() {
        if (!db) {
            dirty.clear();
            clearAll = false;
            return;
        }
        // The usual case for a frame without writes: the database is not touched.
        if (dirty.empty() && !clearAll) return;
        // DeleteAll counts as one change, so calling it and then setting two keys reports 3.
        // Settling afterwards empties the list, or the same writes would be reported again every
        // frame.
        if (readOnly) {
            // Never silent, and at most one line for a frame's writes.
            Log::Error("PlayerPrefs: the store at \"" + path.string() + "\" is read-only; " +
                       std::to_string(dirty.size() + (clearAll ? 1 : 0)) + " change(s) are kept in memory only");
            Settle();
            return;
        }
        std::string error;
        if (db->Commit(clearAll, dirty, error)) {
            Settle();
            if (commitFailing) Log::Info("PlayerPrefs: the store at \"" + path.string() + "\" is written again");
            commitFailing = false;
            return;
        }
        // The writes stay pending and are tried again at the next commit; logged once per streak.
        if (!commitFailing) Log::Error("PlayerPrefs: cannot write the store at \"" + path.string() + "\": " + error);
        commitFailing = true;
    }

    void CloseLocked() {
        // Has to come first, while the connection, the map and the list pointing into it are all
        // intact.
        CommitLocked();
        db.reset();
        path.clear();
        values.clear();
        dirty.clear();
        clearAll = false;
        readOnly = false;
        commitFailing = false;
    }

    void OpenLocked(const fs::path& folder) {
        bool unsaved = !dirty.empty() || clearAll || (!db && !values.empty());
        CloseLocked();
        if (unsaved) Log::Warning("PlayerPrefs: values written before the store was opened are dropped");

        std::error_code ec;
        // The result is not examined; if the folder cannot be made, opening the file fails next
        // and that is what gets logged.
        fs::create_directories(folder, ec);
        fs::path file = folder / kFileName;
        auto database = std::make_unique<Database>();
        std::string error;
        bool onlyReadable = false;
        OpenOutcome outcome = database->Open(file, values, error, onlyReadable);
        // Only an existing file can be the cause; otherwise the folder is the trouble.
        if (outcome == OpenOutcome::Unreadable && !fs::exists(fs::symlink_status(file, ec)))
            outcome = OpenOutcome::Failed;
        if (outcome == OpenOutcome::Unreadable) {
            // Closes the connection before the file is renamed, and the clear drops rows a failed
            // load may have left.
            database.reset();
            values.clear();
            fs::path aside;
            if (!KeepAside(file, aside)) {
                Log::Error("PlayerPrefs: the store at \"" + file.string() + "\" is unreadable (" + error +
                           ") and cannot be moved aside; preferences are kept in memory only");
                return;
            }
            Log::Error("PlayerPrefs: the store at \"" + file.string() + "\" is unreadable (" + error + "); kept as \"" +
                       aside.string() + "\" and replaced by an empty store");
            database = std::make_unique<Database>();
            // The old name is free now, so this normally creates a new file. There is no second
            // move: any failure here falls through to memory only.
            outcome = database->Open(file, values, error, onlyReadable);
        }
        if (outcome != OpenOutcome::Ok) {
            values.clear();
            Log::Error("PlayerPrefs: cannot open the store at \"" + file.string() + "\" (" + error +
                       "); preferences are kept in memory only");
            return;
        }
        // Assigned only after a successful open. Until then db stays null, which is why the early
        // returns above leave a working in-memory store.
        db = std::move(database);
        path = file;
        readOnly = onlyReadable;
        if (readOnly)
            Log::Warning("PlayerPrefs: the store at \"" + file.string() +
                         "\" can only be read; its values are used and changes are kept in memory only");
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) {
        std::lock_guard lock(mutex);
        const Entry* entry = Find(key);
        // get_if yields null when another type is stored: after SetInt("a", 3), GetFloat("a",
        // 1.0f) gives 1.0f. The value is copied out before the lock is released.
        const T* value = entry ? std::get_if<T>(&entry->value) : nullptr;
        return value ? *value : defaultValue;
    }

    template <class T>
    void Set(std::string_view key, T&& value) {
        std::lock_guard lock(mutex);
        auto found = values.find(key);
        if (found == values.end()) {
            found = values.emplace(std::string(key), Entry{Value(std::forward<T>(value))}).first;
        } else {
            // The assignment may switch the variant to another type.
            found->second.value = std::forward<T>(value);
            // Revives a key deleted earlier in the frame. It is already listed as dirty, so Delete
            // followed by Set ends as a single upsert.
            found->second.present = true;
        }
        MarkDirty(*found);
    }

    void Delete(std::string_view key) {
        std::lock_guard lock(mutex);
        auto found = values.find(key);
        // With no file behind the map there is no row to remove later, so the entry is erased at
        // once; a marker left here would never be settled.
        if (!db) {
            if (found != values.end()) values.erase(found);
            return;
        }
        // Also clears a stored row that was ignored at load because of its form.
        if (found == values.end()) found = values.emplace(std::string(key), Entry{}).first;
        found->second.present = false;
        MarkDirty(*found);
    }
};

Store& Prefs() {
    // Built on first use, which C++ guarantees to happen once even with several threads, and
    // destroyed at exit.
    static Store store;
    return store;
}

}  // namespace

void PlayerPrefs::Open(const fs::path& folder) {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    store.OpenLocked(folder);
}

void PlayerPrefs::Close() {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    store.CloseLocked();
}

bool PlayerPrefs::IsPersistent() {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    return store.db != nullptr;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Prefs().Set(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Prefs().Get<int>(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Prefs().Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Prefs().Get<float>(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // The variant holds std::string and not string_view, so the text is copied into an owned
    // string; the caller's buffer may go away after the call.
    Prefs().Set(key, std::string(value));
}

// Does its own lookup instead of calling Get, which would need the default converted to a
// std::string even when the key is found.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    if (const Entry* entry = store.Find(key))
        if (const std::string* text = std::get_if<std::string>(&entry->value)) return *text;
    return std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    return store.Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Prefs().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    // The pointers in the list refer to entries just erased, and the writes they stood for are
    // void anyway: Set "a", DeleteAll, Set "b" commits an emptied table plus "b".
    store.dirty.clear();
    // Without a file there are no rows to remove, so nothing is left pending.
    store.clearAll = store.db != nullptr;
}

// Runs the same commit as CommitFrame, so after a successful Save the end of the frame has only
// later writes to store. A failed one leaves its writes pending for that next attempt.
void PlayerPrefs::Save() {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    store.CommitLocked();
}

void PlayerPrefs::CommitFrame() {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    store.CommitLocked();
}

}  // namespace engine
