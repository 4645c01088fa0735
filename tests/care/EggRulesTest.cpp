/*
 * Checks the rules around the egg against tables of expected values: how names and gem numbers
 * become elements, which element beats which, and what splash colours and crack counts come out.
 * The EggMemory tests go through a store that their fixture supplies. They write with the setters
 * and look at the raw string, then put bad strings straight into the store and read with the
 * getters, so both the stored format and the fallbacks are pinned. The other tests call static
 * functions and share no state.
 */
#include "game/care/EggCracks.h"
#include "game/care/EggMemory.h"
#include "game/care/ElementsHelper.h"
#include "game/care/PotionSplash.h"
#include "game/care/ScalesColourPotionsGenerator.h"
#include "support/StoreFixture.h"

using namespace tolvane;

using EggMemoryTest = StoreFixture;

TEST(ElementsHelper, NamesGemsIconsAndSounds) {
    struct Case {
        const char* name;
        Elements element;
        const char* icon;
        const char* sound;
    };
    const Case cases[] = {
        {"FIRE", Elements::FIRE, "elements_fire", "elements/fire"},
        {"ICE", Elements::ICE, "elements_ice", "elements/ice"},
        {"AIR", Elements::AIR, "elements_air", "elements/air"},
        {"THUNDER", Elements::THUNDER, "elements_thunder", "elements/electricity"},
        {"POISON", Elements::POISON, "elements_poison", "elements/poison"},
        {"WATER", Elements::WATER, "elements_water", "elements/water"},
        {"EARTH", Elements::EARTH, "elements_earth", "elements/earth"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementsHelper::stringToElement(c.name), c.element) << c.name;
        EXPECT_EQ(ElementsHelper::GetFileName(c.element), c.icon);
        EXPECT_EQ(ElementsHelper::GetSoundFilePath(c.element), c.sound);
    }
    // Names are matched exactly, so case and stray spaces matter: "Poison" and "WATER " give NONE
    // although POISON and WATER are valid.
    for (const char* other : {"fire", "NONE", "", " FIRE", "Poison", "WATER "})
        EXPECT_EQ(ElementsHelper::stringToElement(other), Elements::NONE) << '"' << other << '"';
    EXPECT_EQ(ElementsHelper::GetFileName(Elements::NONE), "");
    EXPECT_EQ(ElementsHelper::GetSoundFilePath(Elements::NONE), "");

    const Elements gems[] = {Elements::ICE,     Elements::FIRE,  Elements::AIR,
                             Elements::THUNDER, Elements::EARTH, Elements::WATER};
    for (int gem = 0; gem < 6; ++gem) EXPECT_EQ(ElementsHelper::gemNrToElement(gem), gems[gem]) << gem;
    // A gem number outside 0 to 5 becomes FIRE, not NONE, on both sides of the range. A caller
    // can't tell such a number from gem 1.
    for (int gem : {-1, 6, 7, 1000}) EXPECT_EQ(ElementsHelper::gemNrToElement(gem), Elements::FIRE) << gem;
}

TEST(ElementsHelper, EachElementBeatsExactlyOneOther) {
    const std::pair<Elements, Elements> beats[] = {
        {Elements::FIRE, Elements::POISON},   {Elements::ICE, Elements::AIR},    {Elements::AIR, Elements::EARTH},
        {Elements::THUNDER, Elements::WATER}, {Elements::POISON, Elements::ICE}, {Elements::WATER, Elements::FIRE},
        {Elements::EARTH, Elements::THUNDER},
    };
    // All 64 ordered pairs are compared with the table, so a win must not also count in reverse:
    // FIRE beats POISON, but POISON against FIRE has to be false.
    for (int a = 0; a <= 7; ++a)
        for (int d = 0; d <= 7; ++d) {
            const auto attacker = Elements(a), defender = Elements(d);
            bool expected = false;
            for (auto [x, y] : beats) expected = expected || (x == attacker && y == defender);
            EXPECT_EQ(ElementsHelper::IsWeakness(attacker, defender), expected) << a << " vs " << d;
        }
}

TEST_F(EggMemoryTest, FreshEggHasTheDefaultColoursAndStage) {
    EXPECT_EQ(EggMemory::getStadium(), EggStadium::BEGINNING);
    EXPECT_EQ(EggMemory::getScalesColor().ToRgba(), 0x3BBD17FFu); // (59, 189, 23)
    EXPECT_EQ(EggMemory::getPartsColor().ToRgba(), 0xD78500FFu); // (215, 133, 0)
    // Reading the defaults must not write them: after three getters the store still holds nothing.
    EXPECT_TRUE(store.Values().empty());
}

TEST_F(EggMemoryTest, StagesAreStoredByName) {
    // BEGINNING is also what a fresh egg reads as. Coming last, it has to replace the stored
    // IS_CRACKED, which shows that going back is a real write.
    for (EggStadium s : {EggStadium::HAS_SCALES_COLOUR, EggStadium::HAS_PARTS_COLOUR, EggStadium::HAS_ELEMENT,
                         EggStadium::IS_CRACKED, EggStadium::BEGINNING}) {
        EggMemory::setStadium(s);
        EXPECT_EQ(store.GetString(EggMemory::CURRENT_STADIUM, ""), EggStadiumName(s));
        EXPECT_EQ(EggMemory::getStadium(), s);
    }
    for (const char* bad : {"", "beginning", "CRACKED", "4"}) {
        store.SetString(EggMemory::CURRENT_STADIUM, bad);
        EXPECT_EQ(EggMemory::getStadium(), EggStadium::BEGINNING) << bad;
    }
}

