/*
 * Keeps integer and string values by key in one SQLite table, or in memory_ once the file cannot
 * be used. The constructor opens and checks the file, tries once more with a fresh one after
 * moving a damaged file aside, and otherwise falls back to memory. A null db_ is the switch that
 * sends the public methods to memory_. A failed write makes the same fallback during a run,
 * copying over what can still be read, and the change is then repeated in memory.
 */
#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace rexo {
namespace fs = std::filesystem;

namespace {
// Values of the kind column.
constexpr int kInt = 0;
// The numbers are stored in the rows and repeated as literals in the INSERT statements of open(),
// so they have to change together.
constexpr int kString = 1;

bool fits32(int64_t v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}
bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
// A path as the path of a file: URI (the characters that would end or escape it are escaped).
std::string uriPath(const fs::path& file) {
    std::string out;
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            // Room for the percent sign, two hex digits and the closing zero: "a?b" becomes
            // "a%3Fb". Left as it is, the ? would start the query part early.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

SqliteStore::SqliteStore(fs::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    Opened opened = open();
    // One retry only: if the file cannot be moved, or the second open fails as well, problem_
    // holds the latest reason and the store goes to memory.
    if (opened == Opened::Damaged && moveAside()) opened = open();
    if (opened != Opened::Ok) keepInMemory(problem_);
}

SqliteStore::~SqliteStore() {
    close();
}

// Only SQLite's own word that the file is not a database, or is corrupt, counts as damage.
SqliteStore::Opened SqliteStore::failure(const char* what) {
    // The low byte of an extended code is its primary code, so SQLITE_CORRUPT_VTAB (267) counts as
    // SQLITE_CORRUPT (11). Code and message are read before close() because they belong to the
    // connection.
    int code = db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_CANTOPEN;
    problem_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    close();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opened::Damaged : Opened::Unusable;
}

SqliteStore::Opened SqliteStore::open() {
    close();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return failure("it cannot be opened");
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    // Opening does not read the file yet, so one that is no database is usually noticed at these
    // first statements.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL"))
        return failure("it cannot be set up");
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK ||
        sqlite3_step(check) != SQLITE_ROW) {
        sqlite3_finalize(check);
        return failure("it cannot be checked");
    }
    // The text belongs to the statement, so it is copied before the finalize.
    auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    std::string result = verdict ? verdict : "";
    sqlite3_finalize(check);
    if (result != "ok") {
        problem_ = "it failed its integrity check: " + result;
        close();
        return Opened::Damaged;
    }
    if (!exec(db_,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
              "int_value INTEGER, text_value TEXT) WITHOUT ROWID"))
        return failure("its table cannot be made");
    // Prepared after the table exists, because SQLite resolves table and column names when it
    // compiles a statement. REPLACE swaps the whole row, so a key that turns from string to
    // integer keeps no old text.
    select_ = prepare("SELECT kind, int_value, text_value FROM prefs WHERE key = ?1");
    setInt_ =
        prepare("INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, 0, ?2, NULL)");
    setString_ =
        prepare("INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, 1, NULL, ?2)");
    delete_ = prepare("DELETE FROM prefs WHERE key = ?1");
    if (!select_ || !setInt_ || !setString_ || !delete_) return failure("it cannot be read");
    return Opened::Ok;
}

// Can run repeatedly, as finalizing null does nothing. Statements go first: sqlite3_close refuses
// a connection that still has one.
void SqliteStore::close() {
    for (sqlite3_stmt** st : {&select_, &setInt_, &setString_, &delete_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteStore::moveAside() {
    close();
    std::string reason = problem_;
    // Never a folder or a device: only a plain file is the store's to move.
    if (!fs::is_regular_file(file_)) {
        problem_ = "it is damaged (" + reason + ") but is not a plain file, so it was left where it is";
        return false;
    }
    setAside_ = freeSetAsideName();
    std::error_code ec;
    fs::rename(file_, setAside_, ec);
    if (ec) {
        problem_ = "it is damaged (" + reason + ") and could not be moved aside: " + ec.message();
        setAside_.clear();
        return false;
    }
    // SQLite finds these by the database's name, so a log left behind would lie beside the fresh
    // store as if it were its own.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file_;
        side += suffix;
        fs::path to = setAside_;
        to += suffix;
        if (fs::exists(side)) fs::rename(side, to, ec);
    }
    log::error("store", "the progress store " + file_.string() + " is damaged (" + reason +
                            "); it was moved to " + setAside_.string() + " and a fresh store was started");
    return true;
}

fs::path SqliteStore::freeSetAsideName() const {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path name = file_;
    name += ".damaged-" + std::to_string(stamp);
    // A second damage within the same second gets its own name instead of replacing the first copy.
    for (int n = 2; fs::exists(name) || fs::is_symlink(name); ++n) {
        // Built from file_ again each round, so endings do not pile up: ".damaged-1700000000" is
        // followed by ".damaged-1700000000-2", then "-3". The is_symlink test catches a link whose
        // target is gone, which exists() reports as absent.
        name = file_;
        name += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return name;
}

// Carries over whatever of the file can still be read, so the run goes on from the saved progress.
void SqliteStore::keepInMemory(const std::string& reason) {
    // Read-only first; as it is on disk when even that cannot set up its lock files (a full disk).
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        // Already open when a failed write led here, or when the first query worked.
        if (db_) break;
        std::string uri = "file:" + uriPath(file_) + query;
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK) {
            sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
            // This prepare is the real test of the file, as it has to read the schema; if it
            // fails, the handle is closed and the next query is tried.
            select_ = prepare("SELECT kind, int_value, text_value FROM prefs WHERE key = ?1");
        }
        if (!select_) close();
    }
    std::vector<std::pair<std::string, int>> keys;
    if (sqlite3_stmt* all = select_ ? prepare("SELECT key, kind FROM prefs") : nullptr) {
        while (sqlite3_step(all) == SQLITE_ROW)
            if (auto key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0)))
                keys.emplace_back(std::string(key, sqlite3_column_bytes(all, 0)), sqlite3_column_int(all, 1));
        sqlite3_finalize(all);
    }
    // getInt and getString still read the file here because db_ is set. The close() below turns
    // them to memory, so it has to come after this loop.
    for (const auto& [key, kind] : keys) {
        if (kind == kInt) memory_.setInt(key, getInt(key));
        if (kind == kString) memory_.setString(key, getString(key));
    }
    close();
    problem_ = reason;
    log::error("store", "the progress store " + file_.string() + " cannot be used (" + reason +
                            "); the file is kept as it is and this run's progress is not saved");
}

