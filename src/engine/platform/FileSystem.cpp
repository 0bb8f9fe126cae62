/*
 * Reads, writes and deletes whole files, mostly under one data folder. The functions taking a
 * relative path pass it through Resolve, which refuses unsuitable paths and joins the rest to the
 * data folder, and then hand over to their "At" counterparts. Reads end in ReadFile and writes in
 * WriteAtomic, whatever the content type. The folder setting is the main shared state and is
 * guarded by its own mutex, which is released before any file is read or written.
 */
#include "engine/platform/FileSystem.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct DataFolder {
    // Guards both paths below; callers get copies, so no reference outlives the lock.
    std::mutex mutex;
    fs::path path;     // empty: the default, resolved at every use
    // Lets repeated calls skip create_directories while the path stays the same.
    fs::path created;  // the folder last made sure of
};

DataFolder& Folder() {
    static DataFolder folder;
    return folder;
}

// Tries XDG_DATA_HOME, HOME, the user's passwd entry and the temporary folder, in that order.
// Empty variables count as unset.
fs::path DefaultDataPath() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "crowdbattle";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && *home ? home : "";
    if (homeDir.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) homeDir = entry->pw_dir;
    }
    if (homeDir.empty()) {
        std::error_code ec;
        fs::path temp = fs::temp_directory_path(ec);
        Log::Warning("FileSystem: no home folder; keeping persistent data in the temporary folder");
        return (ec ? fs::path("/tmp") : temp) / "crowdbattle";
    }
    return fs::path(homeDir) / ".local" / "share" / "crowdbattle";
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

void LogFailure(std::string_view action, const fs::path& path, int error) {
    Log::Error("FileSystem: cannot " + std::string(action) + " \"" + path.string() + "\": " + ErrnoText(error));
}

void LogNotRegular(const fs::path& path) {
    Log::Error("FileSystem: cannot read \"" + path.string() + "\": not a regular file");
}

// Buffer is std::string or a byte vector, as both offer resize and data. An empty file gives an
// empty buffer, while nullopt means absent or unreadable.
template <class Buffer>
std::optional<Buffer> ReadFile(const fs::path& path) {
    // Opening a FIFO waits for a writer, perhaps for ever, and opening a device may act on it:
    // anything but a regular file is refused before it is opened, and the open does not block
    // should the path be swapped for one in between (the descriptor is checked again below).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOENT and ENOTDIR mean the file is absent, which is an ordinary answer and not logged.
        if (errno != ENOENT && errno != ENOTDIR) LogFailure("open", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        LogNotRegular(path);
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) LogFailure("open", path, errno);
        return std::nullopt;
    }
    if (::fstat(fd, &info) != 0) {
        // Saved first because close may overwrite errno.
        int error = errno;
        ::close(fd);
        LogFailure("read", path, error);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        LogNotRegular(path);
        return std::nullopt;
    }
    Buffer buffer;
    // The size is only a first guess; the loop reads until read returns 0. A 10-byte file fills
    // the buffer, which grows to 4106 bytes, gets 0 from the next read and is cut back to 10.
    buffer.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (true) {
        // Also keeps the requested length above zero: a read of 0 bytes returns 0 and would pass
        // for the end of the file.
        if (done == buffer.size()) buffer.resize(buffer.size() + 4096);  // the file may have grown
        ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0) {
            // A signal interrupted the call before any data came, so it is simply repeated.
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            LogFailure("read", path, error);
            return std::nullopt;
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    buffer.resize(done);
    return buffer;
}

// One write may take only part of the data, so the loop moves on by what was accepted. On false,
// errno still holds the cause for the caller.
bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool WriteAtomic(const fs::path& target, const std::uint8_t* data, size_t size) {
    if (!target.has_filename()) {
        Log::Error("FileSystem: cannot write \"" + target.string() + "\": not a file path");
        return false;
    }
    fs::path folder = target.parent_path();
    // A bare file name has no parent path; "." lets the temporary and the folder sync use the
    // current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);  // a failure shows when the temporary is created

    // The process id separates processes and the counter separates calls within one, so concurrent
    // writers don't share a temporary. For "save.json" the first name is ".save.json.tmp-<pid>-0".
    // It lies in the target's folder because rename cannot cross file systems.
    static std::atomic<unsigned> counter{0};
    // Appended, not `"." + string`: GCC 12 reports a false -Wrestrict inside that operator+ at -O2.
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    fs::path temp = folder / name;
    // O_EXCL makes the open fail if the name already exists, so no other file is overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        LogFailure("create a temporary file for", target, errno);
        return false;
    }
    // Shared clean-up once the temporary exists. The error is passed by value, so errno is read
    // before close and unlink can change it.
    auto fail = [&](std::string_view action, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogFailure(action, target, error);
        return false;
    };
    if (!WriteAll(fd, data, size)) return fail("write", errno);
    // Must precede the rename; otherwise a crash could leave the target's name on data that never
    // reached the disk.
    if (::fsync(fd) != 0) return fail("sync", errno);
    int closed = ::close(fd);
    // Tells fail not to close the descriptor again, since its number may already belong to a file
    // opened by another thread.
    fd = -1;
    if (closed != 0) return fail("write", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("replace", errno);

    // Makes the rename itself durable; the new file is already in place if this fails.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0)
        Log::Warning("FileSystem: cannot sync the folder of \"" + target.string() + "\": " + ErrnoText(errno));
    if (dirFd >= 0) ::close(dirFd);
    // Reached even when the folder sync failed: that costs a warning, not the result.
    return true;
}

