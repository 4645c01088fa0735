/*
 * Checks pixel access, blending, flipping, resizing and PNG files on tiny images whose results can
 * be worked out by hand. Colours are packed with red in the top byte and alpha in the lowest.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;

TEST(Image, PixelAccessBlendAndFlip) {
    Image img(3, 2, 0x000000FFu);
    img.SetPixel(0, 0, 0xFF0000FFu);
    img.SetPixel(9, 9, 0xFFFFFFFFu); // ignored
    EXPECT_EQ(img.GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(img.GetPixel(-1, 0), 0u);
    // White at alpha 128 over opaque black gives 128 per channel, and the result stays opaque.
    img.BlendPixel(1, 0, 0xFFFFFF80u);
    EXPECT_NEAR(static_cast<int>(img.GetPixel(1, 0) >> 24), 128, 1);
    EXPECT_EQ(img.GetPixel(1, 0) & 0xFFu, 0xFFu);
    img.FlipVertical();
    EXPECT_EQ(img.GetPixel(0, 1), 0xFF0000FFu);
    // Black, red and the blended grey.
    EXPECT_EQ(img.CountColours(), 3);
}

TEST(Image, ResizeKeepsTransparentEdgesClean) {
    Image img(4, 4, 0x00000000u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) img.SetPixel(x, y, 0xFF8000FFu);
    Image half = img.Resized(2, 2);
    // The half-covered sample keeps the orange, not a darkened blend with transparent black.
    const std::uint32_t p = half.GetPixel(0, 0);
    // The shift drops alpha, so only the colour is compared.
    EXPECT_EQ(p >> 8, 0xFF8000u);
}

TEST(Image, PngRoundTripAndBadFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane_image_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Image img(5, 3, 0x336699FFu);
    // A mostly transparent pixel shows that colour survives the file without being multiplied by
    // alpha.
    img.SetPixel(4, 2, 0x11223344u);
    const std::string path = (dir / "a.png").string();
    ASSERT_TRUE(img.WritePng(path));
    auto back = Image::LoadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Width(), 5);
    EXPECT_EQ(back->Height(), 3);
    EXPECT_EQ(back->GetPixel(4, 2), 0x11223344u);
    EXPECT_EQ(back->GetPixel(0, 0), 0x336699FFu);

    EXPECT_FALSE(Image::LoadPng((dir / "missing.png").string()).has_value());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream((dir / "junk.png").string()) << "not a png at all";
    EXPECT_FALSE(Image::LoadPng((dir / "junk.png").string()).has_value());
    EXPECT_FALSE(Image().WritePng((dir / "empty.png").string()));
    EXPECT_FALSE(img.WritePng((dir / "no-such-dir" / "x.png").string()));
    std::filesystem::remove_all(dir);
}
