// The frame report's scene changes: which frame counts as the build, the first frame and the hitches after.
#include "engine/runtime/SceneChangeLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(SceneChangeLog, AttributesTheBuildTheFirstFrameAndTheSlowestLaterFrameToEachChange) {
    struct Frame {
        double ms;
        const char* scene;
    };
    // The menu plays, a frame builds the home (the scene is the home after it), the home's first frame,
    // then its later frames with one hitch; then back to the menu, whose later frames stop early.
    const std::vector<Frame> frames = {
        {1, "MainMenu"},     {2, "MainMenu"},    {90, "GameRegular"}, {30, "GameRegular"}, {3, "GameRegular"},
        {25, "GameRegular"}, {4, "GameRegular"}, {60, "MainMenu"},    {8, "MainMenu"},
    };
    SceneChangeLog log;
    for (const Frame& f : frames) log.Frame(f.ms, f.scene);
    ASSERT_EQ(log.Changes().size(), 2u);
    const SceneChangeLog::Change& home = log.Changes()[0];
    EXPECT_EQ(home.from, "MainMenu");
    EXPECT_EQ(home.to, "GameRegular");
    EXPECT_EQ(home.buildMs, 90);
    EXPECT_EQ(home.firstMs, 30);
    EXPECT_EQ(home.slowestLaterMs, 25);
    EXPECT_EQ(home.slowestLaterFrame, 2);
    EXPECT_EQ(home.laterFrames, 3);
    const SceneChangeLog::Change& back = log.Changes()[1];
    EXPECT_EQ(back.buildMs, 60);
    EXPECT_EQ(back.firstMs, 8);
    EXPECT_EQ(back.laterFrames, 0);
    EXPECT_NE(log.Report().find("MainMenu -> GameRegular: built in a frame of 90.0 ms, first frame 30.0 ms"),
              std::string::npos);
}
