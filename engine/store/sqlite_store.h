#pragma once
// The store on disk: one SQLite file in WAL mode with synchronous=NORMAL, each write its own committed
// transaction, so a crash of the game never loses a write that returned. A file that cannot be opened or
// fails its integrity check is renamed aside (with a log line) and a fresh store is started in its place.
#include <filesystem>

#include "engine/store/kv_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rexo {

class SqliteStore final : public KeyValueStore {
  public:
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool hasKey(std::string_view key) const override;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    void setInt(std::string_view key, int32_t value) override;
    std::string getString(std::string_view key, std::string_view fallback = "") const override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& setAside() const { return setAside_; }

  private:
    bool open();
    void close();
    void moveAside(const char* reason);
    sqlite3_stmt* prepare(const char* sql) const;
    bool write(sqlite3_stmt* st, const char* what);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* setInt_ = nullptr;
    sqlite3_stmt* setString_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace rexo
