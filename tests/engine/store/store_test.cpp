/*
 * Checks the key-value store contract against an in-memory store and a SQLite-backed one, then the
 * file store's handling of damage, locks, full disks and killed writers. Tests that touch the disk
 * work in their own temporary directory from freshDir and remove it at the end. Reopening the same
 * path is the usual proof that something reached the file, so earlier store objects are confined
 * to inner scopes or temporaries. Full-disk and kill cases run in forked children, which report
 * through an exit status or a pipe. The last test goes through the static Prefs interface, whose
 * installed store is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

using namespace rexo;
namespace fs = std::filesystem;

namespace {
// The process id keeps parallel runs of the test binary apart, while the name keeps tests within
// one run apart, so each test needs its own name. Removing first clears what an earlier process
// with the same id may have left.
fs::path freshDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("rexo_store_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Needs a store that does not hold these keys yet, because it starts by checking absence. It
// leaves "dino1" and "text" behind, so a caller adding its own keys must pick other names.
void expectStoreSemantics(KeyValueStore& s) {
    EXPECT_FALSE(s.hasKey("coins"));
    EXPECT_EQ(s.getInt("coins"), 0);
    EXPECT_EQ(s.getInt("coins", 5), 5);
    EXPECT_EQ(s.getString("dino0"), "");
    EXPECT_EQ(s.getString("dino0", "x"), "x");
    // The smallest 32-bit integer, written as a subtraction because the literal 2147483648 does
    // not fit an int before the minus sign is applied.
    s.setInt("coins", -2147483647 - 1);
    EXPECT_EQ(s.getInt("coins"), -2147483647 - 1);
    s.setString("dino1", "false");
    EXPECT_EQ(s.getString("dino1"), "false");
    EXPECT_TRUE(s.hasKey("dino1"));
    // A key holds one kind: the other kind reads as absent.
    EXPECT_EQ(s.getInt("dino1", 9), 9);
    // Writing the other kind replaces the old value, so the text "false" must be gone rather than
    // kept beside the number.
    s.setInt("dino1", 3);
    EXPECT_EQ(s.getString("dino1", "none"), "none");
    // The explicit length of 3 keeps the zero byte in the middle. A store that treated the text as
    // a C string would give back size 1.
    s.setString("text", std::string("a\0b", 3));
    EXPECT_EQ(s.getString("text").size(), 3u);
    s.deleteKey("coins");
    EXPECT_FALSE(s.hasKey("coins"));
}
}  // namespace

TEST(Store, MemoryAndFileStoresShareTheSemantics) {
    MemoryStore mem;
    expectStoreSemantics(mem);
    fs::path dir = freshDir("semantics");
    {
        // The inner scope destroys this store before the path is opened again, so 42 below can
        // only come from the file.
        SqliteStore file(dir / "p.db");
        expectStoreSemantics(file);
        file.setInt("kept", 42);
    }
    SqliteStore reopened(dir / "p.db");
    EXPECT_EQ(reopened.getInt("kept"), 42);
    fs::remove_all(dir);
}

TEST(Store, DamagedFileIsSetAsideAndAFreshStoreWorks) {
    fs::path dir = freshDir("damaged");
    fs::path file = dir / "p.db";
    {
        // The file starts with plain text instead of the SQLite header, so it cannot be recognised
        // as a database at all.
        std::ofstream out(file, std::ios::binary);
        std::string junk(8192, '\x5a');
        out << "not a database at all" << junk;
    }
    SqliteStore s(file);
    EXPECT_FALSE(s.setAside().empty());
    EXPECT_TRUE(fs::exists(s.setAside()));
    s.setInt("coins", 7);
    EXPECT_EQ(s.getInt("coins"), 7);
    fs::remove_all(dir);
}

TEST(Store, DamagedPagesInsideAValidFileAreSetAside) {
    fs::path dir = freshDir("pages");
    fs::path file = dir / "p.db";
    {
        SqliteStore s(file);
        // 2000 values of 100 bytes come to about 200,000 bytes of text, enough pages that the
        // middle of the file is far from the header.
        for (int i = 0; i < 2000; ++i) s.setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    {
        // Overwrite the middle of the file, keeping the header intact.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // Opening with in and out together does not truncate, so only the 16,384 bytes from the
        // midpoint on are replaced. The header still looks valid, and the damage shows only when
        // the inner pages are examined.
        f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
        std::string junk(4096 * 4, '\x13');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    SqliteStore s(file);
    EXPECT_FALSE(s.setAside().empty());
    s.setInt("coins", 1);
    EXPECT_EQ(s.getInt("coins"), 1);
    fs::remove_all(dir);
}

namespace {
// Files left beside the store, other than the store's own.
int strayFiles(const fs::path& dir) {
    // Counts only names containing ".damaged-", so SQLite's companion files such as p.db-shm do
    // not raise the number.
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
    return n;
}

// Runs body in a child whose files may not grow at all (a full disk); true when it returned true.
template <class Body>
bool withFullDisk(Body body) {
    // The limit is set in a child because lowering the hard limit cannot be undone by an ordinary
    // process and would spoil the tests that follow. The body receives a callable and decides
    // itself when the disk becomes full.
    pid_t pid = fork();
    if (pid == 0) {
        // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored the write fails with an error instead, which is what the store has to
        // cope with.
        signal(SIGXFSZ, SIG_IGN);
        // _exit leaves without running the exit handlers or flushing the buffers copied from the
        // parent, so the test framework does not finish twice. A true result becomes exit status
        // 0.
        _exit(body([] {
            rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        })
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal counts as failure too, since WIFEXITED is then false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST(Store, AHealthyFileThatCannotBeUsedIsKeptAndTheRunGoesOnInMemory) {
    fs::path dir = freshDir("unusable");
    fs::path file = dir / "p.db";
    {
        SqliteStore s(file);
        s.setInt("level", 3);
        s.setString("dino1", "false");
    }

    // Another process holds the file past the busy timeout.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The exclusive transaction stays open on this connection, so the lock lasts until the holder
    // is closed.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        // The short busy timeout keeps the test quick, as the holder will not let go while this
        // store exists.
        SqliteStore locked(file, std::chrono::milliseconds(20));
        EXPECT_FALSE(locked.saving());
        EXPECT_FALSE(locked.problem().empty());
        // A locked file is not a damaged one: the store stops saving but leaves the file where it
        // is.
        EXPECT_TRUE(locked.setAside().empty());
        locked.setInt("coins", 5);
        EXPECT_EQ(locked.getInt("coins"), 5) << "progress of the run still counts";
    }
    // Closing rolls back the open transaction and drops the lock. The children below could not
    // open the file otherwise.
    sqlite3_close(holder);

    // The disk is full when the game starts, and later while it plays.
    EXPECT_TRUE(withFullDisk([&](auto fillDisk) {
        fillDisk();
        // SQLite uses the -shm file as shared memory in write-ahead mode. With no leftover one, a
        // new one would have to grow under a limit of zero. Nothing happens here if the file is
        // absent.
        fs::remove(dir / "p.db-shm");
        SqliteStore s(file);
        s.setInt("coins", 9);
        // The saved values must still be readable although saving is off, and the new coins must
        // live on in memory beside them.
        return !s.saving() && s.getInt("level") == 3 && s.getString("dino1") == "false" &&
               s.getInt("coins") == 9;
    }));
    EXPECT_TRUE(withFullDisk([&](auto fillDisk) {
        SqliteStore s(file);
        // Makes sure the store was saving before the disk filled up, so the later loss of saving
        // is due to the limit alone.
        if (!s.saving()) return false;
        fillDisk();
        s.setString("big", std::string(100000, 'x'));
        return !s.saving() && s.getString("big").size() == 100000 && s.getInt("level") == 3;
    }));

    EXPECT_EQ(strayFiles(dir), 0) << "nothing was moved aside";
    SqliteStore after(file);
    EXPECT_TRUE(after.saving());
    EXPECT_EQ(after.getInt("level"), 3);
    EXPECT_EQ(after.getString("dino1"), "false");
    // The values 5 and 9 given to "coins" above existed only in the memory of stores that could
    // not save.
    EXPECT_FALSE(after.hasKey("coins"));
    fs::remove_all(dir);
}

TEST(Store, AFolderInThePlaceOfTheFileIsNeverMoved) {
    fs::path dir = freshDir("folder");
    // The inner folder makes p.db a directory with content, and finding it again below shows that
    // nothing was moved or emptied.
    fs::create_directories(dir / "p.db" / "inside");
    SqliteStore s(dir / "p.db");
    EXPECT_FALSE(s.saving());
    EXPECT_TRUE(s.setAside().empty());
    EXPECT_TRUE(fs::is_directory(dir / "p.db" / "inside"));
    EXPECT_EQ(strayFiles(dir), 0);
    s.setInt("level", 2);
    EXPECT_EQ(s.getInt("level"), 2);
    fs::remove_all(dir);
}

// A child writes numbered keys and reports each finished write on a pipe; it is killed at a random moment.
TEST(Store, EveryReportedWriteSurvivesSigkill) {
    fs::path dir = freshDir("kill");
    fs::path file = dir / "p.db";
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        // The pipe has to exist before the fork so that both processes share it.
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SqliteStore s(file);
            for (int i = 0;; ++i) {
                s.setInt("n" + std::to_string(round) + "_" + std::to_string(i), i);
                s.setString("last", std::to_string(i));
                // The number is sent only after both writes have returned, so whatever the parent
                // reads has been confirmed by the store. Anything sent in so few bytes arrives
                // whole, never as half an integer.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // Without this close the parent itself would keep the write end open, and the reading loop
        // after the kill would wait forever instead of seeing the end of the pipe.
        close(fds[1]);
        int last = -1, v;
        // The kill comes at a random moment after the first write, however slowly the child starts.
        if (read(fds[0], &v, sizeof v) == sizeof v) last = v;
        // Waits between 0 and 149,999 microseconds, so the rounds stop the child at different
        // points of its work.
        usleep(rng() % 150000);
        // Reports sent before the kill stay in the pipe, so it is drained afterwards to find the
        // last confirmed write.
        kill(pid, SIGKILL);
        while (read(fds[0], &v, sizeof v) == sizeof v) last = v;
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        ASSERT_GE(last, 0) << "the child wrote nothing";

        SqliteStore s(file);
        EXPECT_TRUE(s.setAside().empty()) << "the file must stay intact";
        // The round number is part of the key, so values from an earlier round cannot hide a loss
        // in this one.
        for (int i = 0; i <= last; ++i)
            ASSERT_EQ(s.getInt("n" + std::to_string(round) + "_" + std::to_string(i), -1), i)
                << "write " << i;
        // The kill can fall between a finished write and its report. With 56 as the last number
        // read, "last" may already hold 57, so only a smaller value is an error.
        EXPECT_GE(std::stoi(s.getString("last", "-1")), last);
    }
    fs::remove_all(dir);
}

TEST(Store, TwoDamagesWithinOneSecondKeepTwoCopies) {
    fs::path dir = freshDir("twice");
    fs::path file = dir / "p.db";
    // Opening for output truncates, so the fresh store made after the first damage is replaced
    // completely. Different opening words let the two copies be told apart.
    auto damage = [&](const char* junk) {
        std::ofstream out(file, std::ios::binary);
        out << junk << std::string(8192, '\x5a');
    };
    damage("first damage");
    // The temporary store is destroyed at the end of this statement, before the file is damaged
    // again.
    fs::path first = SqliteStore(file).setAside();
    damage("second damage");
    fs::path second = SqliteStore(file).setAside();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    auto startOf = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // Twelve bytes hold "first damage" exactly but cut the thirteen letters and spaces of
        // "second damage" one short.
        std::string head(12, '\0');
        in.read(head.data(), 12);
        return head;
    };
    EXPECT_EQ(startOf(first), "first damage");
    EXPECT_EQ(startOf(second), "second damag");
    fs::remove_all(dir);
}

// An integer row that does not fit 32 bits (an edited file) is refused on reading instead of being cut down.
TEST(Store, AnIntegerOutsideThirtyTwoBitsInTheFileReadsAsMissing) {
    fs::path dir = freshDir("wide");
    fs::path file = dir / "p.db";
    { SqliteStore(file).setInt("Coins", 1); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // 4294967296 is 2 to the power 32, whose low 32 bits are all zero. A read that cut it down
    // would return 0, not the default 5 expected below.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET int_value = 4294967296 WHERE key = 'Coins'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteStore s(file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.getInt("Coins", 5), 5);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("4294967296, which does not fit 32 bits"),
              std::string::npos);
    EXPECT_EQ(s.kindOf("Coins"), ValueKind::Missing);
    fs::remove_all(dir);
}

// Through Prefs: integers outside 32 bits are refused and the stored value kept; a key holding the wrong
// kind is logged once and counts as missing, so a first-run default can replace it.
TEST(Store, PrefsRefusesWideIntegersAndTreatsTheWrongKindAsMissing) {
    fs::path dir = freshDir("prefs");
    // Each pass installs a new store, so the same expectations run first in memory and then on the
    // file.
    for (bool onDisk : {false, true}) {
        SCOPED_TRACE(onDisk ? "file" : "memory");
        if (onDisk)
            Prefs::install(std::make_unique<SqliteStore>(dir / "p.db"));
        else
            Prefs::install(std::make_unique<MemoryStore>());
        EXPECT_TRUE(Prefs::SetInt("Coins", 2147483647));
        EXPECT_TRUE(Prefs::SetInt("Low", -2147483647LL - 1));
        testing::internal::CaptureStderr();
        // One past the largest 32-bit value. The argument is wider than 32 bits, so the refusal
        // can happen before anything is cut down.
        EXPECT_FALSE(Prefs::SetInt("Coins", 2147483648LL));
        EXPECT_FALSE(Prefs::SetInt("Low", -2147483649LL));
        const std::string refused = testing::internal::GetCapturedStderr();
        EXPECT_NE(refused.find("refused to store 2147483648 under \"Coins\""), std::string::npos) << refused;
        EXPECT_EQ(Prefs::GetInt("Coins"), 2147483647);
        EXPECT_EQ(Prefs::GetInt("Low"), -2147483647 - 1);

        Prefs::SetString("UnLckLevels1E", "2");
        Prefs::SetInt("Flag", 1);
        // Both HasInt and GetInt meet the wrong kind while the output is captured, yet only one
        // message may appear. HasKey still answers true, because it does not ask for a kind.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Prefs::HasKey("UnLckLevels1E"));
        EXPECT_FALSE(Prefs::HasInt("UnLckLevels1E"));
        EXPECT_EQ(Prefs::GetInt("UnLckLevels1E", 7), 7);
        EXPECT_FALSE(Prefs::HasString("Flag"));
        EXPECT_EQ(Prefs::GetString("Flag", "none"), "none");
        const std::string wrong = testing::internal::GetCapturedStderr();
        EXPECT_NE(wrong.find("\"UnLckLevels1E\" holds a text where a whole number belongs"),
                  std::string::npos)
            << wrong;
        // Equal first and last positions mean the key name occurs once in the log.
        EXPECT_EQ(wrong.find("UnLckLevels1E"), wrong.rfind("UnLckLevels1E")) << "reported once";
        EXPECT_FALSE(Prefs::HasInt("Absent"));
        Prefs::SetInt("UnLckLevels1E", 1);
        EXPECT_TRUE(Prefs::HasInt("UnLckLevels1E"));
        EXPECT_EQ(Prefs::GetInt("UnLckLevels1E"), 1);
    }
    // Takes the file store out of Prefs before its directory is removed, and leaves later tests a
    // working store.
    Prefs::install(std::make_unique<MemoryStore>());
    fs::remove_all(dir);
}
