/*
 * Checks how millisecond spans and translated patterns become display text. The fixture loads the
 * table and starts in English, where number and unit are joined without a space; one test switches
 * to German to show that the same formatters pick up the new pattern and units. The last test
 * needs no table and covers the small string helpers directly.
 */
#include "TextFixture.h"

#include "game/core/Utils.h"

using tolvane::Utils;

namespace {
// Everything is in milliseconds, so D is 86,400,000. The 64-bit type matters, since 400000 * D is
// far beyond 32 bits.
constexpr int64_t S = 1000, M = 60 * S, H = 60 * M, D = 24 * H;
}

class UtilsTest : public TextFixture {};

TEST_F(UtilsTest, DurationsAroundDayAndHourBoundaries) {
    struct Case {
        int64_t ms;
        const char* time;
        const char* age;
    };
    // Units are cut off, not rounded: 2 * D - 1 is 172,799,999 ms and stays at 1d 23h 59m 59s.
    // Days appear from one full day on, while hours and minutes are shown even when zero.
    const Case cases[] = {
        {0, "0h 0m 0s", "0h 0m"},
        {M + S, "0h 1m 1s", "0h 1m"},
        {H + M, "1h 1m 0s", "1h 1m"},
        {D + H + M + S, "1d 1h 1m 1s", "1d 1h 1m"},
        {D - 1, "23h 59m 59s", "23h 59m"},
        {D, "1d 0h 0m 0s", "1d 0h 0m"},
        {2 * D - 1, "1d 23h 59m 59s", "1d 23h 59m"},
        {H - 1, "0h 59m 59s", "0h 59m"},
        {999, "0h 0m 0s", "0h 0m"},
        // Far beyond what a float keeps exact: still whole units, never "24h".
        {400000 * D - 1, "399999d 23h 59m 59s", "399999d 23h 59m"},
        // A span from a clock set back reads as nothing left rather than negative numbers.
        {-5 * S, "0h 0m 0s", "0h 0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::FormatTimestampAsTime(c.ms), c.time) << c.ms;
        EXPECT_EQ(Utils::FormatTimestampAsAge(c.ms), c.age) << c.ms;
    }
}

TEST_F(UtilsTest, BuildCountdownShowsOnlyTheUnitsThatMatter) {
    struct Case {
        int64_t ms;
        int size;
        const char* text;
    };
    // Leading zero units are dropped, but once a unit is shown the smaller ones follow: H + 5 * S
    // gives "1h 0m 05s". Seconds keep two digits. A positive size wraps just the unit, not the
    // number; zero or a negative size adds no tag.
    const Case cases[] = {
        {5 * S, 0, "05s"},
        {0, 0, "00s"},
        {10 * S, 0, "10s"},
        {3 * M + 5 * S, 0, "3m 05s"},
        {H + 5 * S, 0, "1h 0m 05s"},
        {D - 1, 0, "23h 59m 59s"},
        {D, 0, "1d 0h 0m 00s"},
        {2 * D + H + 5 * S, 0, "2d 1h 0m 05s"},
        {M + 5 * S, 20, "1<size=20>m</size> 05<size=20>s</size>"},
        {5 * S, -3, "05s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::FormatBuildableItemSecondsAsTime(c.ms, c.size), c.text) << c.ms;
}

TEST_F(UtilsTest, FormattersFollowTheCurrentLanguage) {
    engine::Localization::SetCurrentLanguage("German");
    // Number and unit apart where the language writes them apart.
    EXPECT_EQ(Utils::FormatTimestampAsTime(D + 2 * H), "1 T 2 Std 0 Min 0 Sek");
    // The size tag goes around the unit before the pattern joins it to the number, so the German
    // space stays outside the tag.
    EXPECT_EQ(Utils::FormatBuildableItemSecondsAsTime(M + 5 * S, 20), "1 <size=20>Min</size> 05 <size=20>Sek</size>");
    EXPECT_EQ(Utils::FormatTranslation("lvl", 4), "Lvl. 4");
    EXPECT_EQ(Utils::FormatTranslation("dragonIsTired", "Smaug"), "Smaug ist müde");
    // A broken pattern shows as it stands; an unknown key shows the key.
    EXPECT_EQ(Utils::FormatTranslation("broken", 4), "Lvl {1");
    EXPECT_EQ(Utils::FormatTranslation("missingKey", 4), "missingKey");
}

TEST(UtilsText, SizedAbbreviationAndLeadingZero) {
    EXPECT_EQ(Utils::AddSizedAbbreviation("h", 0), "h");
    EXPECT_EQ(Utils::AddSizedAbbreviation("h", 20), "<size=20>h</size>");
    EXPECT_EQ(Utils::AppendWithZero(0), "00");
    EXPECT_EQ(Utils::AppendWithZero(9), "09");
    EXPECT_EQ(Utils::AppendWithZero(10), "10");
}
