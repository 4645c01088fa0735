// What the SQLite store adds to the shared rules: its file format as outside tools see
// it, what survives the app being killed, and playing on when the disk will not take writes.
#include "StoreTestSupport.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::SqliteStore;
using storetest::Sql;

namespace {

TEST(SqliteStore, FileHasThePrefsTableInWalMode) {
    storetest::TempDir dir;
    {
        SqliteStore s(dir / "store.db");
        ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
        s.SetInt("i", 7);
        s.SetFloat("f", 0.5f);
        s.SetString("t", "x");
        ASSERT_TRUE(s.Flush());
        // Readable by an outside tool while the game is running.
        EXPECT_EQ(Sql(dir / "store.db",
                      "SELECT group_concat(key || ':' || type || ':' || value, ' ') FROM "
                      "(SELECT * FROM prefs ORDER BY key)"),
                  "f:1:0.5 i:0:7 t:2:x");
    }
    EXPECT_EQ(Sql(dir / "store.db", "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
    EXPECT_EQ(Sql(dir / "store.db", "PRAGMA journal_mode"), "wal");
}

TEST(SqliteStore, ReadsRowsSeededFromOutside) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    Sql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
    Sql(file,
        "INSERT INTO prefs VALUES ('int', 0, -12), ('float', 1, 66), ('text', 2, 'Ember'), "
        "('num-as-text', 2, 17), ('int-as-text', 0, 'abc'), ('too-big', 0, 4294967296), "
        "('odd-type', 7, 1)");
    SqliteStore s(file);
    ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
    EXPECT_EQ(s.GetInt("int"), -12);
    EXPECT_EQ(s.GetFloat("float"), 66.0f);
    EXPECT_EQ(s.GetString("text"), "Ember");
    EXPECT_EQ(s.GetString("num-as-text"), "17");
    // Rows that do not fit their type read as the default and are left as they are.
    EXPECT_EQ(s.GetInt("int-as-text", 5), 5);
    EXPECT_EQ(s.GetInt("too-big", 5), 5);
    EXPECT_FALSE(s.HasKey("odd-type"));
    s.SetInt("int", 1);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(Sql(file, "SELECT count(*) FROM prefs"), "7");
}

// A child writes, flushes some of it and is killed without any chance to clean up.
TEST(SqliteStore, KilledAppKeepsFlushedWritesOnly) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* s = new SqliteStore(file); // never destroyed: the kill comes first
        if (s->Open() != SqliteStore::OpenStatus::Ok) _exit(2);
        s->SetInt("flushed", 1);
        s->SetString("flushed-text", "kept");
        if (!s->Flush()) _exit(3);
        s->SetInt("flushed", 2); // overwritten without a flush
        s->SetInt("unflushed", 1);
        s->DeleteKey("flushed-text");
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
    EXPECT_EQ(Sql(file, "PRAGMA integrity_check"), "ok");
    SqliteStore s(file);
    ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
    EXPECT_EQ(s.GetInt("flushed"), 1);
    EXPECT_EQ(s.GetString("flushed-text"), "kept");
    EXPECT_FALSE(s.HasKey("unflushed"));
}

TEST(SqliteStore, QuittingSavesWritesThatWereNotFlushed) {
    storetest::TempDir dir;
    {
        SqliteStore s(dir / "store.db");
        ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
        s.SetInt("position-like", 3);
    }
    SqliteStore s(dir / "store.db");
    ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
    EXPECT_EQ(s.GetInt("position-like"), 3);
}

// A full disk (here: a file size limit) fails the save but not the game; the next save
// after space is back writes everything, including what was written in between.
TEST(SqliteStore, FullDiskPlaysOnFromMemoryAndSavesLater) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    {
        SqliteStore s(file);
        ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
        s.SetInt("before", 1);
        ASSERT_TRUE(s.Flush());

        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

        testing::internal::CaptureStderr();
        s.SetString("big", std::string(256 * 1024, 'x'));
        bool saved = s.Flush();
        s.SetInt("while-full", 2);
        bool savedAgain = s.Flush();
        std::string err = testing::internal::GetCapturedStderr();

        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(savedAgain);
        EXPECT_FALSE(s.IsWritingToDisk());
        EXPECT_NE(err.find("cannot"), std::string::npos) << err;
        EXPECT_EQ(err.find("cannot", err.find("cannot") + 1), std::string::npos) << "said once: " << err;
        EXPECT_EQ(s.GetInt("while-full"), 2);
        EXPECT_EQ(s.GetString("big").size(), 256u * 1024u);

        testing::internal::CaptureStderr();
        EXPECT_TRUE(s.Flush());
        err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("saved again"), std::string::npos) << err;
        EXPECT_TRUE(s.IsWritingToDisk());
        s.SetInt("after", 3);
        EXPECT_TRUE(s.Flush());
    }
    EXPECT_EQ(Sql(file, "PRAGMA integrity_check"), "ok");
    SqliteStore s(file);
    ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
    EXPECT_EQ(s.GetInt("before"), 1);
    EXPECT_EQ(s.GetInt("while-full"), 2);
    EXPECT_EQ(s.GetInt("after"), 3);
    EXPECT_EQ(s.GetString("big").size(), 256u * 1024u);
}

