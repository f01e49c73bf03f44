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

    // Commits whatever is still pending.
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

    // Commits every pending change in one transaction. A failed commit is logged and its changes
    // stay pending, to be retried by the next flush.
    void Flush();
    // Called every frame with the real (unscaled, never decreasing) time since start: flushes once
    // the oldest pending change is a second old.
    void Tick(double realTimeSeconds);

    // Keys written or deleted since the last successful commit.
    size_t DirtyCount() const { return dirtyKeys_.size(); }

    static constexpr double kFlushDelaySeconds = 1.0;

private:
    KeyValueStore(std::unique_ptr<StoreFile> file, StoreValues values);

    template <typename T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, StoreValue value);
    void MarkDirty(std::string_view key);
    bool HasPendingChanges() const { return !dirtyKeys_.empty() || wipePending_; }

    std::unique_ptr<StoreFile> file_;  // null: memory only
    StoreValues values_;
    std::unordered_set<std::string, StoreKeyHash, std::equal_to<>> dirtyKeys_;
    bool wipePending_ = false;  // DeleteAll also clears rows this version could not read
    std::optional<double> lastTickTime_;
    std::optional<double> pendingSince_;  // real time of the oldest pending change, once known
};

}  // namespace engine
