// Numbers and plural forms as each of the game's languages writes them.
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberFormat.h"
#include "engine/i18n/PluralRules.h"
#include "engine/i18n/PluralText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Two bytes in UTF-8 and easily mistaken for a plain space in failure output; a normal space in
// the expected texts would not match.
const std::string NB = "\u00a0"; // no-break space

TEST(NumberFormat, EachLanguageGroupsAndMarksDecimalsItsOwnWay) {
    struct Case {
        const char* locale;
        std::string integer, decimal, percent, kilograms;
    };
    // Spanish and Polish group only from five digits on: 4525 stays whole while 15000 is split.
    // German and Spanish put a no-break space before the percent sign, English and Polish do not.
    const Case cases[] = {
        {"en", "15,000", "4,525.00", "50.50%", "4,525.00" + NB + "kg"},
        {"de", "15.000", "4.525,00", "50,50" + NB + "%", "4.525,00" + NB + "kg"},
        {"es", "15.000", "4525,00", "50,50" + NB + "%", "4525,00" + NB + "kg"},
        {"pl", "15" + NB + "000", "4525,00", "50,50%", "4525,00" + NB + "kg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Integer(15000, c.locale), c.integer) << c.locale;
        EXPECT_EQ(NumberFormat::Decimal(4525.0, 2, c.locale), c.decimal) << c.locale;
        EXPECT_EQ(NumberFormat::Percent(50.5, 2, c.locale), c.percent) << c.locale;
        EXPECT_EQ(NumberFormat::Measure(4525.0, 2, "kilogram", c.locale), c.kilograms) << c.locale;
    }
}

TEST(NumberFormat, BrokenFiguresAndRoundingNeverShowOddSigns) {
    // Not-a-number and infinity are written as zero, with the decimals asked for, so no "nan" or
    // "inf" reaches the screen.
    EXPECT_EQ(NumberFormat::Decimal(std::nan(""), 2, "en"), "0.00");
    EXPECT_EQ(NumberFormat::Percent(std::numeric_limits<double>::infinity(), 2, "en"), "0.00%");
    // Rounding to two decimals leaves a negative zero, whose sign must be dropped; -1.5 below
    // keeps its sign because digits remain.
    EXPECT_EQ(NumberFormat::Decimal(-0.001, 2, "en"), "0.00"); // no "-0.00"
    EXPECT_EQ(NumberFormat::Decimal(-1.5, 2, "de"), "-1,50");
    EXPECT_EQ(NumberFormat::Decimal(2.345, 9, "en"), "2.345000"); // at most six decimals
    // Up to a number of decimals: trailing zeros dropped, the language's decimal sign kept.
    EXPECT_EQ(NumberFormat::UpTo(0.1670125, 3, "en"), "0.167");
    // The comma is the German decimal sign here, not a thousands separator: the value rounds to
    // 1.216.
    EXPECT_EQ(NumberFormat::UpTo(1.2160001, 3, "de"), "1,216");
    EXPECT_EQ(NumberFormat::UpTo(2.0, 3, "pl"), "2");
    EXPECT_EQ(NumberFormat::UpTo(std::nan(""), 3, "en"), "0");
    // The lowest 64-bit value has no positive counterpart in its type, so code that negates first
    // and then formats would overflow.
    EXPECT_EQ(NumberFormat::Integer(INT64_MIN, "en"), "-9,223,372,036,854,775,808");
    // An unknown unit is left out and the number still appears.
    EXPECT_EQ(NumberFormat::Measure(1.2, 1, "no-such-unit", "en"), "1.2");
}

TEST(NumberFormat, EmptyLocaleFollowsTheCurrentLanguage) {
    Localization::Reset();
    ASSERT_TRUE(Localization::Table().LoadTsv("key\tEnglish\tGerman\nx\ty\tz\n"));
    // Languages are known by their table column names; this ties "German" to the locale that
    // number and plural rules use when none is passed.
    Localization::SetLanguageLocale("German", "de");
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(NumberFormat::Integer(15000), "15.000");
    EXPECT_EQ(PluralRules::Category(1), "one");
    // A language nobody gave a locale follows English.
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Localization::CurrentLocale(), "en");
    EXPECT_EQ(NumberFormat::Integer(15000), "15,000");
    // Language and locale are static, so later tests with an empty locale would otherwise inherit
    // them.
    Localization::Reset();
}

TEST(PluralRules, CategoriesOfTheGameLanguages) {
    struct Case {
        const char* locale;
        int64_t count;
        const char* category;
    };
    // In Polish, "few" needs a last digit of 2 to 4 but not a number ending in 12 to 14: 22 is
    // "few", 12 is "many". Only 1 itself is "one", so 101 is "many".
    const Case cases[] = {
        {"en", 1, "one"},    {"en", 0, "other"}, {"en", 2, "other"}, {"de", 1, "one"},
        {"de", 21, "other"}, {"es", 1, "one"},   {"es", 5, "other"}, {"pl", 1, "one"},
        {"pl", 2, "few"},    {"pl", 4, "few"},   {"pl", 5, "many"},  {"pl", 12, "many"},
        {"pl", 14, "many"},  {"pl", 22, "few"},  {"pl", 0, "many"},  {"pl", 101, "many"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralRules::Category(c.count, c.locale), c.category) << c.locale << " " << c.count;
}

TEST(PluralText, PicksTheFormOfTheCountAndWritesTheNumber) {
    const std::string polish =
        "one:{0} dostępny punkt|few:{0} dostępne punkty|many:{0} dostępnych punktów|other:{0} dostępnego punktu";
    EXPECT_EQ(PluralText::Format(polish, 1, "pl"), "1 dostępny punkt");
    EXPECT_EQ(PluralText::Format(polish, 3, "pl"), "3 dostępne punkty");
    EXPECT_EQ(PluralText::Format(polish, 12, "pl"), "12 dostępnych punktów");
    // The count chooses the form, and the number is then written by the locale's grouping rules,
    // here with a no-break space.
    EXPECT_EQ(PluralText::Format(polish, 15000, "pl"), "15" + NB + "000 dostępnych punktów");
    EXPECT_EQ(PluralText::Format("one:{0} Punkt|other:{0} Punkte", 15000, "de"), "15.000 Punkte");
    // A single form serves every count; a missing category falls back to "other".
    EXPECT_EQ(PluralText::Format("Level {0}", 2000, "en"), "Level 2,000");
    // Polish puts 3 in "few", which this text does not offer, so "other" is used.
    EXPECT_EQ(PluralText::Format("one:{0} point|other:{0} points", 3, "pl"), "3 points");
    // Categories come back in the order in which the text lists them.
    EXPECT_EQ(PluralText::Categories(polish), (std::vector<std::string>{"one", "few", "many", "other"}));
    // Only the exact shape counts as forms: a colon or a bar in ordinary text does not.
    for (const char* text : {"Watch a video: full energy", "a|b", "one:x|", "lots:x|other:y", ""})
        EXPECT_FALSE(PluralText::HasForms(text)) << text;
    // A lone "other" is enough to count as forms; the rejected "one:x|" above ends in an empty
    // part.
    EXPECT_TRUE(PluralText::HasForms("other:{0} s"));
}

} // namespace
} // namespace engine
