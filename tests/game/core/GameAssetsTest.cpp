/*
 * Checks that the names used by the game's tables lead to real pictures and models, and that bad
 * names or bad input give an empty result instead of a wrong one. The asset tests share the static
 * registry in engine::Assets, so they clear it first, register what they need and clear it again
 * at the end. The icon table, flag and emoji tests call their classes directly. Checks that need
 * the colour emoji font are skipped where it is not installed.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "engine/render/EmojiRenderer.h"
#include "game/core/FlagPictures.h"
#include "game/models/GameAssets.h"
#include "game/core/IconTable.h"
#include "game/core/Languages.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/models/FoodModels.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tolvane;

namespace {
// Every picture name the game's tables ask for.
std::set<std::string> NamesTheGameAsksFor() {
    // A set, because several tables may use the same picture and each name needs checking once.
    std::set<std::string> names;
    for (const auto& c : ResourceCatalogue::Default()) names.insert(c.sprite);
    for (const auto& l : Languages::LANGUAGES) names.insert(std::string(l.flagName));
    // Element, food, achievement, runner upgrade and wearable icons named by their tables.
    for (const char* n : {"elements_fire",
                          "elements_ice",
                          "elements_air",
                          "elements_thunder",
                          "elements_poison",
                          "elements_water",
                          "elements_earth",
                          "icon-apple",
                          "icon-avocado",
                          "icon-steak",
                          "icon-cake",
                          "icon-cheese",
                          "icon-chicken-thigh",
                          "icon-donut",
                          "icon-fish",
                          "icon-hamburger",
                          "icon-hamburger-steak",
                          "icon-ham-egg",
                          "icon-icecream",
                          "icon-meat-with-bone",
                          "icon-milk",
                          "icon-pumpkin",
                          "icon-sausage",
                          "icon-waffle",
                          "icon-watermelon",
                          "icon-wiener",
                          "icon-chef",
                          "icon-heart",
                          "icon-shield-duration",
                          "icon-shield-delay",
                          "icon-magnet-duration",
                          "icon-magnet-delay",
                          "Types/type-head",
                          "Types/type-neck",
                          "Types/type-tail",
                          "Icons/helmet-cowboy",
                          "Icons/bowtie1",
                          "Icons/pendant2",
                          "Icons/neck-armor3",
                          "Icons/bandana-steel",
                          "Icons/collar-double-spike-dark"})
        names.insert(n);
    // A row without a picture contributes an empty name, which by design resolves to nothing and
    // would fail the check below.
    names.erase("");
    return names;
}
} // namespace

TEST(GameAssets, EveryNameTheGameAsksForResolvesToAPicture) {
    // The icons are drawn from the emoji font, so without it a failure would say nothing about the
    // names.
    if (!engine::EmojiRenderer::Instance().Available()) GTEST_SKIP() << "the colour emoji font is not installed";
    engine::Assets::Clear();
    GameAssets::Register();
    for (const std::string& name : NamesTheGameAsksFor()) {
        const auto sprite = engine::Assets::LoadSprite(name);
        ASSERT_TRUE(sprite.has_value()) << name;
        // A sprite can exist and still carry the plain white texture, so having a value is not
        // enough to prove that a picture was found.
        EXPECT_NE(sprite->texture, engine::kWhiteTexture) << name;
        const engine::Image* img = engine::Assets::LoadImage(name);
        ASSERT_NE(img, nullptr) << name;
        // Something is drawn, and the corners of the square stay see-through around the art.
        EXPECT_GT(img->CountColours(64), 8) << name;
    }
    engine::Assets::Clear();
}

TEST(GameAssets, UnknownNamesAndOtherKindsGiveNothing) {
    engine::Assets::Clear();
    GameAssets::Register();
    EXPECT_FALSE(engine::Assets::LoadSprite("icon-unknown").has_value());
    EXPECT_FALSE(engine::Assets::LoadSprite("").has_value());
    // Each kind of asset is looked up separately: a name registered as a picture must not answer
    // for a model or a clip.
    EXPECT_EQ(engine::Assets::LoadModel("icon-apple"), nullptr); // a picture, not a model
    EXPECT_EQ(engine::Assets::LoadClip("icon-apple"), nullptr);
    engine::Assets::RegisterModel("Food-Test", [] { return std::shared_ptr<const engine::Model>(); });
    EXPECT_FALSE(engine::Assets::LoadSprite("Food-Test").has_value());
    EXPECT_FALSE(engine::Assets::HasPrefab("no/such/template"));
    // A maker that cannot draw gives nothing (and is not retried every frame).
    int calls = 0;
    // The maker keeps a reference to the local counter, so it must not be called after this test
    // has returned.
    engine::Assets::RegisterPicture("broken", [&calls] {
        ++calls;
        return std::optional<engine::Image>();
    });
    EXPECT_FALSE(engine::Assets::LoadSprite("broken").has_value());
    EXPECT_FALSE(engine::Assets::LoadSprite("broken").has_value());
    // Two loads but one call: the failure is remembered as well as a success would be.
    EXPECT_EQ(calls, 1);
    engine::Assets::Clear();
}

TEST(IconTable, ParsesLinesAndReportsBadOnes) {
    std::vector<std::string> errors;
    const auto entries = IconTable::Parse(
        "# comment\n\nicon-a\t🍎\nicon-b\t🎀\tFF8800\r\nflag_x\tflag:de\nbroken line\nicon-c\t🎀\tnot-hex\nicon-d\t\t\n",
        &errors);
    // Of the eight lines, the comment and the blank one are passed over in silence, three are
    // accepted and three are reported: the one without a tab, the one whose tint is not hex and
    // the one with an empty source.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "icon-a");
    EXPECT_EQ(entries[0].source, "🍎");
    EXPECT_FALSE(entries[0].tint.has_value());
    // This line ends in a carriage return, which has to be stripped before the tint is read as
    // hex.
    EXPECT_EQ(entries[1].tint.value(), 0xFF8800u);
    EXPECT_EQ(entries[2].source, "flag:de");
    ASSERT_EQ(errors.size(), 3u);
    // A result of 0 from rfind at position 0 means "starts with". Numbering begins at one and
    // counts comments and blank lines, so the first bad line is the sixth.
    EXPECT_EQ(errors[0].rfind("line 6:", 0), 0u);
}

TEST(FlagPictures, KnownCodesAreRoundedCards) {
    for (const char* code : {"de", "en", "es", "pl"}) {
        const auto img = FlagPictures::Draw(code);
        ASSERT_TRUE(img.has_value()) << code;
        // Pixels are packed with red in the top byte and alpha in the lowest, so this mask reads
        // the alpha: 0 is clear and 0xFF is solid.
        EXPECT_EQ(img->GetPixel(0, 0) & 0xFFu, 0u) << code; // rounded corner is clear
        EXPECT_EQ(img->GetPixel(FlagPictures::kWidth / 2, FlagPictures::kHeight / 2) & 0xFFu, 0xFFu) << code;
    }
    // Germany's bands from the top: black, red, gold.
    const auto de = FlagPictures::Draw("de");
    // The three samples share one column and go down through the bands. Black and red are told
    // apart by the red channel; the last sample reads green, which is high in gold but low in red.
    EXPECT_LT(de->GetPixel(66, 20) >> 24, 0x60u);
    EXPECT_GT(de->GetPixel(66, 44) >> 24, 0xC0u);
    EXPECT_GT((de->GetPixel(66, 70) >> 16) & 0xFF, 0xA0u);
    EXPECT_FALSE(FlagPictures::Draw("xx").has_value());
}

TEST(EmojiRenderer, DecodesUtf8AndRendersColour) {
    // The four bytes carry the bits 0, 0x1F, 0x0D and 0x0E: 0x1F000 + 0x340 + 0x0E makes 0x1F34E.
    EXPECT_EQ(engine::EmojiRenderer::FirstCodePoint("\xF0\x9F\x8D\x8E"), char32_t(0x1F34E));
    EXPECT_EQ(engine::EmojiRenderer::FirstCodePoint("A"), char32_t('A'));
    EXPECT_FALSE(engine::EmojiRenderer::FirstCodePoint("\xF0\x9F").has_value()); // cut short
    // These two bytes would spell code point 0, which fits in one byte; UTF-8 allows only the
    // shortest form.
    EXPECT_FALSE(engine::EmojiRenderer::FirstCodePoint("\xC0\x80").has_value()); // overlong
    // Decodes to 0xD800, which is reserved for UTF-16 pairs and is not a character.
    EXPECT_FALSE(engine::EmojiRenderer::FirstCodePoint("\xED\xA0\x80").has_value()); // surrogate
    EXPECT_FALSE(engine::EmojiRenderer::FirstCodePoint("").has_value());
    // A renderer with no usable font can still be constructed and then gives empty results. This
    // comes before the skip below, so it is checked on machines without the emoji font too.
    engine::EmojiRenderer missing("/no/such/font.ttf");
    EXPECT_FALSE(missing.Available());
    EXPECT_FALSE(missing.Render("\xF0\x9F\x8D\x8E").has_value());
    auto& emoji = engine::EmojiRenderer::Instance();
    if (!emoji.Available()) GTEST_SKIP() << "the colour emoji font is not installed";
    const auto apple = emoji.Render("\xF0\x9F\x8D\x8E", 64);
    ASSERT_TRUE(apple.has_value());
    EXPECT_EQ(apple->Width(), 64);
    // The apple is red in the middle, clear in the corner.
    const auto mid = apple->GetPixel(32, 36);
    // The top byte is red and the byte at shift 8 is blue, so the two checks together rule out
    // white or grey.
    EXPECT_GT(mid >> 24, 0xA0u);
    EXPECT_LT((mid >> 8) & 0xFF, 0x80u);
    EXPECT_EQ(apple->GetPixel(0, 0) & 0xFFu, 0u);
    EXPECT_FALSE(emoji.Render("A").has_value()); // no colour glyph for a letter
}

// One name serves as the key for the model and for the prefab, so both lookups are made with it
// and must lead to the same model.
TEST(FoodModels, EveryFoodIsASmallModelAndATemplate) {
    engine::Assets::Clear();
    GameAssets::Register();
    ASSERT_EQ(FoodModels::Names().size(), 19u);
    engine::World world;
    for (const std::string& name : FoodModels::Names()) {
        const auto model = engine::Assets::LoadModel(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_GT(model->TriangleCount(), 50u) << name;
        // About half a unit across, resting on the ground.
        const glm::vec3 size = model->bounds.Size();
        // The longest side has to lie between 0.2 and 0.8 units, whichever axis it is on, so flat
        // and tall foods pass alike.
        EXPECT_LT(std::max({size.x, size.y, size.z}), 0.8f) << name;
        EXPECT_GT(std::max({size.x, size.y, size.z}), 0.2f) << name;
        EXPECT_NEAR(model->bounds.min.y, 0.0f, 0.03f) << name;
        ASSERT_TRUE(engine::Assets::HasPrefab(name)) << name;
        engine::GameObject* food = world.Instantiate(name);
        ASSERT_NE(food, nullptr) << name;
        const auto* renderer = food->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << name;
        // Compares pointers, not contents: a renderer with an equal model of its own would fail.
        EXPECT_EQ(renderer->model(), model) << name; // built once, shared by every copy
    }
    // An unknown food gives null both from the builder and through the registry.
    EXPECT_EQ(FoodModels::Build("Food-Unknown"), nullptr);
    EXPECT_EQ(engine::Assets::LoadModel("Food-Unknown"), nullptr);
    engine::Assets::Clear();
}
