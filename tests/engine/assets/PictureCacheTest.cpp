// Varying pictures kept between runs: read back instead of drawn, drawn anew when the key changes or the
// kept file is damaged, and kept nowhere without a folder.
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// Counts how often the picture is really drawn, which tells a read from the kept file apart from a
// fresh drawing.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("tolvane-picture-cache-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        Assets::SetPictureCacheFolder(folder);
    }
    void TearDown() override {
        // The registered functions capture this fixture, so they must be dropped before it is
        // destroyed.
        Assets::Clear();
        Assets::SetPictureCacheFolder({});
        std::filesystem::remove_all(folder);
    }
    // A new run of the game: the registry starts empty and registers the picture again.
    void NewRun() {
        // Also discards images already loaded, so the next load has to go to the kept file or draw
        // again.
        Assets::Clear();
        Assets::RegisterVaryingPicture(
            "portrait-test", [this] { return key; },
            [this] {
                ++drawn;
                // Each pixel depends on its position and on key. For key 1 the second-lowest byte
                // runs from 40 to 106, for key 2 from 80 to 146, so mixed-up pictures or shifted
                // pixels would not compare equal.
                Image img(8, 4);
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 8; ++x)
                        img.SetPixel(x, y, std::uint32_t((key * 40 + x * 9 + y) << 8 | (x * 36 + 3)));
                return std::optional<Image>(std::move(img));
            });
    }
    std::vector<std::filesystem::path> Kept() const {
        std::vector<std::filesystem::path> out;
        // Iterating over a folder that does not exist would throw.
        if (std::filesystem::exists(folder))
            for (const auto& f : std::filesystem::directory_iterator(folder)) out.push_back(f.path());
        return out;
    }

    std::filesystem::path folder;
    std::uint64_t key = 1;
    int drawn = 0;
};

} // namespace

TEST_F(PictureCacheTest, ALaterRunReadsThePictureBackAndAnotherKeyOrADamagedFileDrawsItAgain) {
    NewRun();
    // A copy, because the next NewRun clears the registry that owns the image.
    const Image first = *Assets::LoadImage("portrait-test");
    EXPECT_EQ(drawn, 1);
    ASSERT_EQ(Kept().size(), 1u);

    NewRun();
    const Image* again = Assets::LoadImage("portrait-test");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(drawn, 1) << "read back, not drawn";
    // Must hold before the comparison, which reads as many bytes from the second image as the
    // first one has.
    ASSERT_EQ(again->ByteSize(), first.ByteSize());
    EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.ByteSize(), again->Data())) << "the same pixels";

    key = 2; // another dragon's colours: drawn and kept beside the first
    NewRun();
    ASSERT_NE(Assets::LoadImage("portrait-test"), nullptr);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(Kept().size(), 2u);

    // Overwrites the files of both keys; only the one for key 2 is asked for again.
    for (const auto& f : Kept()) std::ofstream(f, std::ios::trunc) << "not a picture";
    NewRun();
    const Image* redrawn = Assets::LoadImage("portrait-test");
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(drawn, 3) << "a damaged file is drawn anew";
    // If the damaged file had been left in place, this run would draw a fourth time.
    NewRun();
    ASSERT_NE(Assets::LoadImage("portrait-test"), nullptr);
    EXPECT_EQ(drawn, 3) << "and replaced";

    Assets::SetPictureCacheFolder({});
    key = 3;
    NewRun();
    ASSERT_NE(Assets::LoadImage("portrait-test"), nullptr);
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(Kept().size(), 2u) << "no folder, nothing kept";
}
