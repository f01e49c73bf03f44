#pragma once
// The game's persistent key-value store. Values live in memory; a write marks its key dirty and
// Flush commits every dirty key (and delete) to one SQLite file in a single transaction. The engine
// flushes at most a second after a write (Tick), and on pause and quit, so a crash loses at most
// the last second of writes and never damages the file.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/store/store_value.h"

namespace engine {

class StoreFile;

class KeyValueStore {
public:
    // Never fails: an unreadable file is moved aside (logged) and an empty store started; when no
    // file can be used at all, the store keeps its values in memory only (logged).
    static std::unique_ptr<KeyValueStore> OpenFile(const std::filesystem::path& file);
    // No file behind it: for tests and tools.
    static std::unique_ptr<KeyValueStore> InMemory();

    // The final save: whatever is still pending is tried a few times over about a second, and if
    // it still cannot be written the log says plainly that those changes were not saved.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key holding another type reads as the default; nothing is converted.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    // For code and tools only; never bound to a player's control.
    void DeleteAll();

    // Commits every pending change in one transaction. A failed commit keeps its changes pending,
    // to be retried by the next flush; the first failure is logged, later ones at most once a
    // minute with their count, and the save that works again says so.
    void Flush();
    // Called every frame with the real (unscaled, never decreasing) time since start: flushes once
    // the oldest pending change is a second old.
    void Tick(double realTimeSeconds);

    // Copies the key's value under the first free "key.unreadable" name (AsideKey), for a value
    // the game cannot use and is about to write over; logged. Returns that name, or "" when there
    // is no such key.
    std::string KeepAside(std::string_view key);

    // Keys written or deleted since the last successful commit.
    size_t DirtyCount() const { return dirtyKeys_.size(); }

    static constexpr double kFlushDelaySeconds = 1.0;
    static constexpr double kFailureReportSeconds = 60.0;
    static constexpr int kFinalSaveTries = 5;
    static constexpr int kFinalSavePauseMs = 200;

private:
    KeyValueStore(std::unique_ptr<StoreFile> file, StoreValues values, StoreKeys unreadable);

    template <typename T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, StoreValue value);
    void MarkDirty(std::string_view key);
    bool HasPendingChanges() const { return !dirtyKeys_.empty() || wipePending_; }
    // The pending changes written, or the reason they could not be.
    std::optional<std::string> Commit();
    void ReportFailure(const std::string& error);
    std::string Named() const;

    std::unique_ptr<StoreFile> file_;  // null: memory only
    StoreValues values_;
    std::unordered_set<std::string, StoreKeyHash, std::equal_to<>> dirtyKeys_;
    bool wipePending_ = false;  // DeleteAll also clears rows this version could not read
    std::optional<double> lastTickTime_;
    std::optional<double> pendingSince_;  // real time of the oldest pending change, once known
    StoreKeys unreadable_;                // in the file under values this version cannot read

    // Saves that failed since saving last worked; those since the last report.
    int failures_ = 0;
    int unreportedFailures_ = 0;
    double lastFailureReport_ = 0;
    std::string lastError_;
};

}  // namespace engine
