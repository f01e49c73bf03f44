/*
 * Keeps the store's values in a single SQLite table, each row holding a key, a type code and a
 * value. Opening runs in a fixed order: check the file, check or create the table, load the rows
 * into memory, choose the journal mode, then prepare the statements that Commit reuses. A file
 * with bad content is moved aside and opening is tried once more; other failures give back an
 * Opened without a file, and the caller goes on in memory. Rows that cannot be decoded stay in the
 * table and get a copy under an aside name. Commit writes a whole batch in one transaction or none
 * of it.
 */
#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/stored_date.h"

namespace engine {
namespace {

// Codes of the type column; they are part of the file format.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

// Long enough to ride out another process's short write, short enough not to stall a frame badly.
constexpr int kBusyTimeoutMs = 250;

// FailureOf picks the kind from SQLite's result code; the content checks below set BadContent
// themselves. StoreFile::Open decides by it whether the file may be moved.
enum class FailureKind {
    BadContent,  // not a store of ours: it is moved aside and a fresh file started
    Unusable,    // locked, no permission, no space: the file is left as it is
};

struct Failure {
    FailureKind kind;
    std::string reason;
};

using Check = std::optional<Failure>;  // empty: passed

std::string Quoted(const std::filesystem::path& path) {
    // Built step by step: GCC 12 warns falsely on "\"" + std::string.
    std::string quoted(1, '"');
    quoted += path.string();
    quoted += '"';
    return quoted;
}

Failure FailureOf(sqlite3* db, int rc) {
    // Extended result codes keep the primary code in their low eight bits: SQLITE_CORRUPT_VTAB is
    // 267, and 267 & 0xff is 11, SQLITE_CORRUPT. Without the mask such a file would count as
    // Unusable and never be moved aside.
    const int primary = rc & 0xff;
    const bool badContent =
        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
    // The message is copied here because the next call on the connection may replace it. db is
    // null when SQLite could not even allocate a connection, and then the code alone supplies the
    // text.
    return {badContent ? FailureKind::BadContent : FailureKind::Unusable,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

Check Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc);
    return std::nullopt;
}

Check Prepare(sqlite3* db, const char* sql, StoreFile::Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Done before the result is looked at, so out never keeps an earlier statement; on an error
    // raw is null and out ends up empty.
    out.reset(raw);
    if (rc != SQLITE_OK) return FailureOf(db, rc);
    return std::nullopt;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size, since sqlite3_column_bytes then counts the bytes of
    // that same UTF-8 text. Taking the length from there, not from a terminator, keeps zero bytes
    // inside a value. A NULL column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

Check CheckIntegrity(sqlite3* db) {
    StoreFile::Statement check;
    // The argument stops the check at the first problem, so one row is enough: either "ok" or a
    // description of the damage. A file that is no database at all fails in Prepare or in the step
    // instead, and FailureOf sorts that out.
    if (Check failed = Prepare(db, "PRAGMA quick_check(1)", check)) return failed;
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return FailureOf(db, rc);
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return Failure{FailureKind::BadContent, "damaged: " + verdict};
    return std::nullopt;
}

// An empty database gets our table; any other content must be exactly our table.
Check CheckOrCreateSchema(sqlite3* db) {
    StoreFile::Statement tables;
    // SQLite's own tables, such as sqlite_stat1, do not count as content. The underscore is
    // escaped because LIKE takes a bare one for any character, which would also hide a table
    // called "sqlitex".
    if (Check failed = Prepare(db,
                               "SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                               tables)) {
        return failed;
    }
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW)
        names.push_back(ColumnText(tables.get(), 0));
    // The loop also ends on an error, so a list cut short must not pass for a complete one; an
    // empty list would lead to CREATE TABLE below.
    if (rc != SQLITE_DONE) return FailureOf(db, rc);

    if (names.empty()) {
        // The value column has no declared type on purpose of storage: SQLite then keeps each
        // value in the class it was bound with, which DecodeValue checks. A NUMERIC column would
        // turn 3.0 into the integer 3.
        return Exec(db,
                    "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                    "value)");
    }
    if (names != std::vector<std::string>{"store"}) {
        return Failure{FailureKind::BadContent, "it holds the tables of another program"};
    }

    StoreFile::Statement columns;
    if (Check failed =
            Prepare(db, "SELECT name, pk FROM pragma_table_info('store') ORDER BY cid", columns)) {
        return failed;
    }
    std::vector<std::pair<std::string, int>> found;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        found.emplace_back(ColumnText(columns.get(), 0), sqlite3_column_int(columns.get(), 1));
    }
    if (rc != SQLITE_DONE) return FailureOf(db, rc);
    // pk is the column's place in the primary key, counted from 1, and 0 for a column outside it.
    // As the rows come in cid order, the same columns in another order are refused too.
    const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"type", 0}, {"value", 0}};
    if (found != expected) return Failure{FailureKind::BadContent, "its table has other columns"};
    return std::nullopt;
}

