#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
// Runs the game headless on a scenario and returns its exit code.
int RunGame(const std::filesystem::path& dir, const std::string& scenario) {
    const auto scn = dir / "shots.scn";
    std::ofstream(scn) << scenario;
    const std::string cmd = "cd '" + dir.string() + "' && '" + TOLVANE_BINARY + "' --headless --store '" +
                            (dir / "store.db").string() + "' --scene Gallery --scenario '" + scn.string() +
                            "' > run.log 2>&1";
    return std::system(cmd.c_str());
}

// The share of pixels that differ clearly between two pictures of the same size.
double ChangedShare(const engine::Image& a, const engine::Image& b) {
    long changed = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const auto p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            int d = 0;
            for (int s = 8; s < 32; s += 8)
                d += std::abs(static_cast<int>((p >> s) & 0xFF) - static_cast<int>((q >> s) & 0xFF));
            if (d > 60) ++changed;
        }
    return static_cast<double>(changed) / (static_cast<double>(a.Width()) * a.Height());
}
} // namespace

TEST(GalleryPicture, DayAndNightArePicturesNotBlankFrames) {
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane_gallery_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(RunGame(dir, "frames 30\nscreenshot shots/day.png\nseconds 3\nscreenshot shots/night.png\n"), 0)
        << "see " << (dir / "run.log").string();
    auto day = engine::Image::LoadPng((dir / "shots/day.png").string());
    auto night = engine::Image::LoadPng((dir / "shots/night.png").string());
    ASSERT_TRUE(day && night);
    EXPECT_EQ(day->Width(), 540);
    EXPECT_EQ(day->Height(), 1170);
    // A real scene has many colours; a cleared or single-colour frame has one or two.
    EXPECT_GE(day->CountColours(4096), 2000);
    EXPECT_GE(night->CountColours(4096), 2000);
    // Night changes most of the picture, and it is darker.
    EXPECT_GT(ChangedShare(*day, *night), 0.5);
    auto brightness = [](const engine::Image& img) {
        double sum = 0;
        for (int y = 0; y < img.Height(); y += 4)
            for (int x = 0; x < img.Width(); x += 4) {
                const auto p = img.GetPixel(x, y);
                sum += ((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF);
            }
        return sum;
    };
    EXPECT_LT(brightness(*night), brightness(*day) * 0.7);
    // The sky is at the top: blue by day.
    const auto sky = day->GetPixel(270, 4);
    EXPECT_GT(sky >> 8 & 0xFF, sky >> 24 & 0xFF);
    std::filesystem::remove_all(dir);
}

TEST(GalleryPicture, ScreenshotIntoAnUnwritablePlaceFailsTheScenario) {
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane_gallery_bad_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file, not a folder";
    EXPECT_NE(RunGame(dir, "screenshot blocker/shot.png\n"), 0);
    std::filesystem::remove_all(dir);
}
