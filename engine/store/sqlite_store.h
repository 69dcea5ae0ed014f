#pragma once
// The store on disk: one SQLite file in WAL mode with synchronous=NORMAL, each write its own committed
// transaction, so a crash of the game never loses a write that returned.
//
// Only a file that SQLite reports as not a database, or that fails its integrity check, is damaged: it is
// renamed aside (with a log line) and a fresh store is started in its place. Any other failure (a full disk,
// a lock held by another process, a folder that cannot be written, a write failing later) keeps the file as
// it is and switches the store to memory for the rest of the run: progress still counts, nothing is saved.
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rexo {

class SqliteStore final : public KeyValueStore {
  public:
    explicit SqliteStore(std::filesystem::path file,
                         std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(2000));
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool hasKey(std::string_view key) const override;
    // An integer row outside 32 bits (an edited or damaged file) is Missing, and getInt logs it.
    ValueKind kindOf(std::string_view key) const override;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    void setInt(std::string_view key, int32_t value) override;
    std::string getString(std::string_view key, std::string_view fallback = "") const override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& setAside() const { return setAside_; }
    // False once the store keeps its values in memory only; problem() then says why.
    bool saving() const { return db_ != nullptr; }
    const std::string& problem() const { return problem_; }

  private:
    enum class Opened { Ok, Damaged, Unusable };
    Opened open();
    Opened failure(const char* what);
    void close();
    bool moveAside();
    // A name beside the file for a damaged copy that no earlier copy holds.
    std::filesystem::path freeSetAsideName() const;
    void keepInMemory(const std::string& reason);
    sqlite3_stmt* prepare(const char* sql) const;
    bool write(sqlite3_stmt* st);

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    std::filesystem::path setAside_;
    std::string problem_;
    MemoryStore memory_;  // the values once the file is not used
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* setInt_ = nullptr;
    sqlite3_stmt* setString_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace rexo
