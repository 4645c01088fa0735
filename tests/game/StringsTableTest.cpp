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

const LocalizationTable& Shipped() {
    static const LocalizationTable table = [] {
        LocalizationTable t;
        std::vector<LocalizationTable::Problem> problems;
        const bool ok = t.LoadFile(std::string(TOLVANE_SOURCE_DIR) + "/assets/i18n/strings.tsv", &problems);
        for (const auto& problem : problems) ADD_FAILURE() << "strings.tsv:" << problem.line << ": " << problem.message;
        EXPECT_TRUE(ok);
        return t;
    }();
    return table;
}

// Text keys written in the code: literals given to the translation helpers or
// marked with TextKey(), and literals of the unambiguous key families.
std::map<std::string, std::string> KeysUsedBySources() {
    static const std::regex call(R"re((?:Translate|FormatTranslation|TextKey|Localization::Get|LocalizedText>)\(\s*"([^"]+)")re");
    static const std::regex family(R"re("((?:time/abbr|egg|upgrade|resource)/[A-Za-z0-9_.]+)")re");
    std::map<std::string, std::string> keys;
    for (const char* dir : {"game", "app", "engine"}) {
        const fs::path root = fs::path(TOLVANE_SOURCE_DIR) / dir;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex* re : {&call, &family})
                for (std::sregex_iterator it(source.begin(), source.end(), *re), end; it != end; ++it)
                    keys.emplace((*it)[1].str(), fs::relative(entry.path(), TOLVANE_SOURCE_DIR).string());
        }
    }
    return keys;
}

std::map<std::string, std::string> KeysUsedByMaps() {
    std::map<std::string, std::string> keys;
    for (const auto* map : {&Translations::upgrades(), &Translations::buildables(), &Translations::resources()})
        for (const auto& [member, key] : *map) keys.emplace(key, "Translations " + member);
    for (const auto& [member, t] : Translations::achievements()) {
        keys.emplace(t.title, "Translations " + member);
        keys.emplace(t.description, "Translations " + member);
    }
    for (const char* purpose : {"FUNCTIONAL", "PRODUCTION", "DECORATION"})
        keys.emplace(Translations::ItemPurposeKey(purpose), "Translations purpose");
    for (std::string_view key : {tolvane::Utils::KEY_DAY, tolvane::Utils::KEY_HOUR, tolvane::Utils::KEY_MINUTE,
                                 tolvane::Utils::KEY_SECOND})
        keys.emplace(std::string(key), "Utils");
    return keys;
}

} // namespace

TEST(StringsTable, HasAColumnForEveryLanguageOfTheSelector) {
    const auto& langs = Shipped().Languages();
    ASSERT_FALSE(langs.empty());
    EXPECT_EQ(langs.front(), tolvane::LanguageSettings::DEFAULT_LANGUAGE);
    EXPECT_EQ(langs.size(), tolvane::Languages::LANGUAGES.size());
    for (const auto& language : tolvane::Languages::LANGUAGES)
        EXPECT_TRUE(Shipped().HasLanguage(language.locale)) << language.locale;
}

TEST(StringsTable, EveryTextExistsInEveryLanguageWithTheSamePlaceholders) {
    const auto& t = Shipped();
    for (const std::string& key : t.Keys()) {
        const std::string* english = t.Find(key, "English");
        const std::string expected = english ? engine::PlaceholderSignature(*english) : "";
        for (const std::string& language : t.Languages()) {
            const std::string* text = t.Find(key, language);
            if (!text) {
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
    for (auto& [key, where] : KeysUsedByMaps()) keys.emplace(key, where);
    for (const auto& [key, where] : keys) EXPECT_TRUE(Shipped().HasKey(key)) << key << " (used in " << where << ")";
}

#include "game/economy/Resource.h"
#include "game/progression/Achievements.h"

TEST(TranslationMaps, CoverEveryResourceAndAchievementOfTheGame) {
    for (tolvane::Resource r : tolvane::AllResources()) {
        const std::string key = Translations::KeyOf(Translations::resources(), tolvane::ResourceName(r));
        if (r == tolvane::Resource::RUNNER_COIN)
            EXPECT_TRUE(key.empty());
        else
            EXPECT_TRUE(Shipped().HasKey(key)) << tolvane::ResourceName(r);
    }
    const auto& table = tolvane::Achievements::GetAchievements();
    EXPECT_EQ(Translations::achievements().size(), table.size());
    for (const auto& a : table) {
        const auto it = Translations::achievements().find(tolvane::AchievementIdName(a.id));
        ASSERT_NE(it, Translations::achievements().end()) << tolvane::AchievementIdName(a.id);
        EXPECT_EQ(it->second.title, a.title);
        EXPECT_EQ(it->second.description, a.description);
    }
}
