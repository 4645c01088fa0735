/*
 * Fills numbered placeholders in a pattern from a list of arguments and reduces a pattern to the
 * set of placeholders it uses. Both treat doubled braces as literal text and ignore braces that
 * hold no plain number.
 */
#include "engine/i18n/TextFormat.h"

#include <gtest/gtest.h>

using engine::FormatText;
using engine::PlaceholderSignature;

TEST(TextFormat, FillsPlaceholdersAndKeepsMalformedOnesAsTheyStand) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"Lvl {0}", "Lvl 7"},
        {"{0}{0}", "77"},
        {"{1} of {0}", "name of 7"},
        {"{{0}} is {0}", "{0} is 7"},
        {"no placeholder", "no placeholder"},
        {"", ""},
        // A translator's slip must show as text, never crash or throw.
        {"{", "{"},
        {"}", "}"},
        {"{0", "{0"},
        {"Lvl {x}", "Lvl {x}"},
        {"{2} left", "{2} left"},
        {"{-1}", "{-1}"},
        {"{ 0}", "{ 0}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"end {", "end {"},
        {"{{", "{"},
    };
    // There are two arguments, so {2} is out of range and stays as written, as does an index too
    // large for an integer.
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, {"7", "name"}), c.expected) << c.pattern;
}

TEST(TextFormat, ArgumentTextIsNotFormattedAgain) {
    EXPECT_EQ(FormatText("{0} is tired", {"{1}"}), "{1} is tired");
    EXPECT_EQ(FormatText("{0}", {}), "{0}");
}

TEST(TextFormat, SignatureListsEachPlaceholderOnce) {
    EXPECT_EQ(PlaceholderSignature("Win {0} battles"), "{0}");
    // Sorted and without repeats, so a translation that reorders its placeholders keeps the same
    // signature.
    EXPECT_EQ(PlaceholderSignature("{1} {0} {1}"), "{0},{1}");
    EXPECT_EQ(PlaceholderSignature("{{0}} and {x}"), "");
    EXPECT_EQ(PlaceholderSignature("plain"), "");
}
