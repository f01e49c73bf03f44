#pragma once
// The SQLite file behind the key-value store: opening and checking it, reading every value, and
// committing batches of changes. The store's memory side never sees SQLite.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/store_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct StoreChange {
    std::string_view key;
    const StoreValue* value;  // null: the key is deleted
};

class StoreFile {
public:
    struct Opened {
        std::unique_ptr<StoreFile> file;  // null when no file could be used; the reason is logged
        StoreValues values;
        // Keys the file holds under values this version cannot read (reported, and each kept
        // aside under an AsideKey in the file).
        StoreKeys unreadable;
    };

    // Opens or creates the file (and its folders) and reads every value. A file whose content is
    // not a store of ours (not a database, damaged, another program's tables) is moved aside under
    // a name with the time, and a fresh file is started in its place. A file that cannot be used
    // for any other reason (locked by another process, no permission) is left untouched. An empty
    // (zero-byte) file is used as a fresh store, and said so.
    static Opened Open(const std::filesystem::path& path);

    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Writes the changes in one transaction, first deleting every row when wipeFirst. On failure
    // nothing is written and the reason is returned.
    std::optional<std::string> Commit(bool wipeFirst, std::span<const StoreChange> changes);

    const std::filesystem::path& path() const { return path_; }

    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    struct Statements {
        Statement begin, commit, upsert, erase, wipe;
    };

private:
    StoreFile(std::filesystem::path path, Database db, Statements statements);

    std::filesystem::path path_;
    Database db_;  // declared before the statements: they are finalized first
    Statements statements_;
};

}  // namespace engine
