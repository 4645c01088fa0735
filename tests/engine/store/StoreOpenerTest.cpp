// Starting the game on a store file that is damaged: it must start, keep the damaged
// file aside untouched, and bring back the newest good backup when there is one.
#include "StoreTestSupport.h"
#include "engine/store/StoreOpener.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

using engine::StoreOpener;
using storetest::ReadFile;
using storetest::Sql;
using storetest::WriteFile;
namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 300;

// The number makes each value different, so a mixed-up restore shows, and the padding spreads the
// store over enough pages for damage to hit data beyond the first.
std::string ValueOf(int i) { return "value-" + std::to_string(i) + std::string(150, 'v'); }

// A store with kKeys texts (about 20 pages) that was closed cleanly.
void WriteGoodStore(const fs::path& file) {
    // The store closes when s goes out of scope, so callers may damage or copy the file right
    // after this returns. A failed ASSERT here leaves only this helper; the calling test goes on.
    auto s = StoreOpener::Open(file);
    for (int i = 0; i < kKeys; ++i) s->SetString("key-" + std::to_string(i), ValueOf(i));
    ASSERT_TRUE(s->Flush());
}

// Opens quietly and returns what was said on stderr.
std::string OpenAndCapture(const fs::path& file, std::unique_ptr<engine::SqliteStore>* out) {
    // The new store is opened before the old one in *out is destroyed. A caller that reuses its
    // pointer on the same file must reset it first, or two stores have the file open at once.
    testing::internal::CaptureStderr();
    *out = StoreOpener::Open(file);
    return testing::internal::GetCapturedStderr();
}

// Finds the damaged files a start has moved aside. Their -wal and -shm companions are left out, so
// one incident counts as one copy. Directory order is unspecified, so with several copies the
// first is not necessarily the oldest.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind("store.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(e.path());
    }
    return out;
}

// One way to spoil a closed store file. The name also becomes part of the test's name.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

const Damage kDamages[] = {
    {"garbage",
     [](const fs::path& f) {
         // The fixed seed gives the same garbage on every run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::string bytes(24 * 1024, '\0');
         for (char& c : bytes) c = char(rng());
         WriteFile(f, bytes);
     }},
    {"zero-filled", [](const fs::path& f) { WriteFile(f, std::string(fs::file_size(f), '\0')); }},
    {"truncated to half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"truncated inside the first page", [](const fs::path& f) { fs::resize_file(f, 1000); }},
    {"a page overwritten",
     [](const fs::path& f) {
         std::string bytes = ReadFile(f);
         // Overwrites bytes 12288 to 12487, the start of the fourth page when pages are 4096
         // bytes. The file header stays intact, so looking at the header alone would not find this
         // damage.
         for (size_t i = 4096 * 3; i < 4096 * 3 + 200; ++i) bytes[i] = char(0xA5);
         WriteFile(f, bytes);
     }},
};

// The parameters are an index into kDamages and whether a backup exists when the damage happens.
class DamagedStore : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Builds a good store, damages it, then checks three things in turn: what was kept aside, what the
// opened store holds, and that the start after it has nothing left to repair.
TEST_P(DamagedStore, StartsKeepsTheFileAsideAndRestoresABackup) {
    const Damage& damage = kDamages[std::get<0>(GetParam())];
    const bool withBackup = std::get<1>(GetParam());
    storetest::TempDir dir;
    auto file = dir / "store.db";
    WriteGoodStore(file);
    if (withBackup) {
        // The returned pointer is dropped at once, which closes the store before the damage is
        // applied.
        StoreOpener::Open(file); // this start backs up the full store
    } else {
        for (int n = 1; n <= StoreOpener::BACKUP_COUNT; ++n) fs::remove(StoreOpener::BackupPath(file, n));
    }
    damage.apply(file);
    // Taken after the damage, because the copy kept aside must match the damaged bytes, not the
    // good ones.
    const std::string damaged = ReadFile(file);
    // A log left under the store's name would sit beside the restored file, where SQLite looks for
    // that file's own log. It has to move aside together with the file it belongs to.
    WriteFile(dir / "store.db-wal", "a log that belongs to the damaged file");

    std::unique_ptr<engine::SqliteStore> s;
    std::string err = OpenAndCapture(file, &s);

    auto aside = CorruptCopies(dir.Path());
    // Has to be an ASSERT, since the lines below index aside[0].
    ASSERT_EQ(aside.size(), 1u) << err;
    EXPECT_EQ(ReadFile(aside[0]), damaged) << "kept byte for byte";
    EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "a log that belongs to the damaged file");
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
    if (withBackup) {
        EXPECT_NE(err.find("restored"), std::string::npos) << err;
        EXPECT_EQ(s->Entries().size(), size_t(kKeys));
        EXPECT_EQ(s->GetString("key-123"), ValueOf(123));
    } else {
        EXPECT_NE(err.find("no usable backup"), std::string::npos) << err;
        EXPECT_TRUE(s->Entries().empty());
    }
    ASSERT_TRUE(s->IsWritingToDisk());
    s->SetInt("after", 1);
    EXPECT_TRUE(s->Flush());
    // Closes the store before the raw SQLite check and before the next start opens the same file.
    s.reset();
    EXPECT_EQ(Sql(file, "PRAGMA integrity_check"), "ok");

    // The next start is an ordinary one.
    err = OpenAndCapture(file, &s);
    // Silence and an unchanged count of copies show that the repair was finished in one start and
    // is not repeated.
    EXPECT_EQ(err, "");
    EXPECT_EQ(s->GetInt("after"), 1);
    EXPECT_EQ(CorruptCopies(dir.Path()).size(), 1u);
}