// Reads columns 1 and 2 of the SELECT in LoadValues. The storage class is tested before the value
// is fetched, because SQLite's column functions convert silently: the text "abc" read as an
// integer would come back as 0 instead of counting as unreadable.
std::optional<StoreValue> DecodeValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    switch (type) {
        case kIntType: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            // Read as 64 bits so that the range test can see the whole number; sqlite3_column_int
            // would cut 3000000000 down to -1294967296 and the row would look valid.
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return StoreValue(static_cast<std::int32_t>(value));
        }
        case kFloatType:
            // SQLite keeps a NaN as NULL.
            if (storage == SQLITE_NULL) return StoreValue(std::numeric_limits<float>::quiet_NaN());
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
            return StoreValue(static_cast<float>(sqlite3_column_double(row, 2)));
        case kStringType:
            if (storage != SQLITE_TEXT) return std::nullopt;
            return StoreValue(ColumnText(row, 2));
        default:
            return std::nullopt;
    }
}

// Copies an unreadable row under the first free aside name, unless one already holds the same.
// The row itself stays as it is, so a later version can still read it, until the game writes the
// key; the copy is what keeps it then. Empty when the copy could not be written.
std::optional<std::string> KeepRowAside(sqlite3* db, const std::string& key) {
    StoreFile::Statement find, copy;
    // The first query gives no row when the name ?2 is free. Otherwise it gives one row, holding 1
    // if type and value both match those of ?1. IS is used rather than = because NULL = NULL is
    // not true, and two equal NULL values would then never match.
    if (Prepare(db,
                "SELECT (SELECT type FROM store WHERE key = ?1) IS type AND "
                "(SELECT value FROM store WHERE key = ?1) IS value FROM store WHERE key = ?2",
                find) ||
        Prepare(db,
                "INSERT INTO store (key, type, value) SELECT ?2, type, value FROM store "
                "WHERE key = ?1",
                copy)) {
        return std::nullopt;
    }
    for (int n = 1; n <= kMaxAsideKeys; ++n) {
        const std::string aside = AsideKey(key, n);
        for (sqlite3_stmt* statement : {find.get(), copy.get()}) {
            // On a second pass the find statement still stands on its row, and SQLite refuses to
            // bind to a statement that is in the middle of a run.
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // SQLITE_TRANSIENT makes SQLite take its own copy, as aside is destroyed at the end of
            // the pass while the statement lives on.
            sqlite3_bind_text(statement, 2, aside.c_str(), -1, SQLITE_TRANSIENT);
        }
        const int found = sqlite3_step(find.get());
        if (found == SQLITE_ROW) {
            // The same row was kept by an earlier opening, so its name is returned and no second
            // copy is made. A different value under the name sends the loop on to the next number.
            if (sqlite3_column_int(find.get(), 0)) return aside;
            continue;
        }
        if (found != SQLITE_DONE) return std::nullopt;
        if (sqlite3_step(copy.get()) != SQLITE_DONE) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

// A row we cannot read is reported and left in the file, so a later version can still read it,
// with a copy under a name of its own, so that nothing is lost when the game writes the key.
Check LoadValues(sqlite3* db, const std::filesystem::path& path, StoreValues& values,
                 StoreKeys& unreadable) {
    StoreFile::Statement rows;
    if (Check failed = Prepare(db, "SELECT key, type, value FROM store", rows)) return failed;
    // The copies are made after the loop, so this remembers which keys need one, with the type
    // code for the log.
    std::vector<std::pair<std::string, int>> kept;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        std::optional<StoreValue> value = DecodeValue(rows.get());
        if (!value) {
            kept.emplace_back(key, sqlite3_column_int(rows.get(), 1));
            unreadable.insert(std::move(key));
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    // A read that breaks off fails the load before a single copy is written.
    if (rc != SQLITE_DONE) return FailureOf(db, rc);
    // Ends the SELECT before KeepRowAside inserts into the same table; SQLite does not define
    // whether a running SELECT sees rows added meanwhile.
    rows.reset();
    for (const auto& [key, type] : kept) {
        // An aside copy is unreadable as well. Without this test each opening would copy the
        // newest copy again, to "a.unreadable.unreadable" and so on, one longer name every time.
        if (IsAsideKey(key)) continue;
        const std::string what = "Key-value store " + Quoted(path) + ": key \"" + key +
                                 "\" holds an unreadable value (type " + std::to_string(type) +
                                 "); it reads as absent and stays in the file";
        if (const std::optional<std::string> aside = KeepRowAside(db, key)) {
            log::Warning(what + ", kept aside as \"" + *aside + "\"");
        } else {
            log::Error(what + ", but no copy could be kept aside (" + sqlite3_errmsg(db) +
                       "): the game's next write of the key replaces it");
        }
    }
    return std::nullopt;
}

Check UseWriteAheadLog(sqlite3* db, const std::filesystem::path& path) {
    StoreFile::Statement mode;
    if (Check failed = Prepare(db, "PRAGMA journal_mode = WAL", mode)) return failed;
    const int rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return FailureOf(db, rc);
    const std::string journal = ColumnText(mode.get(), 0);
    if (journal != "wal") {
        log::Warning("Key-value store " + Quoted(path) +
                     ": the write-ahead log is not available here (journal mode " + journal +
                     "); saving stays safe but is slower");
    }
    // With the write-ahead log, NORMAL syncs at checkpoints and not at each commit. A power cut
    // can therefore undo the latest commits, but the database stays consistent.
    return Exec(db, "PRAGMA synchronous = NORMAL");
}

// Runs after CheckOrCreateSchema, since preparing a statement fails while its table does not
// exist. BEGIN IMMEDIATE asks for the write lock at once, so another writer is met before the
// batch has changed a row. REPLACE relies on key being the primary key: an old row with that key
// is removed as the new one goes in.
Check PrepareWrites(sqlite3* db, StoreFile::Statements& s) {
    if (Check failed = Prepare(db, "BEGIN IMMEDIATE", s.begin)) return failed;
    if (Check failed = Prepare(db, "COMMIT", s.commit)) return failed;
    if (Check failed =
            Prepare(db, "REPLACE INTO store (key, type, value) VALUES (?1, ?2, ?3)", s.upsert)) {
        return failed;
    }
    if (Check failed = Prepare(db, "DELETE FROM store WHERE key = ?1", s.erase)) return failed;
    return Prepare(db, "DELETE FROM store", s.wipe);
}

// The outcome of one opening. When failure is set, TryOpen has already emptied the other members.
struct Attempt {
    StoreFile::Database db;  // declared before the statements: they are finalized first
    StoreFile::Statements statements;
    StoreValues values;
    StoreKeys unreadable;
    Check failure;
};

Check OpenInto(const std::filesystem::path& path, Attempt& attempt) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand back a connection even when opening fails, and it must still be closed, so
    // it is owned before rc is tested.
    attempt.db.reset(raw);
    if (rc != SQLITE_OK) return FailureOf(raw, rc);
    // Set before the checks, which may already meet another process's lock. If the lock outlasts
    // the wait, the failure is Unusable and the file stays where it is.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Checks come before anything that writes, so a file we reject is moved aside as we found it.
    if (Check failed = CheckIntegrity(raw)) return failed;
    if (Check failed = CheckOrCreateSchema(raw)) return failed;
    if (Check failed = LoadValues(raw, path, attempt.values, attempt.unreadable)) return failed;
    if (Check failed = UseWriteAheadLog(raw, path)) return failed;
    return PrepareWrites(raw, attempt.statements);
}

Attempt TryOpen(const std::filesystem::path& path) {
    Attempt attempt;
    attempt.failure = OpenInto(path, attempt);
    if (attempt.failure) {
        // Closing must not fold a write-ahead log into a file we are about to set aside.
        if (attempt.db) {
            sqlite3_db_config(attempt.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        // Statements go first: with one still alive, sqlite3_close_v2 would keep the connection
        // and its files open, and the renaming that may follow could fail on Windows.
        attempt.statements = {};
        attempt.db.reset();
        attempt.values.clear();
        attempt.unreadable.clear();
    }
    return attempt;
}

// Moves the file and its journals to a free name with the time; the shared-memory index is only a
// cache of the log and is removed. Returns the new name, or empty with ec set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::error_code& ec) {
    // The first choice is the path with ".corrupt-" and the time; if that exists, "-2", "-3" and
    // so on are added, so an earlier set-aside file is not overwritten.
    const std::string base = path.string() + ".corrupt-" + StoredDate::Now().FormatLocal();
    std::filesystem::path aside = base;
    for (int n = 2;; ++n) {
        const bool taken = std::filesystem::exists(aside, ec);
        // Without this exit a lookup that keeps failing would give no answer on whether the name
        // is free.
        if (ec) return std::nullopt;
        if (!taken) break;
        aside = base + "-" + std::to_string(n);
    }
    // The main file goes first, so if it cannot be renamed nothing has been moved and the journals
    // still sit beside it.
    std::filesystem::rename(path, aside, ec);
    if (ec) return std::nullopt;
    // The journals belong to the set-aside file; one left behind would be replayed into the fresh
    // file started at this path.
    for (const char* journal : {"-wal", "-journal"}) {
        // The journal takes the new file's name plus its own suffix, the name under which SQLite
        // looks for it when the set-aside file is opened. A journal that cannot be moved does not
        // undo the move of the main file.
        const std::filesystem::path from = path.string() + journal;
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored)) {
            std::filesystem::rename(from, aside.string() + journal, ignored);
        }
    }
    std::error_code ignored;
    std::filesystem::remove(path.string() + "-shm", ignored);
    return aside;
}

const char* const kMemoryOnly = "this session's values are kept in memory only";

}  // namespace