TEST_F(EggMemoryTest, PotionColoursAreStoredAsHex) {
    const auto black = ScalesColourPotionsGenerator::SKIN_BLACK.ToColor();
    // The setter takes channels as floats and stores two upper-case hex digits for each, alpha
    // last: red 52 becomes 34 and alpha 1.0 becomes FF.
    EggMemory::setScalesColor(black.r, black.g, black.b, 1.0f);
    EXPECT_EQ(store.GetString(EggMemory::COLOR_SCALES, ""), "34373EFF");
    const auto blue = ScalesColourPotionsGenerator::PARTS_09.ToColor();
    EggMemory::setPartsColor(blue.r, blue.g, blue.b, 1.0f);
    EXPECT_EQ(store.GetString(EggMemory::COLOR_PARTS, ""), "0000FFFF");
    // Every potion survives the round trip through the store exactly.
    for (const auto& potion : ScalesColourPotionsGenerator::skins) {
        const auto c = potion.ToColor();
        EggMemory::setScalesColor(c.r, c.g, c.b, c.a);
        // Compared as packed bytes, so a channel of 52 must still be 52 after going from float to
        // hex and back.
        EXPECT_EQ(EggMemory::getScalesColor().ToRgba(), c.ToRgba());
    }
    store.SetString(EggMemory::COLOR_PARTS, "not a colour");
    // Text that is no colour reads as opaque black, not as the default 0xD78500FF that an unset
    // parts colour has.
    EXPECT_EQ(EggMemory::getPartsColor().ToRgba(), 0x000000FFu);
    store.SetString(EggMemory::COLOR_SCALES, "");
    EXPECT_EQ(EggMemory::getScalesColor().ToRgba(), 0x3BBD17FFu);
}

TEST(ScalesColourPotionsGenerator, ListsInTheirShowingOrder) {
    using G = ScalesColourPotionsGenerator;
    ASSERT_EQ(G::skins.size(), 8u);
    EXPECT_EQ(G::skins[2], G::SKIN_GREEN);
    EXPECT_EQ(G::skins[3], G::SKIN_PURPLE);
    EXPECT_EQ(G::skins[7], G::SKIN_PINK);
    ASSERT_EQ(G::parts.size(), 9u);
    EXPECT_EQ(G::parts[1], (G::Rgba32{215, 133, 0, 255}));
    // The list counts from 0, so the blue at index 8 is the one PARTS_09 stores as 0000FFFF above.
    EXPECT_EQ(G::parts[8], (G::Rgba32{0, 0, 255, 255}));
}

TEST(PotionSplash, StaysVisibleOnAShellOfItsOwnColour) {
    using engine::Color;
    const Color egg = Color::FromRgb(0xFFF4E4);
    struct Case {
        const char* name;
        Color splash, behind;
        bool own;
    };
    // With own set, the splash must come back unchanged; otherwise it is too close to what lies
    // behind it and has to be shaded.
    const Case cases[] = {
        {"black on the white egg", ScalesColourPotionsGenerator::SKIN_BLACK.ToColor(), egg, true},
        {"red on the white egg", ScalesColourPotionsGenerator::SKIN_RED.ToColor(), egg, true},
        {"silver on the white egg", ScalesColourPotionsGenerator::SKIN_SILVER.ToColor(), egg, false},
        {"lavender on a silver shell", ScalesColourPotionsGenerator::PARTS_08.ToColor(), Color(1, 1, 1), false},
        {"black on a black shell", ScalesColourPotionsGenerator::PARTS_07.ToColor(),
         ScalesColourPotionsGenerator::SKIN_BLACK.ToColor(), false},
    };
    for (const Case& c : cases) {
        const Color shown = PotionSplash::VisibleOn(c.splash, c.behind);
        if (c.own) {
            EXPECT_EQ(shown, c.splash) << c.name;
            continue;
        }
        // Shaded away from the shell, by a clear step in brightness.
        const auto level = [](const Color& x) { return 0.2126f * x.r + 0.7152f * x.g + 0.0722f * x.b; };
        // The weights add up to 1, so white has level 1 and a splash on it must end below 0.75.
        // SKIN_BLACK has a level of about 0.215, so there the splash must rise above 0.465.
        EXPECT_GT(std::fabs(level(shown) - level(c.behind)), 0.25f) << c.name;
        EXPECT_EQ(shown.a, c.splash.a) << c.name;
    }
}

TEST(EggCracks, GrowWithEveryTapAndAreWholeAtTheHatch) {
    EXPECT_EQ(EggCracks::SegmentsFor(0, 12), 0);
    int last = 0;
    for (int taps = 1; taps <= 12; ++taps) {
        // The count has to grow at each of the 12 taps, starting from 0, so SEGMENTS can't be less
        // than 12 without two taps sharing a count and failing here.
        EXPECT_GT(EggCracks::SegmentsFor(taps, 12), last) << taps;
        last = EggCracks::SegmentsFor(taps, 12);
    }
    EXPECT_EQ(last, EggCracks::SEGMENTS);
    EXPECT_EQ(EggCracks::SegmentsFor(40, 12), EggCracks::SEGMENTS);
    // A hatch that needs no taps gives no cracks, however many taps are passed in here.
    EXPECT_EQ(EggCracks::SegmentsFor(3, 0), 0);
}
