/*
 * Serves typed reads and writes from a map in memory and carries the changes to a StoreFile later.
 * Writes and deletes pass through MarkDirty, which notes the key and when the oldest change began
 * to wait; Tick watches that time and calls Flush, and Commit turns the dirty keys into one batch.
 * A batch that fails leaves the dirty keys and the wipe flag set, so the next try sends them again
 * with their current values. With no file, Commit just clears the pending marks.
 */
#include "engine/store/key_value_store.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/store_file.h"

namespace engine {

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::filesystem::path& file) {
    StoreFile::Opened opened = StoreFile::Open(file);
    // Spelled with new because the constructor is private and std::make_unique could not call it.
    // A null opened.file gives a store that lives in memory only.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(
        std::move(opened.file), std::move(opened.values), std::move(opened.unreadable)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}, {}));
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreFile> file, StoreValues values,
                             StoreKeys unreadable)
    : file_(std::move(file)), values_(std::move(values)), unreadable_(std::move(unreadable)) {}

KeyValueStore::~KeyValueStore() {
    if (!HasPendingChanges() || !file_) return;
    // A disk that is full at this moment may have room a moment later (another program's
    // temporary files), and after this there is no next save.
    for (int attempt = 0; attempt < kFinalSaveTries; ++attempt) {
        // Five tries have four pauses of 200 ms between them, so this sleeps 800 ms at most,
        // besides the time the commits take.
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kFinalSavePauseMs));
        }
        if (!Commit()) return;
    }
    log::Error(Named() + ": the last " + std::to_string(dirtyKeys_.size()) +
               " changes were not saved (" + lastError_ + ") and are lost");
}

std::string KeyValueStore::Named() const {
    return "Key-value store \"" + (file_ ? file_->path().string() : std::string()) + "\"";
}

template <typename T>
const T* KeyValueStore::Find(std::string_view key) const {
    // get_if yields null for a value of another type, so a missing key and a mistyped one look
    // alike to the getters. The pointer leads into values_, so the getters copy from it at once.
    auto it = values_.find(key);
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
    // In an empty store with nothing dirty the loop above marks nothing, yet the wipe needs a
    // start time. This must come before wipePending_ is set, as HasPendingChanges is true from
    // then on.
    if (!HasPendingChanges()) pendingSince_ = lastTickTime_;
    values_.clear();
    wipePending_ = true;
}

void KeyValueStore::MarkDirty(std::string_view key) {
    // The write happened after the last tick, so that tick's time is a safe age for it.
    if (!HasPendingChanges()) pendingSince_ = lastTickTime_;
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

std::optional<std::string> KeyValueStore::Commit() {
    if (file_) {
        std::vector<StoreChange> changes;
        changes.reserve(dirtyKeys_.size());
        for (const std::string& key : dirtyKeys_) {
            // A dirty key still in values_ was written; one that is gone was deleted. With a wipe
            // pending the deletes are dropped, because the wipe empties the table first: after
            // DeleteAll and then SetInt("a", 1), the batch holds just the write of "a".
            auto it = values_.find(key);
            if (it != values_.end()) {
                changes.push_back({key, &it->second});
            } else if (!wipePending_) {
                changes.push_back({key, nullptr});
            }
        }
        if (std::optional<std::string> error = file_->Commit(wipePending_, changes)) {
            lastError_ = *error;
            return error;
        }
        // The file now has a readable row or none under these keys, so they no longer bar
        // KeepAside from using the name.
        for (const StoreChange& change : changes) unreadable_.erase(std::string(change.key));
        if (wipePending_) unreadable_.clear();
    }
    dirtyKeys_.clear();
    wipePending_ = false;
    pendingSince_.reset();
    return std::nullopt;
}

void KeyValueStore::Flush() {
    if (!HasPendingChanges()) return;
    if (std::optional<std::string> error = Commit()) {
        // Retry a second from now rather than every frame.
        pendingSince_ = lastTickTime_;
        ReportFailure(*error);
        return;
    }
    if (failures_ > 0) {
        log::Info(Named() + ": saving works again after " + std::to_string(failures_) +
                  " failed tries; nothing was lost");
        failures_ = unreportedFailures_ = 0;
    }
}

// A save that cannot be written (a read-only or full disk) fails every second for as long as the
// game runs; the log hears of it once, then once a minute.
void KeyValueStore::ReportFailure(const std::string& error) {
    const double now = lastTickTime_.value_or(0);
    const std::string pending = std::to_string(dirtyKeys_.size()) + " changes";
    if (failures_++ == 0) {
        log::Error(Named() + ": saving " + pending + " failed (" + error +
                   "); they are kept and retried every second");
        lastFailureReport_ = now;
        return;
    }
    ++unreportedFailures_;
    // With one try a second from 100 on, the log hears of the failure at 100; those at 101 to 159
    // are just counted, and the one at 160 reports 60 more.
    if (now - lastFailureReport_ < kFailureReportSeconds) return;
    log::Error(Named() + ": saving failed " + std::to_string(unreportedFailures_) +
               " more times in the last minute (" + error + "); " + pending +
               " are kept and retried");
    unreportedFailures_ = 0;
    lastFailureReport_ = now;
}

std::string KeyValueStore::KeepAside(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    // A copy, because Set below may insert into values_ and invalidate the iterator.
    const StoreValue value = it->second;
    for (int n = 1; n <= kMaxAsideKeys; ++n) {
        const std::string aside = AsideKey(key, n);
        // The file holds a row here that could not be read, and writing this name would replace
        // it.
        if (unreadable_.contains(aside)) continue;
        auto taken = values_.find(aside);
        // An equal copy from an earlier call is reused, so repeated calls do not use up the names.
        if (taken != values_.end() && taken->second != value) continue;
        if (taken == values_.end()) Set(aside, value);
        log::Warning("Stored value \"" + std::string(key) + "\" cannot be used; it is kept as \"" +
                     aside + "\"");
        return aside;
    }
    log::Error("Stored value \"" + std::string(key) +
               "\" cannot be used, and every name to keep it aside is taken");
    return {};
}

void KeyValueStore::Tick(double realTimeSeconds) {
    lastTickTime_ = realTimeSeconds;
    if (!HasPendingChanges()) return;
    if (!pendingSince_) {
        pendingSince_ = realTimeSeconds;  // written before the first tick
        return;
    }
    // A write made after the tick at 10.0 is flushed by the first tick at 11.0 or later.
    if (realTimeSeconds - *pendingSince_ >= kFlushDelaySeconds) Flush();
}

}  // namespace engine