void StoreFile::CloseDatabase::operator()(sqlite3* db) const {
    // The plain sqlite3_close refuses while a statement is unfinalized and would leave the
    // connection open; the v2 form puts the closing off until the last statement is gone.
    sqlite3_close_v2(db);
}
void StoreFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(std::filesystem::path path, Database db, Statements statements)
    : path_(std::move(path)), db_(std::move(db)), statements_(std::move(statements)) {}

StoreFile::~StoreFile() = default;

StoreFile::Opened StoreFile::Open(const std::filesystem::path& path) {
    std::error_code ec;
    // A bare file name has no parent path, and there is no folder to create. A folder that already
    // exists is not an error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        log::Error("Key-value store " + Quoted(path) + ": its folder cannot be created (" +
                   ec.message() + "); " + kMemoryOnly);
        return {};
    }

    // SQLite takes an empty file for a new database; whatever the file held is gone, and the
    // player should hear of it like any other save that could not be read.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 &&
        !ec) {
        log::Error("Key-value store " + Quoted(path) +
                   " is an empty file (0 bytes), so there is no progress to load; an empty store "
                   "was started in it");
    }
    Attempt attempt = TryOpen(path);
    if (attempt.failure) {
        const Failure failure = *attempt.failure;
        if (failure.kind == FailureKind::Unusable) {
            log::Error("Key-value store " + Quoted(path) + " cannot be used (" + failure.reason +
                       "); it is left as it is and " + kMemoryOnly);
            return {};
        }
        std::optional<std::filesystem::path> aside = MoveAside(path, ec);
        if (!aside) {
            log::Error("Key-value store " + Quoted(path) + " could not be read (" + failure.reason +
                       ") nor moved aside (" + ec.message() + "); " + kMemoryOnly);
            return {};
        }
        log::Error("Key-value store " + Quoted(path) + " could not be read (" + failure.reason +
                   "); it was moved to " + Quoted(*aside) + " and an empty store was started");
        // The path is free now, so SQLite creates a new file and CheckOrCreateSchema gives it the
        // table. There is no third try: a second failure ends in memory only, whatever its kind.
        attempt = TryOpen(path);
        if (attempt.failure) {
            log::Error("Key-value store " + Quoted(path) + ": a fresh file cannot be created (" +
                       attempt.failure->reason + "); " + kMemoryOnly);
            return {};
        }
    }
    Opened opened;
    opened.file.reset(new StoreFile(path, std::move(attempt.db), std::move(attempt.statements)));
    opened.values = std::move(attempt.values);
    opened.unreadable = std::move(attempt.unreadable);
    return opened;
}