// Five kinds of damage, each with and without a backup, make ten tests.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore,
                         ::testing::Combine(::testing::Range(0, int(std::size(kDamages))), ::testing::Bool()),
                         [](const auto& p) {
                             // Test names may hold only letters, digits and underscores, so
                             // "truncated to half" becomes "truncated_to_half_with_backup".
                             std::string name = kDamages[std::get<0>(p.param)].name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (std::get<1>(p.param) ? "_with_backup" : "_without_backup");
                         });

// A store that is gone, emptied or unusable while backups exist has lost a game: the start
// restores the newest backup instead of beginning a new player.
struct Loss {
    const char* name;
    std::function<void(const fs::path&)> apply;
    bool keepsAside; // whether something is left to keep as a damaged copy
};

// Removing a file that isn't there is no error, so this works whether or not a log exists. The
// backups are left in place.
void RemoveStoreFiles(const fs::path& f) {
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(f.string() + part);
}

const Loss kLosses[] = {
    {"zero-length", [](const fs::path& f) { fs::resize_file(f, 0); }, true},
    {"missing", RemoveStoreFiles, false},
    {"missing with its log left behind",
     [](const fs::path& f) {
         // Only the log remains, yet that still counts as something to keep aside.
         RemoveStoreFiles(f);
         WriteFile(f.string() + "-wal", "a log that belongs to no file");
     },
     true},
    {"prefs table dropped", [](const fs::path& f) { Sql(f, "DROP TABLE prefs"); }, true},
    {"prefs without a primary key",
     [](const fs::path& f) {
         // The file is a healthy database with the right column names and even a row, so an
         // integrity check would pass. Only the missing primary key gives it away.
         Sql(f, "DROP TABLE prefs");
         Sql(f, "CREATE TABLE prefs(key TEXT, type INTEGER, value)");
         Sql(f, "INSERT INTO prefs VALUES('key-1', 2, 'other')");
     },
     true},
    {"prefs is a view",
     [](const fs::path& f) {
         // The view can be read like the table and yields a row, but SQLite can't insert into it,
         // so a store opened on it could not save.
         Sql(f, "DROP TABLE prefs");
         Sql(f, "CREATE VIEW prefs AS SELECT 'key-1' AS key, 2 AS type, 'other' AS value");
     },
     true},
    {"a restore cut short",
     [](const fs::path& f) {
         // The damaged file was moved aside and the copy of the backup had begun.
         std::string half = ReadFile(StoreOpener::BackupPath(f, 1));
         // Leaves no store under its own name, only half a copy under ".restoring". The start must
         // not take that half for the game and has to copy the backup afresh.
         RemoveStoreFiles(f);
         WriteFile(f.string() + ".restoring", half.substr(0, half.size() / 2));
     },
     false},
};

