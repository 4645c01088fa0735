/*
 * Loads small tab-separated tables from memory and checks what can be looked up afterwards, first
 * on a table alone and then through the static Localization, which adds a current language and
 * change listeners. A lookup goes from the requested language to the first one and then to the key
 * itself. The static part keeps its state between tests, so its test resets it at both ends. The
 * last test reduces system locale names to language codes.
 */
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizationTable.h"

#include <gtest/gtest.h>

using engine::Localization;
using engine::LocalizationTable;

namespace {
const char* kTable =
    "\xEF\xBB\xBF# texts\r\n"
    "key\tEnglish\tGerman\r\n"
    "\r\n"
    "# group\r\n"
    "hello\tHello\tHallo\r\n"
    "onlyEnglish\tOnly\t\r\n"
    "lines\tOne\\nTwo\\tTab\\\\\tEins\r\n";
}

TEST(LocalizationTable, ReadsGroupsCommentsEscapesAndWindowsLineEnds) {
    LocalizationTable t;
    std::vector<LocalizationTable::Problem> problems;
    ASSERT_TRUE(t.LoadTsv(kTable, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(t.Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(t.Lookup("hello", "German"), "Hallo");
    EXPECT_EQ(t.Lookup("lines", "English"), "One\nTwo\tTab\\");
    // Only hello, onlyEnglish and lines count; the header, comments and blank lines yield no keys.
    EXPECT_EQ(t.Keys().size(), 3u);
}

TEST(LocalizationTable, MissingTextFallsBackToFirstLanguageThenToKey) {
    LocalizationTable t;
    ASSERT_TRUE(t.LoadTsv(kTable));
    // Find is strict and treats an empty cell as missing, while Lookup falls back to English for
    // the same key.
    EXPECT_EQ(t.Find("onlyEnglish", "German"), nullptr);
    EXPECT_EQ(t.Lookup("onlyEnglish", "German"), "Only");
    EXPECT_EQ(t.Lookup("hello", "Klingon"), "Hello");
    EXPECT_EQ(t.Lookup("nope", "German"), "nope");
}

TEST(LocalizationTable, ReportsBrokenRowsButKeepsTheRest) {
    LocalizationTable t;
    std::vector<LocalizationTable::Problem> problems;
    EXPECT_FALSE(t.LoadTsv("key\tEnglish\tGerman\na\tA\n\tno key\tx\nb\tB\tBB\nb\tdup\tdup\n", &problems));
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[1].line, 3);
    EXPECT_EQ(problems[2].line, 5);
    EXPECT_EQ(t.Lookup("a", "German"), "A");
    EXPECT_EQ(t.Lookup("b", "German"), "BB");
    EXPECT_FALSE(LocalizationTable().LoadFile("/nonexistent/strings.tsv"));
}

TEST(Localization, UnknownLanguageIsIgnoredAndListenersHearEveryChange) {
    Localization::Reset();
    ASSERT_TRUE(Localization::Table().LoadTsv(kTable));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    int heard = 0;
    std::string label;
    const int handle = Localization::AddListener([&] {
        ++heard;
        label = Localization::Get("hello");
    });
    EXPECT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(label, "Hallo");
    // A refused language changes nothing and calls no listener, which is why the count stays at 1.
    EXPECT_FALSE(Localization::SetCurrentLanguage("French"));
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(heard, 1);
    Localization::RemoveListener(handle);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(heard, 1);
    Localization::Reset();
}

TEST(Localization, LocaleLanguageCode) {
    // The code is the leading run of letters in lower case, so "EN_us" gives "en". "C", "POSIX"
    // and names without leading letters name no language and give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"pl", "pl"},    {"es-MX", "es"}, {"EN_us", "en"},    {"pl:en", "pl"}, {"C", ""},
        {"POSIX", ""},         {"C.UTF-8", ""}, {"", ""},        {"sr@latin", "sr"}, {"123", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(engine::LocaleLanguageCode(locale), code) << locale;
}
