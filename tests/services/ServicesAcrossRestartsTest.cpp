#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace tolvane {
namespace {

// Plays a scenario in a fresh process of the game against the given store.
int PlayGame(const std::filesystem::path& store, const std::filesystem::path& dir, const std::string& name,
             const std::string& options, const std::string& scenario) {
    const auto file = dir / (name + ".scn");
    std::ofstream(file) << scenario;
    const std::string cmd = std::string("\"") + TOLVANE_BINARY + "\" --headless --store \"" + store.string() + "\" " +
                            options + " --scenario \"" + file.string() + "\" > \"" + (dir / (name + ".log")).string() +
                            "\" 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServicesAcrossRestarts, ProgressAndBacklogSurviveQuittingTheGame) {
    test::TempFolder dir;
    const auto store = dir.path() / "store.db";
    // First run: no services; the counters wait in the store.
    ASSERT_EQ(PlayGame(store, dir.path(), "first", "--services off",
                       "frames 1\nstat add FOODS_PREPARED 30\nstat expect-backlog FOODS_PREPARED 30\nquit\n"),
              0);
    // Second run: the services are there; the backlog goes out and the game quits.
    ASSERT_EQ(
        PlayGame(store, dir.path(), "second", "",
                 "frames 2\nstat expect-backlog FOODS_PREPARED 30\nservices sync\nframes 2\n"
                 "services expect-steps FOODS_PREPARED_LVL2 30\nservices expect-unlocked FOODS_PREPARED_LVL1 yes\n"
                 "quit\n"),
        0);
    // Third run: the services remember, and nothing is sent twice.
    ASSERT_EQ(PlayGame(store, dir.path(), "third", "",
                       "frames 2\nstat expect-backlog FOODS_PREPARED 0\nservices sync\nframes 2\n"
                       "services expect-steps FOODS_PREPARED_LVL2 30\nservices expect-steps FOODS_PREPARED_LVL3 30\n"
                       "stat expect FOODS_PREPARED 30\n"),
              0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "store.services" / "achievements.json"));
}

} // namespace
} // namespace tolvane