// The parameter is an index into kLosses.
class LostStore : public ::testing::TestWithParam<int> {};

TEST_P(LostStore, RestoresTheNewestBackupAndKeepsItsBackups) {
    const Loss& loss = kLosses[GetParam()];
    storetest::TempDir dir;
    auto file = dir / "store.db";
    WriteGoodStore(file);
    StoreOpener::Open(file); // this start backs up the full store
    loss.apply(file);

    // Every later start finds the game again; none of them rotates the good backups away.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        // Declared inside the loop so that each pass closes the store before the next one opens
        // it.
        std::unique_ptr<engine::SqliteStore> s;
        std::string err = OpenAndCapture(file, &s);
        if (start == 0) {
            EXPECT_NE(err.find("restored the store from the backup"), std::string::npos) << err;
            std::set<std::string> kept; // a kept file with its -wal and -shm counts once
            for (const auto& e : fs::directory_iterator(dir.Path())) {
                std::string name = e.path().filename().string();
                if (name.rfind("store.db.corrupt-", 0) != 0) continue;
                // Both endings are four characters long. Cutting them off gives the name of the
                // main file, even when only its log was kept.
                if (name.ends_with("-wal") || name.ends_with("-shm")) name.resize(name.size() - 4);
                kept.insert(name);
            }
            EXPECT_EQ(kept.size(), loss.keepsAside ? 1u : 0u) << err;
        } else {
            EXPECT_EQ(err, "");
        }
        // The first start finds the 300 restored keys. The later ones find 301, as "start" is one
        // key that is overwritten each time.
        EXPECT_EQ(s->Entries().size(), size_t(kKeys) + (start > 0)) << "the game and the last start's mark";
        EXPECT_EQ(s->GetString("key-1"), ValueOf(1));
        ASSERT_TRUE(s->IsWritingToDisk());
        s->SetInt("start", start);
        EXPECT_TRUE(s->Flush());
    }
    // The last start, number 2, backs up what start 1 left, hence "1". The third backup has just
    // the 300 keys and no mark, so the full game from before the loop's writes is still there.
    EXPECT_EQ(Sql(StoreOpener::BackupPath(file, 1), "SELECT value FROM prefs WHERE key = 'start'"), "1");
    EXPECT_EQ(Sql(StoreOpener::BackupPath(file, 3), "SELECT count(*) FROM prefs"), std::to_string(kKeys));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LostStore, ::testing::Range(0, int(std::size(kLosses))), [](const auto& p) {
    std::string name = kLosses[p.param].name;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// A game reset empties the store; the backups of the game before it stay as they were,
// and a new player's empty store is never backed up.
TEST(StoreOpener, AnEmptyStoreIsNeverBackedUp) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    StoreOpener::Open(file);
    EXPECT_FALSE(StoreOpener::HasBackup(file));
    WriteGoodStore(file);
    // This start still finds the full store and backs it up; only then is the store emptied.
    StoreOpener::Open(file)->DeleteAll();
    // Four starts are one more than the three backups kept, so if each start backed up the empty
    // store, the full one would be gone.
    for (int start = 0; start < 4; ++start) EXPECT_TRUE(StoreOpener::Open(file)->Entries().empty());
    EXPECT_EQ(Sql(StoreOpener::BackupPath(file, 1), "SELECT count(*) FROM prefs"), std::to_string(kKeys));
}

