#include "engine/assets/Assets.h"
#include "engine/render/TextureRegistry.h"
#include "game/models/DragonColours.h"
#include "game/models/DragonPortrait.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane {
namespace {

using DragonPortraitTest = test::GameFixture;

// How much of a picture is covered, and how close its covered pixels come to a colour on average.
struct Coverage {
    double fraction = 0.0;
    int near = 0; // covered pixels within a small distance of the colour's hue
};

Coverage Measure(const engine::Image& img, const engine::Color& c) {
    Coverage out;
    int covered = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const engine::Color p = engine::Color::FromRgba(img.GetPixel(x, y));
            if (p.a < 0.5f) continue;
            ++covered;
            // Shading changes brightness: compare the colour's direction, not its level.
            const float lp = std::sqrt(p.r * p.r + p.g * p.g + p.b * p.b),
                        lc = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
            if (lp < 1e-3f) continue;
            const float cosine = (p.r * c.r + p.g * c.g + p.b * c.b) / (lp * lc);
            if (cosine > 0.97f) ++out.near;
        }
    out.fraction = double(covered) / double(img.Width() * img.Height());
    return out;
}

TEST_F(DragonPortraitTest, ShowsEachFormInItsOwnColoursFramedInThePicture) {
    const engine::Color blue = engine::Color::FromRgb(0x2F6BFF), pink = engine::Color::FromRgb(0xFF5FA8);
    for (const auto form : {DragonModel::Form::BABY, DragonModel::Form::TEEN, DragonModel::Form::ADULT}) {
        const engine::Image img = DragonPortrait::Draw({form, blue, pink}, 96);
        ASSERT_EQ(img.Width(), 96);
        const Coverage scales = Measure(img, blue), belly = Measure(img, pink);
        // The dragon fills a good part of the square but leaves the corners clear.
        EXPECT_GT(scales.fraction, 0.2) << int(form);
        EXPECT_LT(scales.fraction, 0.85) << int(form);
        EXPECT_EQ(img.GetPixel(0, 0) & 0xFFu, 0u);
        EXPECT_EQ(img.GetPixel(95, 95) & 0xFFu, 0u);
        // Its scales and its belly show their own colours.
        EXPECT_GT(scales.near, 96 * 96 / 20) << int(form);
        EXPECT_GT(belly.near, 30) << int(form);
    }
}

TEST_F(DragonPortraitTest, TheNamedPictureFollowsTheDragonsColours) {
    engine::Assets::Clear();
    DragonPortrait::Register();
    const std::string name(DragonPortrait::Name(DragonModel::Form::TEEN));
    const auto first = engine::Assets::LoadSprite(name);
    ASSERT_TRUE(first.has_value());
    // Asking again without a change keeps the same texture.
    EXPECT_EQ(engine::Assets::LoadSprite(name)->texture, first->texture);
    const engine::Color red = engine::Color::FromRgb(0xE02020);
    DragonColours::SetScales(red);
    const auto second = engine::Assets::LoadSprite(name);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(second->texture, first->texture);
    EXPECT_EQ(engine::TextureRegistry::Instance().Find(first->texture), nullptr); // the old picture is dropped
    EXPECT_GT(Measure(*engine::Assets::LoadImage(name), red).near, 200);
    engine::Assets::Clear();
}

} // namespace
} // namespace tolvane
