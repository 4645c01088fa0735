#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Plays a scenario in a fresh process of the game, on a phone set to `locale`.
int Play(const std::filesystem::path& dir, const std::string& name, const std::string& locale,
         const std::string& scenario) {
    const auto file = dir / (name + ".scn");
    std::ofstream(file) << scenario;
    const std::string cmd = "env -u LANGUAGE -u LC_MESSAGES LC_ALL=" + locale + " LANG=" + locale + " \"" +
                            TOLVANE_BINARY + "\" --headless --store \"" + (dir / "store.db").string() +
                            "\" --scenario \"" + file.string() + "\" > \"" + (dir / (name + ".log")).string() +
                            "\" 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(LanguageAcrossRestarts, FirstFromThePhoneThenThePlayersChoiceStays) {
    tolvane::test::TempFolder dir;
    ASSERT_EQ(Play(dir.path(), "first", "es_ES.UTF-8", "frames 1\nexpect-language Spanish\nlanguage Polish\nquit\n"),
              0);
    ASSERT_EQ(Play(dir.path(), "second", "es_ES.UTF-8", "frames 1\nexpect-language Polish\n"), 0);
    // A phone in a language the game does not speak still gets the player's choice...
    ASSERT_EQ(Play(dir.path(), "third", "fr_FR.UTF-8", "frames 1\nexpect-language Polish\n"), 0);
    // ...and without a choice it speaks English.
    // (A store gone while its backups remain is a lost game that comes back: remove them all.)
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("store.db", 0) == 0) std::filesystem::remove_all(e.path());
    ASSERT_EQ(Play(dir.path(), "fourth", "fr_FR.UTF-8", "frames 1\nexpect-language English\n"), 0);
}
