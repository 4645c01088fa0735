// Checks the shipped text table against the code: every key the game uses has a
// text in every language, and every language fills the same placeholders.
#include "engine/i18n/LocalizationTable.h"
#include "engine/i18n/TextFormat.h"
#include "game/core/LanguageSettings.h"
#include "game/core/Languages.h"
#include "game/core/Translations.h"
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using engine::LocalizationTable;
using tolvane::Translations;

namespace {

// The table is loaded on the first call and shared by the tests after that, so problems in the
// file are reported in whichever test asks for it first.
const LocalizationTable& Shipped() {
    static const LocalizationTable table = [] {
        LocalizationTable t;
        std::vector<LocalizationTable::Problem> problems;
        const bool ok = t.LoadFile(std::string(TOLVANE_SOURCE_DIR) + "/assets/i18n/strings.tsv", &problems);
        // Each problem is reported without stopping. An ASSERT could not be used here, because it
        // returns void and this lambda returns a table.
        for (const auto& problem : problems) ADD_FAILURE() << "strings.tsv:" << problem.line << ": " << problem.message;
        EXPECT_TRUE(ok);
        return t;
    }();
    return table;
}

// Text keys written in the code: literals given to the translation helpers or
// marked with TextKey(), and literals of the unambiguous key families.
std::map<std::string, std::string> KeysUsedBySources() {
    // Finds a helper's name, an opening bracket and a string literal, with line breaks allowed
    // between the last two; group 1 is the key. A key passed as a variable is not found this way,
    // which is why KeysUsedByMaps exists.
    static const std::regex call(
        R"re((?:Translate|FormatTranslation|TextKey|Localization::Get|LocalizedText>)\(\s*"([^"]+)")re");
    // Catches literals of these four families wherever they stand, for example in a table or a
    // conditional. As a result, any literal in the sources that looks like "egg/..." must be a
    // real text key.
    static const std::regex family(R"re("((?:time/abbr|egg|upgrade|resource)/[A-Za-z0-9_.]+)")re");
    std::map<std::string, std::string> keys;
    for (const char* dir : {"game", "app", "engine"}) {
        const fs::path root = fs::path(TOLVANE_SOURCE_DIR) / dir;
        // Iterating over a folder that does not exist would throw, so it is skipped. The test that
        // uses the scan checks for a known key to notice when nothing was read.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            // emplace keeps the first entry, so a key used in several files is reported with just
            // one of them.
            for (const std::regex* re : {&call, &family})
                for (std::sregex_iterator it(source.begin(), source.end(), *re), end; it != end; ++it)
                    keys.emplace((*it)[1].str(), fs::relative(entry.path(), TOLVANE_SOURCE_DIR).string());
        }
    }
    return keys;
}

// Collects keys the game reaches through lookup tables, where the scan may see no helper call. The
// value names the table for the failure message. A new map in Translations must be added here to
// be checked.
std::map<std::string, std::string> KeysUsedByMaps() {
    std::map<std::string, std::string> keys;
    for (const auto* map : {&Translations::upgrades(), &Translations::buildables(), &Translations::resources()})
        for (const auto& [member, key] : *map) keys.emplace(key, "Translations " + member);
    for (const auto& [member, t] : Translations::achievements()) {
        keys.emplace(t.title, "Translations " + member);
        keys.emplace(t.description, "Translations " + member);
    }
    // The purposes are listed by hand, so a new one has to be added here too.
    for (const char* purpose : {"FUNCTIONAL", "PRODUCTION", "DECORATION"})
        keys.emplace(Translations::ItemPurposeKey(purpose), "Translations purpose");
    for (std::string_view key : {tolvane::Utils::KEY_DAY, tolvane::Utils::KEY_HOUR, tolvane::Utils::KEY_MINUTE,
                                 tolvane::Utils::KEY_SECOND, tolvane::Utils::KEY_WITH_NUMBER})
        keys.emplace(std::string(key), "Utils");
    return keys;
}

} // namespace

TEST(StringsTable, HasAColumnForEveryLanguageOfTheSelector) {
    const auto& langs = Shipped().Languages();
    ASSERT_FALSE(langs.empty());
    EXPECT_EQ(langs.front(), tolvane::LanguageSettings::DEFAULT_LANGUAGE);
    // Equal counts together with the lookup of each selector language also catch a column that the
    // selector does not offer.
    EXPECT_EQ(langs.size(), tolvane::Languages::LANGUAGES.size());
    for (const auto& language : tolvane::Languages::LANGUAGES)
        EXPECT_TRUE(Shipped().HasLanguage(language.locale)) << language.locale;
}

TEST(StringsTable, EveryTextExistsInEveryLanguageWithTheSamePlaceholders) {
    const auto& t = Shipped();
    for (const std::string& key : t.Keys()) {
        const std::string* english = t.Find(key, "English");
        // A missing English text gives an empty signature here; the loop below then reports
        // English itself as missing.
        const std::string expected = english ? engine::PlaceholderSignature(*english) : "";
        for (const std::string& language : t.Languages()) {
            const std::string* text = t.Find(key, language);
            if (!text) {
                // Reports the gap and goes on, so one run lists all missing texts, and the null
                // pointer is never read.
                ADD_FAILURE() << key << " has no " << language << " text";
                continue;
            }
            EXPECT_EQ(engine::PlaceholderSignature(*text), expected) << key << " in " << language;
        }
    }
}

TEST(StringsTable, EveryKeyTheCodeUsesIsInTheTable) {
    auto keys = KeysUsedBySources();
    // The scan must see the sources at all, or it would pass on nothing.
    EXPECT_TRUE(keys.count("time/abbr/day")) << "no sources under " << TOLVANE_SOURCE_DIR;
    // Keys already found in the sources keep their file name as the place of use; the maps only
    // add the rest.
    for (auto& [key, where] : KeysUsedByMaps()) keys.emplace(key, where);
    for (const auto& [key, where] : keys) EXPECT_TRUE(Shipped().HasKey(key)) << key << " (used in " << where << ")";
}

#include "game/economy/Resource.h"
#include "game/progression/Achievements.h"

TEST(TranslationMaps, CoverEveryResourceAndAchievementOfTheGame) {
    for (tolvane::Resource r : tolvane::AllResources()) {
        const std::string key = Translations::KeyOf(Translations::resources(), tolvane::ResourceName(r));
        // The runner coin is the one resource without a text: KeyOf returns an empty key for it,
        // and the test fails if it gains one.
        if (r == tolvane::Resource::RUNNER_COIN)
            EXPECT_TRUE(key.empty());
        else
            EXPECT_TRUE(Shipped().HasKey(key)) << tolvane::ResourceName(r);
    }
    const auto& table = tolvane::Achievements::GetAchievements();
    // The same size, plus a lookup of each achievement below, rules out leftover entries for
    // achievements that no longer exist.
    EXPECT_EQ(Translations::achievements().size(), table.size());
    for (const auto& a : table) {
        const auto it = Translations::achievements().find(tolvane::AchievementIdName(a.id));
        // Must be an ASSERT, since the next lines read through the iterator.
        ASSERT_NE(it, Translations::achievements().end()) << tolvane::AchievementIdName(a.id);
        EXPECT_EQ(it->second.title, a.title);
        EXPECT_EQ(it->second.description, a.description);
    }
}

#include "engine/i18n/Localization.h"
#include "engine/i18n/PluralRules.h"
#include "engine/i18n/PluralText.h"

#include <algorithm>

namespace {

// The rows the game fills with a count of things: each needs plural forms.
std::set<std::string> CountedRows() {
    // This row is named by hand because it does not come from an achievement. Another counted text
    // outside the achievements would need adding here.
    std::set<std::string> rows = {"availablePoints"};
    for (const auto& a : tolvane::Achievements::GetAchievements()) {
        // A level is a rank, not a count: "Reach trainer level {0}" has one form.
        if (a.stat == tolvane::Stat::TRAINER_LEVEL || a.stat == tolvane::Stat::ARENA_DRAGON_LEVEL) continue;
        const std::string* english = Shipped().Find(a.description, "English");
        // A description without {0} shows no number and needs no plural forms. A missing English
        // text is skipped here, as other tests report it.
        if (english && english->find("{0}") != std::string::npos) rows.insert(a.description);
    }
    return rows;
}

} // namespace

// A row is checked if the game fills it with a count or if any language gives it plural forms. So
// forms in one language oblige all the others to have them.
TEST(StringsTable, EveryCountHasItsPluralFormInEveryLanguage) {
    const auto& t = Shipped();
    const std::set<std::string> counted = CountedRows();
    EXPECT_GE(counted.size(), 10u) << "the achievement table should supply the counted rows";
    for (const std::string& key : t.Keys()) {
        bool anyForms = false;
        for (const std::string& language : t.Languages())
            if (const std::string* text = t.Find(key, language))
                anyForms = anyForms || engine::PluralText::HasForms(*text);
        if (!anyForms && !counted.count(key)) continue;
        const std::string signature = engine::PlaceholderSignature(*t.Find(key, "English"));
        for (const auto& language : tolvane::Languages::LANGUAGES) {
            const std::string* text = t.Find(key, language.locale);
            ASSERT_NE(text, nullptr) << key;
            ASSERT_TRUE(engine::PluralText::HasForms(*text)) << key << " has no plural forms in " << language.locale;
            const auto categories = engine::PluralText::Categories(*text);
            const auto has = [&](const std::string& c) {
                return std::find(categories.begin(), categories.end(), c) != categories.end();
            };
            EXPECT_TRUE(has("other")) << key << " in " << language.locale << " lacks the \"other\" form";
            // The samples reach the different plural categories. In Polish 1 is "one", 2 and 22
            // are "few", and 5 and 12 are "many"; 12 and 22 both end in 2 yet need different
            // forms.
            for (int64_t n : {1, 2, 5, 12, 22}) {
                const std::string category = engine::PluralRules::Category(n, language.isoCode);
                EXPECT_TRUE(has(category))
                    << key << " in " << language.locale << " has no \"" << category << "\" form for " << n;
            }
            // Each form is compared on its own, because a placeholder missing from just one would
            // show only for certain counts.
            for (const std::string& category : categories)
                EXPECT_EQ(engine::PlaceholderSignature(engine::PluralText::Form(*text, category)), signature)
                    << key << " in " << language.locale << ", form " << category;
        }
    }
}

TEST(StringsTable, AchievementCountsReadGrammaticallyInPolish) {
    // Localization is global state, so the test starts from a clean one and resets it again at the
    // end for the tests that follow.
    engine::Localization::Reset();
    ASSERT_TRUE(tolvane::LanguageSettings::LoadTexts());
    engine::Localization::SetCurrentLanguage("Polish");
    struct Case {
        int32_t count;
        const char* text;
    };
    // The noun follows the count: 3 and 22 take "posiłki", 12 and 15000 take "posiłków". From
    // 15000 on display, thousands are also seen to be split by a non-breaking space, which keeps
    // the number on one line.
    const Case cases[] = {
        {1, "Ugotuj 1 posiłek w kociołku"},
        {3, "Ugotuj 3 posiłki w kociołku"},
        {12, "Ugotuj 12 posiłków w kociołku"},
        {22, "Ugotuj 22 posiłki w kociołku"},
        {15000, "Ugotuj 15\u00a0000 posiłków w kociołku"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tolvane::Utils::FormatTranslation("achievement/foodsPrepared.description", c.count), c.text);
    engine::Localization::Reset();
}
