/*
 * Serves reads from values_ and gathers writes until Flush commits them. A change marks its key
 * dirty or sets wipePending_, and the time of the oldest one is what Tick watches. Flush builds
 * the changes from values_ as it stands then, so several writes to one key cost one row and a
 * missing value means a delete. Without a file, Flush just forgets the pending marks.
 */
#include "engine/store/key_value_store.h"

#include <utility>
#include <vector>

#include "engine/store/store_file.h"

namespace engine {

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::filesystem::path& file) {
    StoreFile::Opened opened = StoreFile::Open(file);
    // make_unique cannot reach the private constructor. A null opened.file gives a memory-only
    // store.
    return std::unique_ptr<KeyValueStore>(
        new KeyValueStore(std::move(opened.file), std::move(opened.values)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}));
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreFile> file, StoreValues values)
    : file_(std::move(file)), values_(std::move(values)) {}

KeyValueStore::~KeyValueStore() {
    // Runs while file_ and values_ still exist; the members are destroyed after this body.
    Flush();
}

template <typename T>
const T* KeyValueStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    // get_if is null for a value of another type, so the getters fall back to the default even
    // though HasKey is true.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::move(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, std::int32_t{value});
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::Set(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // Marked even if the new value equals the old.
    MarkDirty(key);
}

// Marked even when the key is not in memory: the file may hold a row under it that this version
// could not read, and a delete must remove that too.
void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    MarkDirty(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& entry : values_) MarkDirty(entry.first);
    // With no keys in memory the loop marked nothing, yet the wipe itself is a pending change and
    // needs a start time.
    if (!HasPendingChanges()) pendingSince_ = lastTickTime_;
    values_.clear();
    wipePending_ = true;
}

void KeyValueStore::MarkDirty(std::string_view key) {
    // The write happened after the last tick, so that tick's time is a safe age for it.
    if (!HasPendingChanges()) pendingSince_ = lastTickTime_;
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

void KeyValueStore::Flush() {
    if (!HasPendingChanges()) return;
    if (file_) {
        std::vector<StoreChange> changes;
        changes.reserve(dirtyKeys_.size());
        for (const std::string& key : dirtyKeys_) {
            auto it = values_.find(key);
            if (it != values_.end()) {
                // Points into values_, which must not change until Commit returns.
                changes.push_back({key, &it->second});
            } else if (!wipePending_) {
                // Missing from values_ means deleted; under a wipe the row is going anyway.
                changes.push_back({key, nullptr});
            }
        }
        if (!file_->Commit(wipePending_, changes)) {
            // Retry a second from now rather than every frame.
            pendingSince_ = lastTickTime_;
            return;
        }
    }
    // Reached only after a successful commit or with no file.
    dirtyKeys_.clear();
    wipePending_ = false;
    pendingSince_.reset();
}

void KeyValueStore::Tick(double realTimeSeconds) {
    lastTickTime_ = realTimeSeconds;
    if (!HasPendingChanges()) return;
    if (!pendingSince_) {
        pendingSince_ = realTimeSeconds;  // written before the first tick
        return;
    }
    // A write after the tick at 10.0 counts from 10.0: the tick at 10.5 waits, the one at 11.0
    // flushes.
    if (realTimeSeconds - *pendingSince_ >= kFlushDelaySeconds) Flush();
}

}  // namespace engine
