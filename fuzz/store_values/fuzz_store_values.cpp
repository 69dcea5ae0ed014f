// Values a damaged or edited progress store can hold: rows of any key, kind and value types are written into
// the store's table behind its back, then read through the store and the game's progress rules.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "game/state/FirstRunInit.h"
#include "game/state/MyGameprefs.h"
#include "game/state/ProgressRules.h"

namespace {

// Reads the input as a sequence of fields.
class Reader {
  public:
    // Only the two pointers are kept, so the input must outlive the reader.
    Reader(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
    bool done() const { return at_ == end_; }
    // Past the end this gives 0 instead of failing, so a row begun near the end of the input is
    // filled up with zeros.
    uint8_t byte() { return at_ < end_ ? *at_++ : 0; }
    int64_t number() {
        uint64_t v = 0;
        // The first byte is the highest: seven zero bytes and then 5 give 5. The shifting is done
        // on an unsigned value, so a set top bit cannot overflow a signed one.
        for (int i = 0; i < 8; ++i) v = v << 8 | byte();
        return static_cast<int64_t>(v);
    }
    std::string text() {
        size_t n = std::min<size_t>(byte(), end_ - at_);
        std::string s(reinterpret_cast<const char*>(at_), n);
        at_ += n;
        return s;
    }

  private:
    const uint8_t* at_;
    const uint8_t* end_;
};

const std::string_view kKeys[] = {game::MyGameprefs::Current1Level, game::MyGameprefs::UnLckLevels1,
                                  game::MyGameprefs::SelectedDino,  game::MyGameprefs::Coinns,
                                  game::MyGameprefs::UnLckDino5,    game::MyGameprefs::LevelScore,
                                  game::MyGameprefs::GameMode,      "dino0"};

// One value of any SQLite type, chosen by the input.
void bindAny(sqlite3_stmt* st, int column, Reader& in) {
    switch (in.byte() % 5) {
        case 0:
            sqlite3_bind_int64(st, column, in.number());
            break;
        case 1:
            // Dividing by 7 leaves a fraction in most values, such as 1 / 7. A whole double would
            // be turned back into an integer by a column of integer affinity.
            sqlite3_bind_double(st, column, static_cast<double>(in.number()) / 7.0);
            break;
        case 2: {
            std::string t = in.text();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because t is gone
            // before the row is stepped. Passing the length keeps zero bytes inside the text.
            sqlite3_bind_text(st, column, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            std::string b = in.text();
            sqlite3_bind_blob(st, column, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(st, column);
    }
}

void writeRows(const std::filesystem::path& file, Reader& in) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // When opening or preparing fails, st stays null: the loop is skipped, and finalizing a null
    // statement does nothing.
    sqlite3_prepare_v2(
        db, "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)", -1,
        &st, nullptr);
    while (st && !in.done()) {
        uint8_t pick = in.byte();
        // Picks below 200 use a key the game reads, so most rows matter to the calls that follow:
        // 10 gives 10 % 8 = 2, the selected dinosaur. From 200 up the key itself comes from the
        // input.
        std::string key = pick < 200 ? std::string(kKeys[pick % std::size(kKeys)]) : in.text();
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        bindAny(st, 2, in);
        bindAny(st, 3, in);
        bindAny(st, 4, in);
        // The result is ignored on purpose of the loop: a row that a table constraint refuses is
        // dropped and the next one is tried. The reset is needed before the statement can be bound
        // again.
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rexo::log::setEnabled(false), true);
    (void)quiet;
    // In memory-backed /dev/shm where there is one: each input opens three stores, and disk syncs are slow.
    static const std::filesystem::path dir =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("rexo_fuzz_store_" + std::to_string(::getpid()));
    // Starting from an empty folder makes the outcome depend on this input alone. The process id
    // in its name keeps fuzzers running side by side apart.
    std::filesystem::remove_all(dir);
    std::filesystem::path file = dir / "progress.db";
    { rexo::SqliteStore fresh(file); }  // makes the table
    Reader in(data, size);
    writeRows(file, in);

    rexo::Prefs::install(std::make_unique<rexo::SqliteStore>(file));
    for (std::string_view key : kKeys) {
        rexo::Prefs::HasKey(key);
        rexo::Prefs::GetInt(key);
        rexo::Prefs::GetString(key);
    }
    game::FirstRunInit::OnMenuCreated();
    game::FirstRunInit::OnMenuStarted();
    for (int i = 0; i < 15; ++i) game::ProgressRules::IsDinoOwned(i);
    game::ProgressRules::IsLevelSelectable(3);
    // The stored number is passed on as it was read, so the rules meet levels that the game would
    // not have written.
    game::ProgressRules::StoreSelectedLevel(rexo::Prefs::GetInt(game::MyGameprefs::Current1Level));
    game::ProgressRules::ApplyLevelUnlock(rexo::Prefs::GetInt(game::MyGameprefs::UnLckLevels1));
    // Prefs moves to a memory store before the next input deletes the folder of this one.
    rexo::Prefs::install(std::make_unique<rexo::MemoryStore>());
    return 0;
}
