#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/platform/log.h"

namespace rexo {
namespace fs = std::filesystem;

namespace {
// Values of the kind column.
constexpr int kInt = 0;
constexpr int kString = 1;

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
}  // namespace

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (!open()) {
        moveAside("it could not be opened or failed its integrity check");
        if (!open())
            log::error("store", "cannot create a store at " + file_.string() + "; progress is not saved");
    }
}

SqliteStore::~SqliteStore() {
    close();
}

bool SqliteStore::open() {
    close();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    bool ok = exec(db_, "PRAGMA journal_mode=WAL") && exec(db_, "PRAGMA synchronous=NORMAL");
    if (ok) {
        sqlite3_stmt* check = nullptr;
        ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW &&
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    ok = ok && exec(db_,
                    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                    "int_value INTEGER, text_value TEXT) WITHOUT ROWID");
    if (ok) {
        select_ = prepare("SELECT kind, int_value, text_value FROM prefs WHERE key = ?1");
        setInt_ = prepare(
            "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, 0, ?2, NULL)");
        setString_ = prepare(
            "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, 1, NULL, ?2)");
        delete_ = prepare("DELETE FROM prefs WHERE key = ?1");
        ok = select_ && setInt_ && setString_ && delete_;
    }
    if (!ok) close();
    return ok;
}

void SqliteStore::close() {
    for (sqlite3_stmt** st : {&select_, &setInt_, &setString_, &delete_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::moveAside(const char* reason) {
    close();
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    setAside_ = file_;
    setAside_ += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(file_, setAside_, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file_;
        side += suffix;
        fs::path to = setAside_;
        to += suffix;
        fs::rename(side, to, ec);
    }
    log::error("store", "the progress store " + file_.string() + " is damaged (" + reason +
                            "); it was moved to " + setAside_.string() + " and a fresh store was started");
}

sqlite3_stmt* SqliteStore::prepare(const char* sql) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return nullptr;
    return st;
}

bool SqliteStore::write(sqlite3_stmt* st, const char* what) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc == SQLITE_DONE) return true;
    log::error("store", std::string("could not ") + what + ": " + sqlite3_errmsg(db_));
    return false;
}

bool SqliteStore::hasKey(std::string_view key) const {
    if (!select_) return false;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(select_) == SQLITE_ROW;
    sqlite3_reset(select_);
    return found;
}

int32_t SqliteStore::getInt(std::string_view key, int32_t fallback) const {
    if (!select_) return fallback;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int32_t v = fallback;
    if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_int(select_, 0) == kInt)
        v = static_cast<int32_t>(sqlite3_column_int64(select_, 1));
    sqlite3_reset(select_);
    return v;
}

std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
    std::string v(fallback);
    if (!select_) return v;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_int(select_, 0) == kString) {
        const unsigned char* t = sqlite3_column_text(select_, 2);
        v = t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(select_, 2))
              : std::string();
    }
    sqlite3_reset(select_);
    return v;
}

void SqliteStore::setInt(std::string_view key, int32_t value) {
    if (!setInt_) return;
    sqlite3_bind_text(setInt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(setInt_, 2, value);
    write(setInt_, "save a value");
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    if (!setString_) return;
    sqlite3_bind_text(setString_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(setString_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    write(setString_, "save a value");
}

void SqliteStore::deleteKey(std::string_view key) {
    if (!delete_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    write(delete_, "delete a value");
}

}  // namespace rexo
