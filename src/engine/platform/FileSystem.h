#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files under the persistent data folder.
//
// The plain functions take a path relative to that folder; a path that is empty, absolute,
// names the folder itself or climbs out of it ("..") is refused with an error line and the
// call has no effect. The "At" variants take any path and are for engine-internal use.
//
// Writes are atomic: the bytes go to a temporary file beside the target, are flushed and
// synced, and the temporary is renamed over the target. On failure the old file is left
// whole, the temporary is removed and false is returned. Missing parent folders are created.
//
// Safe from any thread; concurrent writes to the same file end with one of them whole.
class FileSystem {
public:
    // Set by the engine at start-up. An empty path restores the default:
    // $XDG_DATA_HOME/crowdbattle, else ~/.local/share/crowdbattle.
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // Created on demand (a failure to create it is logged; the path is returned anyway).
    static std::filesystem::path GetPersistentDataPath();

    // The absolute path of a data-folder file, or none (logged) when the path is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);

    // True for an existing regular file (not a folder).
    static bool Exists(std::string_view relativePath);
    // None when the file is absent (silently) or cannot be read (logged).
    static std::optional<std::string> ReadAllText(std::string_view relativePath);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relativePath);
    static bool WriteAllTextAtomic(std::string_view relativePath, std::string_view text);
    static bool WriteAllBytesAtomic(std::string_view relativePath, std::span<const std::uint8_t> bytes);
    // True when the file is gone afterwards (also when it never existed). Folders are not deleted.
    static bool Delete(std::string_view relativePath);

    static bool ExistsAt(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllTextAt(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytesAt(const std::filesystem::path& path);
    static bool WriteAllTextAtomicAt(const std::filesystem::path& path, std::string_view text);
    static bool WriteAllBytesAtomicAt(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool DeleteAt(const std::filesystem::path& path);
};

}  // namespace engine
