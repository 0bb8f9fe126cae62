/*
 * Tests a process-wide key-value store that answers reads from memory and keeps its data in an
 * SQLite file. The fixture gives each test a fresh temporary folder and closes the store before
 * and after, because the store's state outlives a single test. Writes are staged in memory and
 * reach the file at CommitFrame, Save or Close, so tests look at the file through separate SQLite
 * connections or reopen the store to see what was really kept. Later groups open files that are
 * damaged, locked, protected or on a full disk, and check two things: what can still be read, and
 * that the user's data is not lost.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is static, so values left in memory by earlier code would otherwise show up
        // here.
        PlayerPrefs::Close();
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why it gets the string's own buffer
        // and why pattern then holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override {
        // The store lets go of its file before the folder is deleted.
        PlayerPrefs::Close();
        fs::remove_all(_folder);
    }

    fs::path File() const { return _folder / "prefs.sqlite"; }

    // Close commits what is pending and forgets the values in memory, so whatever is read
    // afterwards came from the file.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(_folder);
    }

    // Lists the files the store renamed because it could not use them. An empty list means that no
    // store was set aside.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_folder))
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) found.push_back(entry.path());
        return found;
    }

    // Runs SQL on the file through a connection of its own, as another process would.
    void RawExec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // SQLite allocates the message on failure, so it is released with sqlite3_free, which
        // accepts null.
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // Counts committed rows only, because a separate connection does not see what the store has
    // yet to write. The result is 0 or more when the query ran and -1 when it could not, so a
    // missing table is not mistaken for a missing key.
    int RawRowCount(const std::string& key) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        int count = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int(statement, 0);
        }
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return count;
    }

    fs::path _folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopeningWithTheirExactBytes) {
    // If keys or values were pasted into the SQL text, this one would end the statement and drop
    // the table.
    const std::string injection = "x'); DROP TABLE prefs; --";
    // The explicit length keeps the NUL and the "b" after it; without it the string would be just
    // "a". The HasKey("a") check below shows that the key was not cut there.
    const std::string withNul("a\0b", 3);
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("negativeZero", -0.0f);
    PlayerPrefs::SetFloat("infinity", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("denormal", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("utf8", "Zoë ✓");
    PlayerPrefs::SetString(injection, injection);
    PlayerPrefs::SetString(withNul, withNul);
    PlayerPrefs::SetInt("", 7);
    Reopen();

    ASSERT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    // -0.0f == 0.0f holds, so the sign bit is tested instead. The default is positive, so a
    // missing key would fail as well.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("infinity"), std::numeric_limits<float>::infinity());
    // NaN differs even from itself, and SQLite turns a NaN bound as a real into NULL, so its
    // survival is worth a check of its own.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("denormal"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A default other than "" tells a stored empty string from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("utf8"), "Zoë ✓");
    EXPECT_EQ(PlayerPrefs::GetString(injection), injection);
    EXPECT_EQ(PlayerPrefs::GetString(withNul), withNul);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt(""), 7);
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherTypeGivesItsDefault) {
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("text", "12");
    // The second write to this key replaces its type along with its value, so the int getter must
    // fall back to its default.
    PlayerPrefs::SetInt("retyped", 3);
    PlayerPrefs::SetString("retyped", "now text");

    // The first pass reads values as they were set, the second as they were loaded from the file.
    // Reopen at the end of the body makes the difference.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("float"), "");
        EXPECT_EQ(PlayerPrefs::GetInt("text"), 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("text"), 0.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
        EXPECT_TRUE(PlayerPrefs::HasKey("int"));
        Reopen();
    }
}

TEST_F(PlayerPrefsTest, WritesReachTheFileOnlyAtCommitOrSave) {
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("frame", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("frame"), 1);  // reads see the write at once
    // The other connection finds no row yet, so the write is still in memory only.
    EXPECT_EQ(RawRowCount("frame"), 0);
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(RawRowCount("frame"), 1);

    PlayerPrefs::SetInt("saved", 1);
    EXPECT_EQ(RawRowCount("saved"), 0);
    PlayerPrefs::Save();
    EXPECT_EQ(RawRowCount("saved"), 1);

    PlayerPrefs::DeleteKey("saved");
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    // A deletion is staged like a write: the key is gone for readers at once, while its row stays
    // until the commit.
    EXPECT_EQ(RawRowCount("saved"), 1);
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(RawRowCount("saved"), 0);
}

TEST_F(PlayerPrefsTest, DeleteAllThenWritesInTheSameFrameKeepsOnlyTheNewWrites) {
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::SetString("older", "x");
    PlayerPrefs::CommitFrame();

    // The order inside the frame has to be kept. Clearing the table after the writes would lose
    // "new", and leaving the clearing out would bring "old" and "older" back on reopening.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    PlayerPrefs::SetInt("new", 2);
    PlayerPrefs::CommitFrame();
    Reopen();

    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_FALSE(PlayerPrefs::HasKey("older"));
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 2);
}

TEST_F(PlayerPrefsTest, AFailedCommitKeepsTheWritesForTheNextOne) {
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::CommitFrame();

    sqlite3* other = nullptr;  // another writer holds the store's write lock
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so the store's
    // commits fail until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetInt("b", 3);
    PlayerPrefs::CommitFrame();
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // once per failing streak
    // Reads keep giving the new value although the file still holds 1.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing was set since the failures, so what this commit writes are the changes kept from
    // them.
    PlayerPrefs::CommitFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "written again"));
    EXPECT_EQ(RawRowCount("b"), 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

// The writer is a forked child killed with SIGKILL at an arbitrary point of its loop. Each frame
// sets eleven keys to the frame number; a frame either committed whole or not at all.
TEST_F(PlayerPrefsTest, AKilledWriterLeavesEveryFinishedFrameWhole) {
    PlayerPrefs::Close();  // an SQLite connection must not cross fork()
    // The child reports each committed frame number through this pipe, which tells the parent how
    // far the file must have got.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        engine::Log::SetConsoleEnabled(false);
        PlayerPrefs::Open(_folder);
        for (int frame = 1; frame < 10'000'000; ++frame) {
            // Ten integer keys and one text make the eleven writes of a frame. The letter follows
            // from the number as well: frame 1 gives 'b', frame 26 gives 'a'.
            for (int k = 0; k < 10; ++k) PlayerPrefs::SetInt("k" + std::to_string(k), frame);
            PlayerPrefs::SetString("text", std::string(3000, static_cast<char>('a' + frame % 26)));
            PlayerPrefs::CommitFrame();
            // Reported after the commit, so a number in the pipe means that frame is in the file.
            // _exit leaves the child without running the test program's exit handlers.
            if (write(pipeFds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
        }
        _exit(0);
    }
    // While the parent held this end open, read would never see the end of the pipe after the
    // child's death.
    close(pipeFds[1]);
    int lastReported = 0;
    int frame = 0;
    while (lastReported < 400 && read(pipeFds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped nothing more is written, so the loop that follows empties the pipe
    // and ends with the last report.
    waitpid(child, &status, 0);
    while (read(pipeFds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
    close(pipeFds[0]);
    // Makes sure the child died from the signal and did not leave its loop by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(lastReported, 400);

    PlayerPrefs::Open(_folder);
    ASSERT_TRUE(PlayerPrefs::IsPersistent());
    // One key serves as the reference for the frame. If the last report was 412 and the child was
    // killed just after its next commit, this is 413, and the other ten keys must match it.
    int stored = PlayerPrefs::GetInt("k0");
    // The kill may land between a commit and its report.
    EXPECT_TRUE(stored == lastReported || stored == lastReported + 1) << stored << " vs " << lastReported;
    for (int k = 1; k < 10; ++k) EXPECT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k)), stored) << k;
    EXPECT_EQ(PlayerPrefs::GetString("text"), std::string(3000, static_cast<char>('a' + stored % 26)));
}

// One way to make an unusable store. name becomes the suffix of the test's name, and make writes
// the file before the store is opened.
struct CorruptCase {
    const char* name;
    void (*make)(const fs::path& file);
};

void GarbageBytes(const fs::path& file) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(random()));
}

void ShortText(const fs::path& file) {
    // 14 bytes, less than the 100-byte header of an SQLite database.
    std::ofstream(file, std::ios::binary) << "not a database";
}

void ForeignTable(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A sound SQLite database whose prefs table has other columns, so it is the layout that gives
    // it away and not damaged bytes.
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

// A real store with its middle pages overwritten.
void DamagedPages(const fs::path& file) {
    // Open gets the folder, so file must carry the name the store itself uses in it.
    PlayerPrefs::Open(file.parent_path());
    for (int i = 0; i < 3000; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    PlayerPrefs::Close();
    // Opening for both input and output keeps the contents; output alone would truncate the file.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // The values alone come to 600000 bytes, so the middle lies far behind the header. The file
    // still starts like a good database, and the damage shows only when its pages are read.
    io.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    for (int i = 0; i < 16384; ++i) io.put('\x5a');
}

class PlayerPrefsCorruptTest : public PlayerPrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PlayerPrefsCorruptTest, UnreadableStoreIsKeptAsideAndReplacedByAnEmptyOne) {
    GetParam().make(File());
    std::string original;
    {
        std::ifstream in(File(), std::ios::binary);
        // Copied before Open touches the file, to be compared with the one kept aside.
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Starts after make(), which for DamagedPages opens the store itself, so the messages belong
    // to the Open below.
    LogCapture log;
    PlayerPrefs::Open(_folder);

    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as"));
    // "a" is the row of ForeignTable and "key10" one of DamagedPages. Neither may appear, since
    // the replacement starts empty and is not filled with salvaged rows.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("key10"));
    std::vector<fs::path> aside = KeptAside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);

    PlayerPrefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    // The replacement opens normally the second time, so no further file is set aside.
    EXPECT_EQ(KeptAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsCorruptTest,
                         ::testing::Values(CorruptCase{"GarbageBytes", &GarbageBytes},
                                           CorruptCase{"ShortText", &ShortText},
                                           CorruptCase{"ForeignTable", &ForeignTable},
                                           CorruptCase{"DamagedPages", &DamagedPages}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayerPrefsTest, ARowOfUnknownFormIsIgnoredAndLeftInTheFile) {
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    // Three rows the store cannot take: a second column of 9, a text where 0 calls for an int, and
    // a number above the int maximum of 2147483647.
    RawExec("INSERT INTO prefs VALUES('badType', 9, 1), ('textAsInt', 0, 'seven'), ('huge', 0, 99999999999)");

    LogCapture log;
    PlayerPrefs::Open(_folder);
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    for (const char* key : {"badType", "textAsInt", "huge"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        // Each skipped row is named in a warning, so it can be found in the file.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, key)) << key;
    }
    PlayerPrefs::SetInt("other", 2);
    PlayerPrefs::Save();
    // Saving writes the changed keys and does not rebuild the table from memory, which would erase
    // the rows that were skipped.
    EXPECT_EQ(RawRowCount("textAsInt"), 1);
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PlayerPrefsTest, WithoutOpenTheStoreLivesInMemory) {
    // SetUp closed the store and nothing opened it, so this write has no file to go to.
    PlayerPrefs::SetInt("memory", 3);
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_EQ(PlayerPrefs::GetInt("memory"), 3);
    EXPECT_FALSE(fs::exists(File()));

    PlayerPrefs::Close();
    // Close empties the memory too, so nothing carries over to the next Open.
    EXPECT_FALSE(PlayerPrefs::HasKey("memory"));

    PlayerPrefs::SetInt("beforeOpen", 1);
    LogCapture log;
    PlayerPrefs::Open(_folder);
    // Values set before Open are not merged into the store: they are discarded, and the warning
    // says so.
    EXPECT_FALSE(PlayerPrefs::HasKey("beforeOpen"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped"));
}

TEST_F(PlayerPrefsTest, OpeningAnotherFolderCommitsTheFirst) {
    fs::path second = _folder / "second";
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("first", 1);
    // No commit and no Close come before this, so Open itself has to save "first" to the old
    // folder. It also creates the new folder, which does not exist yet.
    PlayerPrefs::Open(second);
    EXPECT_FALSE(PlayerPrefs::HasKey("first"));
    EXPECT_TRUE(fs::exists(second / "prefs.sqlite"));
    PlayerPrefs::SetInt("second", 2);
    PlayerPrefs::Open(_folder);
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("second"));
}

// File permissions as an ordinary user meets them: root passes every permission check, so a
// test run as root takes an unprivileged effective user for the scope.
class AsUnprivilegedUser {
public:
    // The group changes first, because after seteuid the process no longer has the right to change
    // it. If the second step fails, the group is put back. A process that is not root is left as
    // it is.
    AsUnprivilegedUser() {
        if (geteuid() != 0) return;
        _switched = setegid(65534) == 0 && seteuid(65534) == 0;
        if (!_switched) setegid(0);
    }
    // Reverse order: the user becomes root again first, which is what allows the group to be
    // restored. seteuid(0) is permitted because the saved user ID is still 0.
    ~AsUnprivilegedUser() {
        if (!_switched) return;
        (void)seteuid(0);
        (void)setegid(0);
    }
    // A copy would restore the identity a second time, at the end of its own scope.
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;
    // Asks for the identity in effect and not for _switched, so it also holds for a process that
    // was never root.
    bool Ok() const { return geteuid() != 0; }

private:
    bool _switched = false;
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The permissions to put on a finished store. readable says whether its values can still be loaded
// under them.
struct AccessCase {
    const char* name;
    fs::perms file;
    fs::perms folder;
    bool readable;
};

class PlayerPrefsAccessTest : public PlayerPrefsTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(PlayerPrefsAccessTest, AStoreWeMayNotWriteIsNeverSetAside) {
    const AccessCase& c = GetParam();
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetString("name", "kept");
    PlayerPrefs::Close();
    // Taken after Close, when all writes are in the file; the test ends by comparing against it.
    const std::string original = Bytes(File());
    fs::permissions(File(), c.file);
    fs::permissions(_folder, c.folder);

    LogCapture log;
    {
        // Taken after the permissions are set, because changing them needs the owner or root. The
        // identity returns at the end of this block, before they are changed back.
        AsUnprivilegedUser user;
        if (!user.Ok()) {
            GTEST_SKIP() << "cannot take an unprivileged user";
        }
        PlayerPrefs::Open(_folder);
        if (c.readable) {
            // A store that can be read but not written still counts as persistent, since its
            // values come from the file.
            EXPECT_TRUE(PlayerPrefs::IsPersistent());
            EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
            EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "can only be read"));
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        } else {
            EXPECT_FALSE(PlayerPrefs::IsPersistent());
            EXPECT_FALSE(PlayerPrefs::HasKey("level"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open the store at \"" + File().string() + "\""));
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
        }
        // Drops the messages from opening, so the counts below cover the commits alone.
        log.Clear();
        // Writes live in memory; a read-only store says so once for each frame that wrote.
        for (int frame = 0; frame < 3; ++frame) {
            PlayerPrefs::SetInt("level", 8);
            PlayerPrefs::SetInt("other", frame);
            PlayerPrefs::CommitFrame();
        }
        // Nothing changed since the last commit, so this one adds no message: four commits, three
        // errors. A store that lives in memory reports none.
        PlayerPrefs::CommitFrame();
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
        EXPECT_EQ(log.Count(LogLevel::Error), c.readable ? 3 : 0);
        // Each frame sets two keys, hence the 2 in the message.
        EXPECT_EQ(log.Contains(LogLevel::Error, "is read-only; 2 change(s) are kept in memory only"), c.readable);
        // Closed while the user is still unprivileged, so a last attempt to write meets the same
        // permissions.
        PlayerPrefs::Close();
    }
    fs::permissions(_folder, fs::perms::owner_all);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(KeptAside().empty());
    // Byte for byte the same, so the failed writes left no trace. The level read after reopening
    // is 7 again, because the 8 existed only in memory.
    EXPECT_EQ(Bytes(File()), original);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
}

// mkdtemp makes a folder that only its owner may enter, so it has to be opened up before another
// user can reach the file inside.
constexpr fs::perms kOpenFolder = fs::perms::all;
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadOnlyFile = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The second case also bars new files in the folder, so SQLite cannot create its journal or log
// files beside the store. In the third the file cannot be read at all, and the store falls back to
// memory.
INSTANTIATE_TEST_SUITE_P(Permissions, PlayerPrefsAccessTest,
                         ::testing::Values(AccessCase{"ReadOnlyFile", kReadOnlyFile, kOpenFolder, true},
                                           AccessCase{"ReadOnlyFolder", kReadOnlyFile, kReadOnlyFolder, true},
                                           AccessCase{"NoAccessToTheFile", fs::perms::none, kOpenFolder, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A full disk as SQLite meets it, for its scope: the shared-memory index of a write-ahead log
// cannot be grown ("disk I/O error") and no write finds room.
class FullDisk {
public:
    // Starts from a copy of SQLite's default file layer and replaces its name and xOpen; the other
    // entries stay the real ones. Registering it with 1 makes it the default, so the store uses it
    // without being told. Self() is set before that, because Open depends on it.
    FullDisk() : _real(sqlite3_vfs_find(nullptr)), _vfs(*_real) {
        Self() = this;
        _vfs.zName = "full-disk";
        _vfs.xOpen = &Open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    // Files opened through this layer point into _methods, so their connections must be closed
    // before this runs. The real layer then becomes the default again.
    ~FullDisk() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
        Self() = nullptr;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // xOpen is a plain function pointer and cannot carry an object, so the one active instance is
    // found through this static. Two at a time would overwrite each other.
    static FullDisk*& Self() {
        static FullDisk* self = nullptr;
        return self;
    }
    // The real file with its methods but for those that would need room.
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        FullDisk& disk = *Self();
        // The real layer is passed its own structure and opens the file as usual; what changes
        // afterwards is the table of methods.
        const int code = disk._real->xOpen(disk._real, name, file, flags, outFlags);
        // Without a method table there is nothing to replace, as after a failed open.
        if (code != SQLITE_OK || !file->pMethods) return code;
        // Copying the table keeps reading, locking and closing real. Lambdas without captures
        // convert to the function pointers SQLite expects.
        disk._methods = *file->pMethods;
        disk._methods.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
        disk._methods.xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_FULL; };
        disk._methods.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) { return SQLITE_IOERR_SHMSIZE; };
        file->pMethods = &disk._methods;
        return SQLITE_OK;
    }

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
    sqlite3_io_methods _methods{};
};

TEST_F(PlayerPrefsTest, OnAFullDiskTheStoreIsReadAndChangesStayInMemory) {
    // The store is filled while the disk still has room, so there is something to read later.
    PlayerPrefs::Open(_folder);
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetString("name", "kept");
    PlayerPrefs::Close();
    const std::string original = Bytes(File());

    LogCapture log;
    {
        FullDisk disk;
        PlayerPrefs::Open(_folder);
        EXPECT_TRUE(PlayerPrefs::IsPersistent());
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "can only be read"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // A single change in this frame, hence the 1 in the message below.
        PlayerPrefs::SetInt("level", 8);
        PlayerPrefs::CommitFrame();
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is read-only; 1 change(s) are kept in memory only"));
        // Must come before disk goes out of scope, while the method table its files use still
        // exists.
        PlayerPrefs::Close();
    }
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(Bytes(File()), original);
    Reopen();
    // The 8 was kept in memory only, so the file still gives the old level.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeCreatedLeavesTheStoreInMemory) {
    // A regular file in the middle of the path makes it impossible to create "sub" beneath it,
    // whatever rights the user has.
    std::ofstream(_folder / "file") << "x";
    LogCapture log;
    PlayerPrefs::Open(_folder / "file" / "sub");
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory only"));
    PlayerPrefs::SetInt("still", 1);
    // The store still takes and returns values after the failed Open, so callers need no special
    // case.
    EXPECT_EQ(PlayerPrefs::GetInt("still"), 1);
}

}  // namespace
