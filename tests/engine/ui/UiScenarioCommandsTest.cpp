// The interface's scenario commands as scenario authors meet them: what they check and how they fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {
// A code of -1 means that the program could not be started or did not exit by itself.
struct Result {
    int code;
    std::string output;
};

Result Play(const std::string& lines) {
    // The process id keeps test programs that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("tolvane-ui-commands-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto scn = dir / "ui.scn";
    // The temporary stream closes at the end of this statement, so the lines are on disk before
    // the program reads them.
    std::ofstream(scn) << lines;
    // popen reads standard output only, so error output is joined to it to catch the messages.
    std::string cmd = std::string(TOLVANE_BINARY) + " --headless --store " + (dir / "store.db").string() +
                      " --scene WidgetGallery --scenario " + scn.string() + " 2>&1";
    Result r{-1, {}};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) r.output += buf;
        // pclose waits for the program and returns a wait status, from which the exit code still
        // has to be extracted.
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::remove_all(dir);
    return r;
}
} // namespace

// A check or action that fails while the scenario plays exits with 1, and a line whose arguments
// are not accepted exits with 3.
TEST(UiScenarioCommands, MalformedLinesAndFailedChecksSayWhatWasWrong) {
    struct Case {
        const char* what;
        const char* scenario;
        int code;
        const char* message;
    } cases[] = {
        {"all well", "tap-button Play\nexpect-text status Play pressed\nexpect-text status == Play pressed\n", 0, ""},
        {"text differs", "expect-text status Something else\n", 1,
         "ui.scn:1: expect-text status Something else failed: it shows \"Ready\""},
        {"unknown button", "tap-button Nothing here\n", 1, "no visible widget named or labelled \"Nothing here\""},
        {"typing without a field", "type hello\n", 1, "no text field has the focus"},
        {"hidden widgets are not found", "tap-button Polski\n", 1, "no visible widget"},
        {"tap needs numbers", "tap 10 ten\n", 3, "ui.scn:1"},
        {"drag needs a positive duration", "drag 0 0 10 10 0\n", 3, "seconds above 0"},
        {"unknown key", "key tab\n", 3, "backspace"},
        {"pinch needs a scale", "pinch\n", 3, "a scale above 0"},
    };
    for (const Case& c : cases) {
        // Each case runs in a process and store of its own, so a button pressed in one does not
        // change what the next one sees.
        Result r = Play(c.scenario);
        EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << r.output;
    }
}
