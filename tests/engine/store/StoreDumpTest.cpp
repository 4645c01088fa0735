// `tolvane --store PATH --dump-store`, run as support and outside tools run it.
#include "StoreTestSupport.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode;
    std::string out;
};

GameRun RunGame(const std::string& args) {
    std::string command = std::string(TOLVANE_BINARY) + " " + args + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(StoreDump, PrintsEveryKeySortedWithTypeAndValue) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    // Seeded the way an outside test would, including what the game writes without flushing.
    storetest::Sql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
    storetest::Sql(file, "INSERT INTO prefs VALUES "
                         "('key_dragon_name', 2, 'Ember'), ('key_dragon_attr_hunger', 1, 66.5), "
                         "('key_dragon_stadium', 0, -2), ('Zed', 1, 0.1), ('key_note', 2, 'two' || char(10) || 'lines')");
    const std::string before = storetest::ReadFile(file);
    GameRun r = RunGame("--store " + file.string() + " --dump-store");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Zed\tfloat\t0.1\n"
                     "key_dragon_attr_hunger\tfloat\t66.5\n"
                     "key_dragon_name\ttext\tEmber\n"
                     "key_dragon_stadium\tint\t-2\n"
                     "key_note\ttext\ttwo\\nlines\n");
    EXPECT_EQ(storetest::ReadFile(file), before) << "the dump writes nothing";
    EXPECT_FALSE(fs::exists(file.string() + ".bak1"));
}

TEST(StoreDump, MissingOrDamagedFileIsAnErrorAndIsNotCreated) {
    storetest::TempDir dir;
    GameRun missing = RunGame("--dump-store --store " + (dir / "none.db").string());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_FALSE(fs::exists(dir / "none.db"));

    storetest::WriteFile(dir / "bad.db", std::string(4096, '\0'));
    GameRun bad = RunGame("--store " + (dir / "bad.db").string() + " --dump-store");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(storetest::ReadFile(dir / "bad.db"), std::string(4096, '\0'));
}

TEST(StoreDump, FormatsValuesSoTheyReadBack) {
    engine::MemoryStore s;
    s.SetFloat("f1", 1.0f / 3.0f);
    s.SetFloat("f2", -std::numeric_limits<float>::infinity());
    s.SetFloat("f3", 1e-45f);
    s.SetInt("i", std::numeric_limits<int32_t>::min());
    s.SetString("t", "a\\b\tc\r");
    s.SetString("empty", "");
    std::ostringstream out;
    engine::DumpStore(s, out);
    EXPECT_EQ(out.str(), "empty\ttext\t\n"
                         "f1\tfloat\t0.33333334\n"
                         "f2\tfloat\t-inf\n"
                         "f3\tfloat\t1e-45\n"
                         "i\tint\t-2147483648\n"
                         "t\ttext\ta\\\\b\\tc\\r\n");
}

TEST(StoreDump, GameRunSavesToTheStoreItWasGiven) {
    storetest::TempDir dir;
    auto file = dir / "sub" / "store.db";
    GameRun game = RunGame("--store " + file.string());
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_TRUE(fs::exists(file)) << "the game opens (and creates) its store at start";
    EXPECT_TRUE(fs::exists(file.string() + ".bak1"));
}

} // namespace
