#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";

// The stored type tag of each row; matches the index of the variant alternative.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// Why opening failed decides whether the file is kept aside (it is not a store we can read)
// or left alone (busy, out of memory, disk trouble: the file may be fine).
enum class OpenOutcome { Ok, Unreadable, Failed };

bool IsUnreadable(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_ERROR:  // a table of another shape
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

class Database {
public:
    ~Database() {
        for (sqlite3_stmt* statement : {_upsert, _remove, _removeAll, _begin, _commit, _rollback})
            sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    // Fills values from the file; on failure error holds the reason.
    OpenOutcome Open(const fs::path& path, ValueMap& values, std::string& error) {
        int code = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) return Fail(code, error);
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, 1000);

        // Checked before anything is written, so a file kept aside is kept as it was found.
        std::string check;
        if ((code = Query("PRAGMA quick_check", check)) != SQLITE_OK) return Fail(code, error);
        if (check != "ok") {
            error = "integrity check failed: " + check;
            return OpenOutcome::Unreadable;
        }
        std::string tables;
        if ((code = Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables)) !=
            SQLITE_OK)
            return Fail(code, error);
        if (tables != "0") {
            sqlite3_stmt* probe = nullptr;
            code = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs LIMIT 0", -1, &probe, nullptr);
            sqlite3_finalize(probe);
            if (code != SQLITE_OK) return Fail(code, error);
        }

        std::string journal;
        if ((code = Query("PRAGMA journal_mode=WAL", journal)) != SQLITE_OK) return Fail(code, error);
        if (journal != "wal")
            Log::Warning("PlayerPrefs: the store runs in journal mode \"" + journal + "\" instead of WAL");
        if ((code = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
            (code = Exec("CREATE TABLE IF NOT EXISTS prefs("
                         "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")) != SQLITE_OK)
            return Fail(code, error);
        if ((code = Load(values)) != SQLITE_OK) return Fail(code, error);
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
    bool Commit(bool clearAll, const KeySet& dirty, const ValueMap& values, std::string& error) {
        int code = Step(_begin);
        if (code == SQLITE_DONE && clearAll) code = Step(_removeAll);
        for (auto key = dirty.begin(); code == SQLITE_DONE && key != dirty.end(); ++key) {
            const std::string& name = *key;
            auto found = values.find(name);
            if (found == values.end()) {
                sqlite3_bind_text64(_remove, 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
                code = Step(_remove);
                continue;
            }
            sqlite3_bind_text64(_upsert, 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(_upsert, 2, static_cast<int>(found->second.index()));
            if (const int* number = std::get_if<int>(&found->second))
                sqlite3_bind_int(_upsert, 3, *number);
            else if (const float* real = std::get_if<float>(&found->second))
                sqlite3_bind_double(_upsert, 3, *real);  // NaN is stored as NULL and read back as NaN
            else {
                const std::string& text = std::get<std::string>(found->second);
                sqlite3_bind_text64(_upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            code = Step(_upsert);
        }
        if (code == SQLITE_DONE) code = Step(_commit);
        if (code == SQLITE_DONE) return true;
        error = sqlite3_errmsg(_db);
        if (!sqlite3_get_autocommit(_db)) Step(_rollback);
        return false;
    }

private:
    OpenOutcome Fail(int code, std::string& error) {
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        return IsUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Failed;
    }

    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

    // Runs a statement and keeps the first column of its first row.
    int Query(const char* sql, std::string& first) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK) return code;
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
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
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code;
    }

    int Load(ValueMap& values) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs", -1, &statement, nullptr);
        if (code != SQLITE_OK) return code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const void* keyData = sqlite3_column_blob(statement, 0);
            std::string key = keyData ? std::string(static_cast<const char*>(keyData),
                                                    static_cast<size_t>(sqlite3_column_bytes(statement, 0)))
                                      : std::string();
            if (std::optional<Value> value = ReadValue(statement))
                values.insert_or_assign(std::move(key), std::move(*value));
            else
                Log::Warning("PlayerPrefs: ignoring the stored value of \"" + key + "\": it is not in a known form");
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    static std::optional<Value> ReadValue(sqlite3_stmt* statement) {
        int storage = sqlite3_column_type(statement, 2);
        switch (static_cast<ValueType>(sqlite3_column_int(statement, 1))) {
            case ValueType::Int: {
                if (storage != SQLITE_INTEGER) return std::nullopt;
                sqlite3_int64 number = sqlite3_column_int64(statement, 2);
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                    return std::nullopt;
                return Value(static_cast<int>(number));
            }
            case ValueType::Float:
                if (storage == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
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
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the store and its WAL companions out of the way; a leftover WAL would otherwise be
// replayed into the new store.
bool KeepAside(const fs::path& path, fs::path& aside) {
    std::error_code ec;
    std::string base = path.string() + ".corrupt-" + UtcStamp();
    aside = base;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = path.string() + suffix;
        if (fs::exists(fs::symlink_status(companion, ec))) fs::rename(companion, aside.string() + suffix, ec);
    }
    return true;
}

struct Store {
    std::mutex mutex;
    ValueMap values;
    KeySet dirty;
    bool clearAll = false;
    std::unique_ptr<Database> db;
    fs::path path;
    bool commitFailing = false;

    ~Store() { CommitLocked(); }

    void MarkDirty(std::string_view key) {
        if (!db) return;  // nothing to commit to
        if (dirty.find(key) == dirty.end()) dirty.emplace(key);
    }

    void CommitLocked() {
        if (!db) {
            dirty.clear();
            clearAll = false;
            return;
        }
        if (dirty.empty() && !clearAll) return;
        std::string error;
        if (db->Commit(clearAll, dirty, values, error)) {
            dirty.clear();
            clearAll = false;
            if (commitFailing) Log::Info("PlayerPrefs: the store at \"" + path.string() + "\" is written again");
            commitFailing = false;
            return;
        }
        // The writes stay pending and are tried again at the next commit; logged once per streak.
        if (!commitFailing) Log::Error("PlayerPrefs: cannot write the store at \"" + path.string() + "\": " + error);
        commitFailing = true;
    }

    void CloseLocked() {
        CommitLocked();
        db.reset();
        path.clear();
        values.clear();
        dirty.clear();
        clearAll = false;
        commitFailing = false;
    }

    void OpenLocked(const fs::path& folder) {
        bool unsaved = !dirty.empty() || clearAll || (!db && !values.empty());
        CloseLocked();
        if (unsaved) Log::Warning("PlayerPrefs: values written before the store was opened are dropped");

        std::error_code ec;
        fs::create_directories(folder, ec);
        fs::path file = folder / kFileName;
        auto database = std::make_unique<Database>();
        std::string error;
        OpenOutcome outcome = database->Open(file, values, error);
        // Only an existing file can be the cause; otherwise the folder is the trouble.
        if (outcome == OpenOutcome::Unreadable && !fs::exists(fs::symlink_status(file, ec)))
            outcome = OpenOutcome::Failed;
        if (outcome == OpenOutcome::Unreadable) {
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
            outcome = database->Open(file, values, error);
        }
        if (outcome != OpenOutcome::Ok) {
            values.clear();
            Log::Error("PlayerPrefs: cannot open the store at \"" + file.string() + "\" (" + error +
                       "); preferences are kept in memory only");
            return;
        }
        db = std::move(database);
        path = file;
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) {
        std::lock_guard lock(mutex);
        auto found = values.find(key);
        if (found == values.end()) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void Set(std::string_view key, Value value) {
        std::lock_guard lock(mutex);
        auto found = values.find(key);
        if (found == values.end())
            values.emplace(std::string(key), std::move(value));
        else
            found->second = std::move(value);
        MarkDirty(key);
    }
};

Store& Prefs() {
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
    Prefs().Set(key, Value(value));
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Prefs().Get<int>(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Prefs().Set(key, Value(value));
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Prefs().Get<float>(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Prefs().Set(key, Value(std::string(value)));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    auto found = store.values.find(key);
    if (found != store.values.end())
        if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    return std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    if (auto found = store.values.find(key); found != store.values.end()) store.values.erase(found);
    // Also clears a stored row that was ignored at load because of its form.
    store.MarkDirty(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = Prefs();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.dirty.clear();
    store.clearAll = store.db != nullptr;
}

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