sqlite3_stmt* SqliteStore::prepare(const char* sql) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return nullptr;
    return st;
}

// Runs a statement whose parameters the caller has bound. False means the store has just gone over
// to memory and the caller must repeat the change there: if setInt("a", 5) fails while the file
// holds 4, keepInMemory() carries over the 4 and the caller then puts 5 on top.
bool SqliteStore::write(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc == SQLITE_DONE) return true;
    keepInMemory(std::string("a write failed: ") + sqlite3_errmsg(db_));
    return false;
}

bool SqliteStore::hasKey(std::string_view key) const {
    if (!db_) return memory_.hasKey(key);
    // The view need not end in a zero, so its length is passed; SQLITE_TRANSIENT makes SQLite take
    // its own copy.
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(select_) == SQLITE_ROW;
    // Without the reset the read would stay open and the next bind on select_ would fail.
    sqlite3_reset(select_);
    return found;
}

ValueKind SqliteStore::kindOf(std::string_view key) const {
    if (!db_) return memory_.kindOf(key);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    ValueKind kind = ValueKind::Missing;
    if (sqlite3_step(select_) == SQLITE_ROW) {
        const int held = sqlite3_column_int(select_, 0);
        if (held == kInt && fits32(sqlite3_column_int64(select_, 1))) kind = ValueKind::Int;
        if (held == kString) kind = ValueKind::String;
    }
    sqlite3_reset(select_);
    return kind;
}

int32_t SqliteStore::getInt(std::string_view key, int32_t fallback) const {
    if (!db_) return memory_.getInt(key, fallback);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int32_t v = fallback;
    if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_int(select_, 0) == kInt) {
        const int64_t held = sqlite3_column_int64(select_, 1);
        if (fits32(held))
            v = static_cast<int32_t>(held);
        else
            log::error("store", "\"" + std::string(key) + "\" holds " + std::to_string(held) +
                                    ", which does not fit 32 bits; it reads as missing");
    }
    sqlite3_reset(select_);
    return v;
}

std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
    if (!db_) return memory_.getString(key, fallback);
    std::string v(fallback);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_int(select_, 0) == kString) {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form, and
        // zero bytes inside the value survive. A NULL text reads as an empty string, not as the
        // fallback.
        const unsigned char* t = sqlite3_column_text(select_, 2);
        v = t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(select_, 2))
              : std::string();
    }
    sqlite3_reset(select_);
    return v;
}

void SqliteStore::setInt(std::string_view key, int32_t value) {
    if (db_) {
        sqlite3_bind_text(setInt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(setInt_, 2, value);
        if (write(setInt_)) return;
    }
    memory_.setInt(key, value);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    if (db_) {
        sqlite3_bind_text(setString_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(setString_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        if (write(setString_)) return;
    }
    memory_.setString(key, value);
}

void SqliteStore::deleteKey(std::string_view key) {
    if (db_) {
        // Deleting an absent key also ends in SQLITE_DONE, so it counts as a successful write.
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (write(delete_)) return;
    }
    memory_.deleteKey(key);
}

}  // namespace rexo
