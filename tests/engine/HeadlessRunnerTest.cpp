// The headless runner as scenario authors meet it: clocks, exit codes and the messages that point at a line.
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/HeadlessRunner.h"
#include "engine/runtime/Scenario.h"
#include "engine/runtime/ScenarioCommands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// The code is the exit status of the process, or -1 when it did not exit normally.
struct Outcome {
    int code;
    std::string output;
};

// Runs the game binary with the arguments and collects its exit code and both output streams.
Outcome RunGame(const std::string& args) {
    // The shell joins the error stream to the standard output, so one pipe carries both. It also
    // splits the arguments at spaces, so paths passed in must not contain any.
    std::string cmd = std::string(TOLVANE_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // Closing waits for the process to finish and returns its wait status, so it comes after the
    // output has been read to the end.
    int status = pclose(p);
    // A process killed by a signal has no exit code. The -1 matches none of the expected codes, so
    // a crash cannot pass for an orderly failure.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Gives each test its own temporary directory for the scenario files and the store, and removes it
// afterwards.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running at the same time out of
        // each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("tolvane-runner-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A directory left by an earlier process with the same id would bring an old store with
        // it.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        auto path = dir / name;
        // The unnamed stream is destroyed at the end of this statement, so the text is written and
        // the file closed before the game opens it.
        std::ofstream(path) << text;
        return path.string();
    }
    // The path is the same for each call within a test, which lets a second run read what the
    // first one stored.
    std::string Store() const { return "--store " + (dir / "store.db").string(); }
    std::filesystem::path dir;
};