// The folder cannot be made at start: the game runs from memory and the first save
// after the obstacle is gone creates the file, without losing what the run changed.
TEST(SqliteStore, UnwritablePlaceAtStartIsRetriedOnFlush) {
    storetest::TempDir dir;
    storetest::WriteFile(dir / "blocker", "a file where the folder should be");
    auto file = dir / "blocker" / "store.db";
    SqliteStore s(file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.Open(), SqliteStore::OpenStatus::Unavailable);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.DeleteKey("b");
    EXPECT_FALSE(s.Flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.GetInt("a"), 1);

    std::filesystem::remove(dir / "blocker");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(s.Flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Sql(file, "SELECT group_concat(key) FROM prefs"), "a");
}

// Left where it is (when it cannot be moved aside), a damaged file is never written to.
TEST(SqliteStore, DamagedFileIsNeverWritten) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    {
        SqliteStore s(file);
        ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
        for (int i = 0; i < 300; ++i) s.SetString("key-" + std::to_string(i), std::string(150, 'v'));
    }
    std::string bytes = storetest::ReadFile(file);
    for (size_t i = 4096 * 3; i < 4096 * 3 + 200; ++i) bytes[i] = char(0xA5);
    storetest::WriteFile(file, bytes);

    SqliteStore s(file);
    std::string why;
    EXPECT_EQ(s.Open(&why), SqliteStore::OpenStatus::Damaged);
    EXPECT_FALSE(why.empty());
    s.SetInt("new", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.Flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.GetInt("new"), 1);
    EXPECT_EQ(storetest::ReadFile(file), bytes);
}

// Commits copy nothing back themselves: the log is copied into the file on a background
// connection. A long burst of back-to-back flushing writes must neither lose a value nor
// let the log grow without end, and once the background has caught up the database file
// alone holds everything.
TEST(SqliteStore, LongRunOfFlushingWritesKeepsEveryValueAndABoundedLog) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    constexpr int kKeys = 300, kWrites = 20000;
    std::vector<int32_t> expected(kKeys, -1);
    auto key = [](int i) { return "key-" + std::to_string(i); };
    {
        SqliteStore s(file);
        ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
        for (int n = 0; n < kWrites; ++n) {
            int i = int((n * 7919u) % kKeys);
            expected[size_t(i)] = n;
            s.SetInt(key(i), n);
            ASSERT_TRUE(s.Flush()) << n;
        }
        // Every commit adds at least one page to the log; without checkpoints it would hold all of them.
        const auto pageSize = uintmax_t(std::stoi(Sql(file, "PRAGMA page_size")));
        const uintmax_t bound = 2 * SqliteStore::LOG_LIMIT_PAGES * (pageSize + 24) + 32;
        EXPECT_LE(fs::file_size(file.string() + "-wal"), bound);

        ASSERT_TRUE(s.WaitForCheckpoint(std::chrono::seconds(20)));
        fs::copy_file(file, dir / "alone.db");
        auto alone = SqliteStore::ReadOnly(dir / "alone.db");
        ASSERT_TRUE(alone);
        for (int i = 0; i < kKeys; ++i) ASSERT_EQ(alone->GetInt(key(i)), expected[size_t(i)]) << key(i);
    }
    SqliteStore s(file);
    ASSERT_EQ(s.Open(), SqliteStore::OpenStatus::Ok);
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(s.GetInt(key(i)), expected[size_t(i)]) << key(i);
}

} // namespace
