#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: int, float and text values under text keys.
//
// Reads see the latest write at once. Writes are collected and committed together, in one
// transaction, by CommitFrame (end of every frame) or at once by Save (pause and quit), so a
// crash loses at most the writes of the current frame and never leaves a frame half stored.
// Each value keeps its type: reading it with another type's getter gives that getter's default.
//
// Backed by "prefs.sqlite" in the folder given to Open. A store that cannot be read as one is
// kept aside (renamed "prefs.sqlite.corrupt-<UTC time>", never deleted), logged, and replaced
// by an empty store. A store we may read but not write (a read-only file or folder, a full disk)
// is opened read-only: its values are used, and each frame's writes stay in memory with one
// error line. A store we may not open at all is left untouched and the game runs on memory
// (logged).
//
// Before Open and after Close the store lives in memory only and starts empty, so code that
// uses preferences can be tested without a file; Close also serves as the reset for tests.
// Main thread use is expected; calls are nonetheless serialised by a lock.
class PlayerPrefs {
public:
    // Loads the store in folder (created when missing). An open store is committed and closed
    // first; values written while no store was open are dropped. On failure (logged) the store
    // stays in memory only.
    static void Open(const std::filesystem::path& folder);
    // Commits, closes and forgets every value (back to the empty in-memory store).
    static void Close();
    // True while a file backs the store (also a read-only one).
    static bool IsPersistent();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits the writes made so far, at once.
    static void Save();
    // Called by the frame loop once at the end of every frame; cheap when nothing was written.
    static void CommitFrame();
};

}  // namespace engine