TEST_F(HeadlessRunnerTest, FailuresExitNonZeroAndSayWhereAndWhat) {
    struct Case {
        const char* what;
        std::string scenario; // written to bad.scn when not empty
        std::string extra; // further options
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"failed expectation", "set-key coins int 2\n\nexpect-key coins == 3\n", "", 1,
         "bad.scn:3: expect-key coins == 3 failed: saw int 2"},
        {"missing key", "# nothing set\nexpect-key gems ~= 1 0.5\n", "", 1,
         "bad.scn:2: expect-key gems ~= 1 0.5 failed: saw no such key"},
        {"wrong scene", "expect-scene GameRegular\n", "", 1,
         "bad.scn:1: expect-scene GameRegular failed: the scene is \"MainMenu\""},
        {"object present", "expect-no-object MainMenu\n", "", 1, "bad.scn:1: expect-no-object MainMenu failed"},
        {"bad count", "frames 2\nframes many\n", "", 3, "bad.scn:2: frames: expected a whole number of frames"},
        {"unknown command", "frames 1\ntapp Button\n", "", 3, "bad.scn:2: unknown command \"tapp\""},
        {"bad duration", "wall 3h\n", "", 3, "bad.scn:1: wall: expected +DURATION or -DURATION"},
        {"bad key type", "set-key coins number 3\n", "", 3,
         "bad.scn:1: set-key: expected a type of int, float or text"},
        {"parse errors stop the run before it plays", "log played\nexpect-key\n", "", 3,
         "bad.scn:2: expect-key: expected KEY"},
        {"unknown option", "", "--bogus", 2, "unknown option --bogus"},
        {"option without value", "", "--frames", 2, "option --frames needs a value"},
        {"bad fps", "", "--fps 0", 2, "--fps expects frames per second above 0"},
        {"unknown start scene", "", "--scene Atlantis", 2, "unknown scene \"Atlantis\""},
        {"missing scenario", "", "--scenario /nonexistent/x.scn", 3, "cannot read the scenario file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store file. The missing-key case therefore asks for gems, a key that
        // no case sets.
        std::string args = "--headless " + Store() + " " + c.extra;
        if (!c.scenario.empty()) args += " --scenario " + Write("bad.scn", c.scenario);
        Outcome o = RunGame(args);
        EXPECT_EQ(o.code, c.code) << o.output;
        EXPECT_NE(o.output.find(c.message), std::string::npos) << o.output;
        // One scenario logs this word on the line before its bad one. Finding it in the output
        // would mean that lines ran before the whole file had been parsed.
        EXPECT_EQ(o.output.find("played"), std::string::npos) << o.output;
    }
    // The value itself is valid here; the option is refused because it is given without headless
    // mode.
    Outcome o = RunGame("--fps 30");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.output.find("--fps needs --headless"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, StoreWritesOfAScenarioAreDurableAndTheReportPrints) {
    Outcome o = RunGame("--headless " + Store() + " --frames 12 --frame-report --scenario " +
                        Write("ok.scn", "set-key coins int 7\nset-key name text Ember\nframes 3\n"));
    ASSERT_EQ(o.code, 0) << o.output;
    // The 12 frames of the option and the 3 of the scenario are played in the same run and add up
    // to 15.
    EXPECT_NE(o.output.find("frame report: 15 frames, CPU per frame mean"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("p99"), std::string::npos);
    EXPECT_NE(o.output.find("peak RSS"), std::string::npos);
    // A second process reads the values back, so they must have reached the file and not just the
    // first one's memory.
    Outcome again = RunGame("--headless " + Store() + " --scenario " +
                            Write("again.scn", "expect-key coins == 7\nexpect-key name == Ember\n"));
    EXPECT_EQ(again.code, 0) << again.output;
}

TEST(DurationTest, SignedDurationsInEveryUnit) {
    EXPECT_EQ(ParseSignedDuration("+3h"), 3 * 3600000LL);
    EXPECT_EQ(ParseSignedDuration("-5m"), -300000LL);
    EXPECT_EQ(ParseSignedDuration("+1500ms"), 1500LL);
    // Parts add up: 3,600,000 ms for the hour and 1,800,000 ms for the half.
    EXPECT_EQ(ParseSignedDuration("+1h30m"), 5400000LL);
    EXPECT_EQ(ParseSignedDuration("+2.5s"), 2500LL);
    EXPECT_EQ(ParseSignedDuration("+2d"), 2 * 86400000LL);
    // A sign is required and only one is allowed, each number needs a known unit, each unit needs
    // a number, and nothing may trail behind.
    for (const char* bad : {"3h", "+", "+h", "+3", "+3x", "-3h-", "+-3h", ""})
        EXPECT_FALSE(ParseSignedDuration(bad)) << bad;
}

// Counts the frames in which it was updated.
class FrameCounter : public Component {
public:
    // Shared by all instances, so a test can read it without finding the component, but must set
    // it to zero first.
    static inline int updates = 0;
    void Update() override { ++updates; }
};

TEST(HeadlessClocksTest, WallClockFollowsFramesAndJumpsWhilePausedFramesOnlyMoveTime) {
    // Scenes are registered in static state, so the test clears them before and after itself.
    Scenes::Clear();
    Scenes::Register("Counting", [](World& w) { w.CreateObject("c").AddComponent<FrameCounter>(); });
    FrameCounter::updates = 0;
    HeadlessOptions options;
    options.nowMs = 1'000'000;
    // At 50 frames per second each frame lasts 20 ms, so 50 frames move the wall clock by exactly
    // 1,000 ms.
    options.fps = 50;
    options.scene = "Counting";
    {
        // The inner block destroys the runner and its world before the scenes are cleared.
        HeadlessRunner runner(options);
        runner.world().LoadSceneNow("Counting");
        runner.PlayFrames(50);
        EXPECT_EQ(runner.wallNowMs(), 1'001'000);
        EXPECT_EQ(FrameCounter::updates, 50);
        runner.JumpWall(-5 * 60000);
        EXPECT_EQ(runner.wallNowMs(), 1'001'000 - 300'000);
        runner.world().SetApplicationPaused(true);
        double real = Time::realtimeSinceStartup();
        // While paused, 100 frames still move both clocks by 2 s, but the component is not
        // updated. The wall clock goes from 701,000 to 703,000.
        runner.PlayFrames(100);
        EXPECT_EQ(FrameCounter::updates, 50);
        EXPECT_NEAR(Time::realtimeSinceStartup() - real, 2.0, 1e-9);
        EXPECT_EQ(runner.wallNowMs(), 1'003'000 - 300'000);
        runner.world().SetApplicationPaused(false);
        runner.PlayFrames(1);
        // Updates resume with a single one, so the frames spent in the pause are not made up for.
        EXPECT_EQ(FrameCounter::updates, 51);
    }
    Scenes::Clear();
}

TEST(CommandLineTest, OnlyRegisteredOptionsParse) {
    // Options are kept in static state, so the test resets them at both ends.
    CommandLine::Reset(true);
    CommandLine::Register("--debug", false, "debug controls");
    CommandLine::Register("--ads", true, "advertising on or off", "on|off");
    std::string error;
    EXPECT_TRUE(CommandLine::Parse({"--ads", "off", "--debug"}, &error)) << error;
    EXPECT_TRUE(CommandLine::Has("--debug"));
    EXPECT_EQ(CommandLine::Value("--ads", "on"), "off");
    EXPECT_TRUE(CommandLine::Parse({"--ads=on"}, &error));
    // Each parse starts afresh: the flag given to the previous call is no longer set.
    EXPECT_FALSE(CommandLine::Has("--debug"));
    EXPECT_EQ(CommandLine::Value("--ads", ""), "on");
    EXPECT_FALSE(CommandLine::Parse({"--services", "off"}, &error));
    EXPECT_EQ(error, "unknown option --services");
    // A flag registered without a value refuses one, and a word that is not an option is refused
    // too.
    EXPECT_FALSE(CommandLine::Parse({"--debug=1"}, &error));
    EXPECT_FALSE(CommandLine::Parse({"stray"}, &error));
    CommandLine::Reset(true);
}

} // namespace

namespace {

// A command added from outside the interpreter sees the runner's clocks as the built-ins leave them.
TEST(ScenarioExtensionTest, RegisteredCommandsRunInLineWithTheBuiltIns) {
    std::vector<int64_t> seen;
    // The first function checks a line while the scenario is parsed and the second runs it during
    // play. Both report success with an empty string. Registration has to come before Parse, which
    // rejects unknown commands.
    ScenarioCommands::Register(
        "note-wall", "note-wall",
        [](const ScenarioLine& l) -> std::string { return l.args.empty() ? "" : "no arguments"; },
        [&seen](ScenarioContext& ctx, const ScenarioLine&) -> std::string {
            seen.push_back(ctx.runner().wallNowMs());
            return {};
        });
    HeadlessOptions options;
    options.nowMs = 1'700'000'000'000;
    options.fps = 30;
    HeadlessRunner runner(options);
    std::vector<ScenarioLine> lines;
    std::string error;
    ASSERT_TRUE(
        Scenario::Parse("note-wall\n"
                        "seconds 1.5\n" // 45 frames of 1/30 s
                        "note-wall\n"
                        "wall +3h\n"
                        "note-wall\n"
                        "wall -20m\n"
                        "pause\n"
                        "frames 30\n" // the clocks run in the background
                        "resume\n"
                        "note-wall\n",
                        "inline.scn", &lines, &error))
        << error;
    EXPECT_EQ(Scenario::Play(runner, lines), exit_code::kOk);
    const int64_t t0 = 1'700'000'000'000;
    // The last reading has 1,000 ms more from the 30 paused frames and 1,200,000 ms less from the
    // jump back. Exact equality also shows that frame times are not cut to whole milliseconds: 45
    // frames of 33 ms would give 1485 and not 1500.
    EXPECT_EQ(seen, (std::vector<int64_t>{t0, t0 + 1500, t0 + 1500 + 10'800'000, t0 + 2500 + 10'800'000 - 1'200'000}));
    EXPECT_FALSE(Scenario::Parse("note-wall now\n", "inline.scn", &lines, &error));
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the file and line.
    EXPECT_EQ(error.rfind("inline.scn:1: note-wall: expected no arguments", 0), 0u) << error;
}

} // namespace