namespace {

// Runs a statement that returns no rows; the error text on failure.
std::optional<std::string> Run(sqlite3* db, sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    std::optional<std::string> error;
    // The text is taken before the reset, which is itself a call on the connection and may change
    // the message.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    // Needed after success and failure alike: the statement is used again for the next change or
    // the next Commit, and binding to one that was not reset fails.
    sqlite3_reset(statement);
    return error;
}

// Fills parameters 2 and 3 of the upsert; BindKey fills the first. The pairs of type code and
// storage class written here must stay the ones DecodeValue accepts, or saved rows would come back
// as unreadable.
std::optional<std::string> BindValue(sqlite3_stmt* upsert, const StoreValue& value) {
    int typeRc = SQLITE_OK;
    int valueRc = SQLITE_OK;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        typeRc = sqlite3_bind_int(upsert, 2, kIntType);
        valueRc = sqlite3_bind_int(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        typeRc = sqlite3_bind_int(upsert, 2, kFloatType);
        // Each float fits a double exactly, so the cast in DecodeValue restores the same number.
        // SQLite stores a NaN bound here as NULL, which DecodeValue turns back into a NaN.
        valueRc = sqlite3_bind_double(upsert, 3, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        typeRc = sqlite3_bind_int(upsert, 2, kStringType);
        // SQLITE_STATIC means SQLite does not copy the text, so the string must stay alive and
        // unchanged until the statement has run; Commit runs it straight after binding.
        valueRc = sqlite3_bind_text64(upsert, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (typeRc != SQLITE_OK) return sqlite3_errstr(typeRc);
    if (valueRc != SQLITE_OK) return sqlite3_errstr(valueRc);
    return std::nullopt;
}

std::optional<std::string> BindKey(sqlite3_stmt* statement, std::string_view key) {
    const int rc =
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) return sqlite3_errstr(rc);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StoreFile::Commit(bool wipeFirst, std::span<const StoreChange> changes) {
    sqlite3* db = db_.get();
    // The steps sit in a lambda so that an early return from any of them arrives at the one
    // rollback below.
    auto write = [&]() -> std::optional<std::string> {
        if (auto error = Run(db, statements_.begin.get())) return error;
        // The wipe comes before the changes; the other way round it would delete the rows just
        // written.
        if (wipeFirst) {
            if (auto error = Run(db, statements_.wipe.get())) return error;
        }
        for (const StoreChange& change : changes) {
            sqlite3_stmt* statement =
                change.value ? statements_.upsert.get() : statements_.erase.get();
            if (auto error = BindKey(statement, change.key)) return error;
            if (change.value) {
                if (auto error = BindValue(statement, *change.value)) return error;
            }
            if (auto error = Run(db, statement)) return error;
        }
        return Run(db, statements_.commit.get());
    };
    const std::optional<std::string> error = write();
    // Autocommit is off while a transaction is open. It is on if BEGIN itself failed, or if SQLite
    // already rolled back by itself, as it may on a full disk, and then there is nothing to roll
    // back. A transaction left open would make the next BEGIN fail, and with it each later save.
    if (error && !sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return error;
}

// Gives "a.unreadable" for n = 1 and "a.unreadable-2" for n = 2. IsAsideKey must recognise
// whatever this produces, so the two change together.
std::string AsideKey(std::string_view key, int n) {
    std::string aside = std::string(key) + ".unreadable";
    if (n > 1) aside += "-" + std::to_string(n);
    return aside;
}

bool IsAsideKey(std::string_view key) {
    const size_t at = key.rfind(".unreadable");
    if (at == std::string_view::npos) return false;
    // 11 is the length of ".unreadable". The search runs from the end, so for
    // "a.unreadable.unreadable-2" the rest is "-2".
    const std::string_view rest = key.substr(at + 11);
    if (rest.empty()) return true;
    // "-2" passes; a lone "-", "2" without the dash and "-2b" do not, so such keys are treated as
    // ordinary ones.
    return rest.size() > 1 && rest[0] == '-' &&
           rest.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace engine
