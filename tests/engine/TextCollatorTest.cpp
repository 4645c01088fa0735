/*
 * Sorts word lists by the alphabet of a given language and compares the result with hand-ordered
 * lists, then checks single comparisons under an unknown language code. A last table checks how
 * whole numbers are grouped per language, with the language passed in each call.
 */
#include "engine/i18n/NumberFormat.h"
#include "engine/i18n/TextCollator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextCollator;

// Each language's own alphabet, where a byte compare of UTF-8 puts the accented letters last.
TEST(TextCollator, OrdersLettersAsEachLanguageDoes) {
    struct Case {
        const char* language;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        {"pl", {"lody", "łosoś", "mleko", "zupa", "źrebię", "żurek"}},
        {"pl", {"Arbuz", "Ąkla", "Bób", "Ćma", "Dynia"}},
        {"de", {"Käse", "Kuchen", "Kürbis", "Zucker"}},
        {"es", {"Dónut", "Durazno", "Nube", "Ñame", "Oca"}},
        {"en", {"apple", "Avocado", "banana"}},
    };
    for (const Case& c : cases) {
        const TextCollator collator(c.language);
        // Reversed input makes sure that a Sort which does nothing cannot pass.
        std::vector<std::string> shuffled(c.sorted.rbegin(), c.sorted.rend());
        collator.Sort(shuffled);
        EXPECT_EQ(shuffled, c.sorted) << c.language;
        // Guards the test data itself: accented letters start with bytes above all ASCII letters,
        // so a useful list must come out differently in byte order. English is exempt, as its list
        // has no accents.
        std::vector<std::string> bytes = c.sorted;
        std::sort(bytes.begin(), bytes.end());
        if (std::string_view(c.language) != "en") {
            EXPECT_NE(bytes, c.sorted) << c.language << ": the case shows nothing a byte compare gets wrong";
        }
    }
}

TEST(TextCollator, UnknownLanguageStillSortsLetters) {
    const TextCollator collator("xx");
    // By bytes "É" would come after "F"; even without rules for the language it has to sort with
    // the plain E.
    EXPECT_LT(collator.Compare("Éclair", "Fig"), 0);
    EXPECT_EQ(collator.Compare("same", "same"), 0);
    EXPECT_GT(collator.Compare("b", "a"), 0);
}

TEST(NumberFormat, ThousandsSeparatorsByLanguage) {
    struct Case {
        const char* language;
        int64_t value;
        const char* text;
    };
    // The Polish pair shows the limit: 1500 has four digits and stays whole, 15000 is split. The
    // minus sign must not count as a digit, so -2500 gets its comma after the 2.
    const Case cases[] = {
        {"en", 0, "0"},
        {"en", 15, "15"},
        {"en", 1500, "1,500"},
        {"en", -2500, "-2,500"},
        {"de", 1500, "1.500"},
        {"es", 15000, "15.000"},
        {"pl", 1500, "1500"},
        {"pl", 15000, "15\u00a0000"},
        {"en", 2147483647, "2,147,483,647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::NumberFormat::Integer(c.value, c.language), c.text) << c.language << " " << c.value;
}

} // namespace
