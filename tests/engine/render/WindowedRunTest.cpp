#include "engine/platform/AppPauseState.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using engine::AppPauseState;

TEST(AppPauseState, ResumesOnlyWhenEveryReasonHasCleared) {
    using R = AppPauseState::Reason;
    struct Step {
        R reason;
        bool on;
        bool changed;
        bool paused;
    };
    const Step steps[] = {
        {R::Unfocused, true, true, true}, // focus lost: pause
        {R::Minimized, true, false, true}, // minimised too: still paused, nothing new to tell
        {R::Unfocused, false, false, true}, // focus back while minimised: stay paused
        {R::Minimized, false, true, false}, // restored: resume
        {R::Background, false, false, false}, // a foreground event while running changes nothing
        {R::Background, true, true, true},
        {R::Background, true, false, true}, // repeated events are not repeated pauses
    };
    AppPauseState s;
    int i = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(s.Set(st.reason, st.on), st.changed);
        EXPECT_EQ(s.paused(), st.paused);
    }
}

TEST(WindowedRun, OpensTheGalleryInAWindowAndQuitsCleanly) {
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The off-screen video driver stands in for a display: the same window code path, no desktop needed.
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(TOLVANE_BINARY) +
                            "' --store '" + (dir / "store.db").string() +
                            "' --scene Gallery --window-frames 8 --frame-report --window-screenshot '" +
                            (dir / "last.png").string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
    const int status = pclose(pipe.release());
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("window report: first frame presented"), std::string::npos) << out;
    EXPECT_NE(out.find("8 frames"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "store.db")); // the final flush wrote the store
    const auto shot = engine::Image::LoadPng((dir / "last.png").string());
    ASSERT_TRUE(shot.has_value()) << out;
    EXPECT_GT(shot->CountColours(2048), 1000); // the window showed the scene, not a cleared frame
    std::filesystem::remove_all(dir);

    // A bad frame count is a usage error, before any window opens.
    const std::string bad = "'" + std::string(TOLVANE_BINARY) + "' --window-frames none > /dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
}