std::optional<fs::path> Refuse(std::string_view relativePath, std::string_view reason) {
    Log::Error("FileSystem: refused path \"" + std::string(relativePath) + "\": " + std::string(reason));
    return std::nullopt;
}

}  // namespace

void FileSystem::SetPersistentDataPath(const fs::path& path) {
    DataFolder& folder = Folder();
    std::lock_guard lock(folder.mutex);
    folder.path = path;
    // Forgets the earlier check, so the next GetPersistentDataPath makes sure of the folder again.
    folder.created.clear();
}

fs::path FileSystem::GetPersistentDataPath() {
    DataFolder& folder = Folder();
    std::lock_guard lock(folder.mutex);
    fs::path path = folder.path.empty() ? DefaultDataPath() : folder.path;
    // After a failure created stays as it was, so each later call tries, and logs, again.
    if (folder.created != path) {
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec)
            Log::Error("FileSystem: cannot create the data folder \"" + path.string() + "\": " + ec.message());
        else
            folder.created = path;
    }
    return path;
}

std::optional<fs::path> FileSystem::Resolve(std::string_view relativePath) {
    if (relativePath.empty()) return Refuse(relativePath, "empty path");
    // The system calls take C strings, which end at the first NUL, so the rest of the name would
    // be silently dropped.
    if (relativePath.find('\0') != std::string_view::npos) return Refuse(relativePath, "contains a NUL character");
    fs::path path{std::string(relativePath)};
    if (path.has_root_path()) return Refuse(relativePath, "absolute paths are not allowed");
    // Checked before normalizing, which would fold "a/../b" into "b" and hide the "..".
    for (const fs::path& part : path)
        if (part == "..") return Refuse(relativePath, "\"..\" is not allowed");
    fs::path normal = path.lexically_normal();
    // "a/./b" becomes "a/b" and passes. "saves/" keeps its trailing slash, has no file name and is
    // refused, as is ".".
    if (normal.empty() || normal == "." || !normal.has_filename()) return Refuse(relativePath, "does not name a file");
    return GetPersistentDataPath() / normal;
}

bool FileSystem::Exists(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    return path && ExistsAt(*path);
}

std::optional<std::string> FileSystem::ReadAllText(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    return path ? ReadAllTextAt(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadAllBytes(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    return path ? ReadAllBytesAt(*path) : std::nullopt;
}

bool FileSystem::WriteAllTextAtomic(std::string_view relativePath, std::string_view text) {
    auto path = Resolve(relativePath);
    return path && WriteAllTextAtomicAt(*path, text);
}

bool FileSystem::WriteAllBytesAtomic(std::string_view relativePath, std::span<const std::uint8_t> bytes) {
    auto path = Resolve(relativePath);
    return path && WriteAllBytesAtomicAt(*path, bytes);
}

bool FileSystem::Delete(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    return path && DeleteAt(*path);
}

bool FileSystem::ExistsAt(const fs::path& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as existing. Any stat error
    // gives false without a log line.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> FileSystem::ReadAllTextAt(const fs::path& path) {
    return ReadFile<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadAllBytesAt(const fs::path& path) {
    return ReadFile<std::vector<std::uint8_t>>(path);
}

bool FileSystem::WriteAllTextAtomicAt(const fs::path& path, std::string_view text) {
    // The text's bytes are written as they are, with no newline or encoding conversion.
    return WriteAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool FileSystem::WriteAllBytesAtomicAt(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, bytes.data(), bytes.size());
}

bool FileSystem::DeleteAt(const fs::path& path) {
    struct stat info {};
    // lstat looks at a link itself, so a link to a folder is not taken for a folder, and unlink
    // removes the link and leaves its target alone.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        LogFailure("delete", path, errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        Log::Error("FileSystem: refused to delete \"" + path.string() + "\": it is a folder");
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        LogFailure("delete", path, errno);
        return false;
    }
    return true;
}

}  // namespace engine
