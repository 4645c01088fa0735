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

// exitCode is -1 when the shell did not exit normally, so a crash can't pass for an exit code the
// tests expect; out holds stdout alone.
struct GameRun {
    int exitCode;
    std::string out;
};

// The command goes through the shell and args is not quoted, so a path with a space in it would
// split into two arguments. Stderr is thrown away to let callers compare the dump text exactly.
GameRun RunGame(const std::string& args) {
    std::string command = std::string(TOLVANE_BINARY) + " " + args + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    // Reads until end of file before pclose, so a long dump can't block the game on a full pipe.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Keys are expected in byte order, which puts 'Z' before 'k' however the rows were inserted.
TEST(StoreDump, PrintsEveryKeySortedWithTypeAndValue) {
    storetest::TempDir dir;
    auto file = dir / "store.db";
    // Seeded the way an outside test would, including what the game writes without flushing.
    storetest::Sql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
    // The type column is 0 for int, 1 for float and 2 for text. char(10) puts a real line break
    // into key_note, which the dump has to print as backslash and n to keep one entry per line.
    storetest::Sql(file,
                   "INSERT INTO prefs VALUES "
                   "('key_dragon_name', 2, 'Ember'), ('key_dragon_attr_hunger', 1, 66.5), "
                   "('key_dragon_stadium', 0, -2), ('Zed', 1, 0.1), ('key_note', 2, 'two' || char(10) || 'lines')");
    const std::string before = storetest::ReadFile(file);
    GameRun r = RunGame("--store " + file.string() + " --dump-store");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "Zed\tfloat\t0.1\n"
              "key_dragon_attr_hunger\tfloat\t66.5\n"
              "key_dragon_name\ttext\tEmber\n"
              "key_dragon_stadium\tint\t-2\n"
              "key_note\ttext\ttwo\\nlines\n");
    EXPECT_EQ(storetest::ReadFile(file), before) << "the dump writes nothing";
    // An ordinary start backs up a store that has entries, so a .bak1 here would mean the dump had
    // gone through that start.
    EXPECT_FALSE(fs::exists(file.string() + ".bak1"));
}

TEST(StoreDump, MissingOrDamagedFileIsAnErrorAndIsNotCreated) {
    storetest::TempDir dir;
    // The two options come in the other order than in the test above; both orders must work.
    GameRun missing = RunGame("--dump-store --store " + (dir / "none.db").string());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_FALSE(fs::exists(dir / "none.db"));

    // The file must have some length: SQLite takes a zero-length file for a valid empty database,
    // not for a damaged one.
    storetest::WriteFile(dir / "bad.db", std::string(4096, '\0'));
    GameRun bad = RunGame("--store " + (dir / "bad.db").string() + " --dump-store");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(storetest::ReadFile(dir / "bad.db"), std::string(4096, '\0'));
}

TEST(StoreDump, FormatsValuesSoTheyReadBack) {
    engine::MemoryStore s;
    // Floats are expected with just enough digits to read back as the same float: 1/3 needs
    // 0.33333334.
    s.SetFloat("f1", 1.0f / 3.0f);
    s.SetFloat("f2", -std::numeric_limits<float>::infinity());
    s.SetFloat("f3", 1e-45f);
    s.SetInt("i", std::numeric_limits<int32_t>::min());
    // The backslash is escaped too, otherwise a tab and a backslash followed by 't' would look the
    // same in the dump.
    s.SetString("t", "a\\b\tc\r");
    s.SetString("empty", "");
    std::ostringstream out;
    engine::DumpStore(s, out);
    EXPECT_EQ(out.str(),
              "empty\ttext\t\n"
              "f1\tfloat\t0.33333334\n"
              "f2\tfloat\t-inf\n"
              "f3\tfloat\t1e-45\n"
              "i\tint\t-2147483648\n"
              "t\ttext\ta\\\\b\\tc\\r\n");
}

// End to end: one headless game writes keys, a second one finds them, the dump lists them.
TEST(StoreDump, WhatAGameSavedIsThereForTheNextRunAndTheDump) {
    storetest::TempDir dir;
    // The folder "sub" does not exist yet, so the first game has to create it.
    auto file = dir / "sub" / "store.db";
    storetest::WriteFile(dir / "write.scn",
                         "set-key key_dragon_name text Ember Two\n"
                         "set-key key_dragon_attr_hunger float 12.25\n"
                         "set-key key_dragon_stadium int 1\n");
    storetest::WriteFile(dir / "read.scn",
                         "expect-key key_dragon_name == Ember Two\n"
                         "expect-key key_dragon_attr_hunger == 12.25\n"
                         "expect-key key_dragon_stadium == 1\n");
    const std::string store = " --store " + file.string();
    EXPECT_EQ(RunGame("--headless" + store + " --scenario " + (dir / "write.scn").string()).exitCode, 0);
    EXPECT_FALSE(fs::exists(file.string() + ".bak1")) << "a new player's empty store is not backed up";
    EXPECT_EQ(RunGame("--headless" + store + " --scenario " + (dir / "read.scn").string()).exitCode, 0);
    EXPECT_TRUE(fs::exists(file.string() + ".bak1")) << "each start backs up a store that holds something";
    GameRun dump = RunGame("--dump-store" + store);
    EXPECT_EQ(dump.exitCode, 0);
    // The game may save keys of its own besides these; ours come in key order.
    std::string ours;
    std::istringstream lines(dump.out);
    // Each prefix ends in the tab, so a longer key that merely begins with one of these names is
    // not picked up.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("key_dragon_attr_hunger\t", 0) == 0 || line.rfind("key_dragon_name\t", 0) == 0 ||
            line.rfind("key_dragon_stadium\t", 0) == 0)
            ours += line + "\n";
    EXPECT_EQ(ours,
              "key_dragon_attr_hunger\tfloat\t12.25\n"
              "key_dragon_name\ttext\tEmber Two\n"
              "key_dragon_stadium\tint\t1\n");
}

} // namespace
