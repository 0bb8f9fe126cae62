/*
 * Measures what saving preferences costs, in bulk and one write per frame, and repeats the bulk
 * case on bare SQLite for comparison. StoreFolder opens the static store in a temporary folder,
 * then closes it and deletes the folder when the benchmark returns, so it has to be created before
 * the first write. Both bulk runs write the same 10,000 keys with the round number as value: the
 * first round adds the keys and later rounds overwrite them. Opening the store and building the
 * keys stay outside the timed loops, while committing is inside them.
 */
#include "engine/platform/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A store in a fresh temporary folder for the life of one benchmark.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X's in place, so the path
        // is taken only after it succeeds.
        if (mkdtemp(pattern.data())) _path = pattern;
        PlayerPrefs::Open(_path);
    }
    ~StoreFolder() {
        // The store is closed before its files are deleted. The error_code overload then reports a
        // failed removal without throwing out of the destructor.
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    // A copy would close the store and delete the same folder a second time.
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

private:
    fs::path _path;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back("TavikVarKey" + std::to_string(i));
    return keys;
}

// 10,000 writes in one frame, committed as that frame's one transaction.
void BM_PlayerPrefs_TenThousandWritesInOneFrame(benchmark::State& state) {
    StoreFolder folder;
    const std::vector<std::string> keys = Keys(10'000);
    int round = 0;
    for (auto _ : state) {
        // A new value each round, so no write repeats the number already stored.
        ++round;
        for (const std::string& key : keys) PlayerPrefs::SetInt(key, round);
        PlayerPrefs::CommitFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_PlayerPrefs_TenThousandWritesInOneFrame)->Unit(benchmark::kMillisecond);

// The same 10,000 writes straight through SQLite, with the store's pragmas, table, statement and
// one transaction: the floor the store's own cost is measured against.
void BM_RawSqlite_TenThousandWritesInOneTransaction(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path file = fs::path(pattern) / "prefs.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // The folder is new, so the table cannot exist yet.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    const std::vector<std::string> keys = Keys(10'000);
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const std::string& key : keys) {
            // SQLITE_STATIC makes SQLite use the key's bytes without copying them, which holds
            // because keys stays unchanged throughout the loop.
            sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(upsert, 2, 0);
            sqlite3_bind_int(upsert, 3, round);
            sqlite3_step(upsert);
            // A statement that has been stepped must be reset before it can be bound again;
            // resetting alone keeps the old bindings.
            sqlite3_reset(upsert);
            sqlite3_clear_bindings(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::error_code ec;
    fs::remove_all(pattern, ec);
}
BENCHMARK(BM_RawSqlite_TenThousandWritesInOneTransaction)->Unit(benchmark::kMillisecond);

// One write per frame over 1,000 frames: a transaction per frame.
void BM_PlayerPrefs_OneWritePerFrameOverAThousandFrames(benchmark::State& state) {
    StoreFolder folder;
    // Lives outside the timed loop, so the value keeps rising from one iteration to the next.
    int value = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 1000; ++frame) {
            PlayerPrefs::SetFloat("levelDuration", static_cast<float>(++value));
            PlayerPrefs::CommitFrame();
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlayerPrefs_OneWritePerFrameOverAThousandFrames)->Unit(benchmark::kMillisecond);

}  // namespace