// Damage in random places: whatever SQLite makes of it, the game starts with a store it
// can save to, and the bytes it could not use are kept.
TEST(StoreOpener, RandomlyFlippedBytesNeverStopTheGame) {
    storetest::TempDir dir;
    WriteGoodStore(dir / "template.db");
    const std::string good = ReadFile(dir / "template.db");
    std::mt19937 rng(99);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        storetest::TempDir run;
        auto file = run / "store.db";
        std::string bytes = good;
        // Makes one to eight changes. The mask is 1 to 255 and never 0, so each change really
        // alters the byte it hits.
        for (int flips = 1 + int(rng() % 8); flips > 0; --flips) bytes[rng() % bytes.size()] ^= char(1 + rng() % 255);
        WriteFile(file, bytes);

        std::unique_ptr<engine::SqliteStore> s;
        std::string err = OpenAndCapture(file, &s);
        ASSERT_TRUE(s->IsWritingToDisk()) << err;
        s->SetInt("after", round);
        ASSERT_TRUE(s->Flush()) << err;
        auto aside = CorruptCopies(run.Path());
        // Damage may land where SQLite does not notice it, so having no copy is fine. A copy that
        // does exist must hold the file exactly as it was found.
        if (!aside.empty()) {
            EXPECT_EQ(ReadFile(aside[0]), bytes);
        }
        s.reset();
        EXPECT_EQ(Sql(file, "PRAGMA integrity_check"), "ok") << err;
    }
}

// The first start finds an empty store and backs up nothing. The fifth backs up the 4 left by the
// fourth, so backups 1, 2 and 3 hold 4, 3 and 2, and the 1 has dropped out.
TEST(StoreOpener, EachStartRotatesThreeBackups) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    for (int start = 1; start <= 5; ++start) {
        auto s = StoreOpener::Open(file);
        s->SetInt("start", start);
        ASSERT_TRUE(s->Flush());
    }
    // Each start backs up what the previous run left.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Sql(StoreOpener::BackupPath(file, n), "SELECT value FROM prefs WHERE key = 'start'"),
                  std::to_string(5 - n));
    EXPECT_FALSE(fs::exists(StoreOpener::BackupPath(file, 4)));
    // In "delete" mode a database needs no -wal beside it, so copying the one file is enough to
    // restore it.
    EXPECT_EQ(Sql(StoreOpener::BackupPath(file, 1), "PRAGMA journal_mode"), "delete") << "a backup is one file";
}

TEST(StoreOpener, SkipsADamagedBackupForAnOlderGoodOne) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    for (int start = 1; start <= 3; ++start) {
        // There is no Flush here, so the value expected at the end also relies on the store saving
        // when it is closed.
        auto s = StoreOpener::Open(file);
        s->SetInt("start", start);
    }
    // After three starts backup 1 holds 2 and backup 2 holds 1. With the store and backup 1 both
    // spoiled, 1 is the newest value left.
    WriteFile(StoreOpener::BackupPath(file, 1), std::string(8192, '\0'));
    WriteFile(file, "not a database at all, just some text that is long enough to be a header ...........");
    std::unique_ptr<engine::SqliteStore> s;
    std::string err = OpenAndCapture(file, &s);
    EXPECT_NE(err.find(StoreOpener::BackupPath(file, 2).string()), std::string::npos) << err;
    EXPECT_EQ(s->GetInt("start"), 1) << "bak2 was taken at the second start";
}

TEST(StoreOpener, DefaultPathFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/data/x", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(StoreOpener::DefaultPath(), fs::path("/data/x/tolvane/store.db"));
    // An empty value counts as unset, and so does a relative path below; both fall back to HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(StoreOpener::DefaultPath(), fs::path("/home/p/.local/share/tolvane/store.db"));
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(StoreOpener::DefaultPath(), fs::path("/home/p/.local/share/tolvane/store.db"));
    // A variable that was unset is unset again rather than set to empty, so later tests in this
    // process see the environment they would have had. The checks above are EXPECTs, so a failed
    // one still reaches this point.
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST(StoreOpener, CreatesTheFolderOfANewStore) {
    storetest::TempDir dir;
    auto file = dir / "a" / "b" / "store.db";
    std::unique_ptr<engine::SqliteStore> s;
    EXPECT_EQ(OpenAndCapture(file, &s), "");
    EXPECT_TRUE(s->IsWritingToDisk());
    EXPECT_TRUE(fs::exists(file));
}

} // namespace
