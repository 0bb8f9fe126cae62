/*
 * Checks file access under the persistent data folder on a real temporary directory, and the
 * registry of named texts. The fixture points FileSystem at a folder inside a unique root, which
 * leaves room for files that lie outside the data folder. Relative paths are resolved in the data
 * folder and refused when their form is not allowed, while the calls ending in At take a full
 * path. Several tests list the folders afterwards, so a leftover temporary would show up as an
 * extra name. The data path, environment variables and resource limits belong to the whole process
 * and are put back after use.
 */
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextResources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::FileSystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "fs-test-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, which then
        // holds the name of the created folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        // Only named here, not created; the first test depends on that.
        _data = _root / "data";
        FileSystem::SetPersistentDataPath(_data);
    }
    void TearDown() override {
        // An empty path drops the override and brings back the default folder.
        FileSystem::SetPersistentDataPath({});
        // Deleting the contents of the root needs write and search permission on it.
        fs::permissions(_root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(_root);
    }

    // Reads from disk without FileSystem, so the result does not depend on the code being tested.
    // A file that cannot be opened gives an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, and the callers compare with a list in sorted
        // order.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path _root;
    fs::path _data;
};

TEST_F(FileSystemTest, TheDataFolderIsCreatedOnDemand) {
    EXPECT_FALSE(fs::exists(_data));
    // Asking for the path is what creates the folder.
    EXPECT_EQ(FileSystem::GetPersistentDataPath(), _data);
    EXPECT_TRUE(fs::is_directory(_data));
}

TEST_F(FileSystemTest, TheDefaultFolderFollowsXdgAndIgnoresARelativeValue) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies are needed because setenv may invalidate the pointers from getenv; an empty optional
    // records that the variable was unset.
    std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    // The fixture's override would otherwise hide the default folder.
    FileSystem::SetPersistentDataPath({});

    setenv("XDG_DATA_HOME", (_root / "xdg").c_str(), 1);
    EXPECT_EQ(FileSystem::GetPersistentDataPath(), _root / "xdg" / "crowdbattle");
    // A relative value is skipped, and the path falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    setenv("HOME", (_root / "home").c_str(), 1);
    EXPECT_EQ(FileSystem::GetPersistentDataPath(), _root / "home" / ".local" / "share" / "crowdbattle");
    EXPECT_TRUE(fs::is_directory(_root / "home" / ".local" / "share" / "crowdbattle"));

    if (savedXdg)
        setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (savedHome)
        setenv("HOME", savedHome->c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(FileSystemTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    // The explicit length keeps the text after the embedded NUL, where construction from a plain
    // literal would stop.
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", "first"));
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", "second, longer"));
    // The write creates the missing folders sub and sub/dir itself.
    ASSERT_TRUE(FileSystem::WriteAllBytesAtomic(
        "sub/dir/blob.bin", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    // A leading ./ is accepted, and an empty file later reads as empty text, not as none.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("./empty.txt", ""));

    EXPECT_EQ(FileSystem::ReadAllText("config.json"), "second, longer");
    auto blob = FileSystem::ReadAllBytes("sub/dir/blob.bin");
    ASSERT_TRUE(blob);
    EXPECT_EQ(std::string(blob->begin(), blob->end()), bytes);
    EXPECT_EQ(FileSystem::ReadAllText("empty.txt"), "");
    EXPECT_TRUE(FileSystem::Exists("config.json"));
    EXPECT_FALSE(FileSystem::Exists("sub"));  // a folder is not a file
    EXPECT_EQ(Names(_data), (std::vector<std::string>{"config.json", "empty.txt", "sub"}));
    EXPECT_EQ(Names(_data / "sub" / "dir"), std::vector<std::string>{"blob.bin"});

    EXPECT_EQ(FileSystem::ReadAllTextAt(_data / "config.json"), "second, longer");
    EXPECT_TRUE(FileSystem::WriteAllTextAtomicAt(_root / "outside.txt", "engine"));
    EXPECT_EQ(Read(_root / "outside.txt"), "engine");
}

TEST_F(FileSystemTest, MissingFilesReadAsNoneWithoutComplaint) {
    LogCapture log;
    EXPECT_EQ(FileSystem::ReadAllText("absent.json"), std::nullopt);
    EXPECT_EQ(FileSystem::ReadAllBytes("absent/deeper.bin"), std::nullopt);
    EXPECT_FALSE(FileSystem::Exists("absent.json"));
    // Deleting a file that does not exist counts as success.
    EXPECT_TRUE(FileSystem::Delete("absent.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FileSystemTest, AFifoIsRefusedWithoutBeingOpened) {
    const fs::path fifo = _root / "map.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer's open returns once a reader has opened the FIFO: it tells whether the read did.
    std::atomic<bool> released{false};
    std::atomic<bool> openedByTheRead{false};
    std::thread writer([&] {
        // Blocks until a reader opens the FIFO. If the read under test never does so, the reader
        // is the test's own open below, by which time released is true.
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        openedByTheRead = !released.load();
        if (fd >= 0) ::close(fd);
    });
    LogCapture log;
    EXPECT_EQ(FileSystem::ReadAllTextAt(fifo), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
    // Has to come before the open below, or the writer could wake up and blame the read.
    released = true;
    // O_NONBLOCK returns at once even with no writer present. The descriptor stays open until
    // after the join, so a writer thread that starts late still finds a reader and the join cannot
    // hang.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (reader >= 0) ::close(reader);
    EXPECT_FALSE(openedByTheRead);
}

TEST_F(FileSystemTest, DeleteRemovesFilesButNotFolders) {
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("a/b.txt", "x"));
    EXPECT_TRUE(FileSystem::Delete("a/b.txt"));
    EXPECT_FALSE(fs::exists(_data / "a" / "b.txt"));
    LogCapture log;
    EXPECT_FALSE(FileSystem::Delete("a"));
    EXPECT_TRUE(fs::is_directory(_data / "a"));
    EXPECT_FALSE(FileSystem::ReadAllText("a"));
    // One error from the refused delete and one from reading a folder as a file.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(FileSystemTest, PathsThatLeaveTheDataFolderAreRefused) {
    std::ofstream(_root / "secret.txt") << "keep";
    const std::string withNul("a\0b", 3);
    // Besides paths that climb out, this refuses a/../b.txt, which would stay inside, as well as
    // the folder itself, a trailing slash and an embedded NUL.
    for (std::string_view path :
         {std::string_view(""), std::string_view("/etc/passwd"), std::string_view("../secret.txt"),
          std::string_view("a/../../secret.txt"), std::string_view("a/../b.txt"), std::string_view(".."),
          std::string_view("."), std::string_view("a/"), std::string_view(withNul)}) {
        SCOPED_TRACE(std::string(path));
        LogCapture log;
        EXPECT_FALSE(FileSystem::WriteAllTextAtomic(path, "overwritten"));
        EXPECT_FALSE(FileSystem::ReadAllText(path));
        EXPECT_FALSE(FileSystem::Exists(path));
        EXPECT_FALSE(FileSystem::Delete(path));
        EXPECT_FALSE(FileSystem::Resolve(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused path"));
    }
    EXPECT_EQ(Read(_root / "secret.txt"), "keep");
    // The data folder is missing from the list too: a refused path does not even create it.
    EXPECT_EQ(Names(_root), std::vector<std::string>{"secret.txt"});
}

// Writes bigger than the file-size limit fail with EFBIG; this works even for root, which
// ignores folder permissions.
TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", "old content"));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Crossing the limit also raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write returns an error instead.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    bool written = FileSystem::WriteAllTextAtomic("config.json", std::string(64 * 1024, 'n'));
    // Limit and handler are restored before the checks, so reading and reporting run under normal
    // conditions.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "config.json"));
    EXPECT_EQ(FileSystem::ReadAllText("config.json"), "old content");
    EXPECT_EQ(Names(_data), std::vector<std::string>{"config.json"});
}

TEST_F(FileSystemTest, AWriteWhoseTemporaryCannotBeCreatedFails) {
    // A plain file in the place of the parent folder stops even root from creating anything below
    // it.
    std::ofstream(_root / "blocker") << "a file where a folder should be";
    EXPECT_FALSE(FileSystem::WriteAllTextAtomicAt(_root / "blocker" / "config.json", "new"));
    EXPECT_EQ(Read(_root / "blocker"), "a file where a folder should be");
}

TEST_F(FileSystemTest, AWriteIntoAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", "old content"));
    // A folder without write permission takes no new entries, yet config.json itself stays
    // writable, so an overwrite in place would succeed and be caught below.
    fs::permissions(_data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(FileSystem::WriteAllTextAtomic("config.json", "new"));
    // TearDown needs this permission back to delete the file inside.
    fs::permissions(_data, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(FileSystem::ReadAllText("config.json"), "old content");
    EXPECT_EQ(Names(_data), std::vector<std::string>{"config.json"});
}

TEST(TextResourcesTest, RegisteredTextsLoadByName) {
    engine::TextResources::Clear();
    EXPECT_EQ(engine::TextResources::Load("config"), std::nullopt);
    engine::TextResources::Register("config", "{\"a\":\"b\"}");
    // Registering a name again replaces its text.
    engine::TextResources::Register("config", "{}");
    engine::TextResources::Register("empty", "");
    EXPECT_EQ(engine::TextResources::Load("config"), "{}");
    EXPECT_EQ(engine::TextResources::Load("empty"), "");
    engine::TextResources::Unregister("config");
    EXPECT_EQ(engine::TextResources::Load("config"), std::nullopt);
    engine::TextResources::Clear();
    EXPECT_EQ(engine::TextResources::Load("empty"), std::nullopt);
}

}  // namespace
