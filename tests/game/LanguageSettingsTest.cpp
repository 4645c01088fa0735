/*
 * Checks how the game picks, stores and switches its language. StartLanguage prefers a valid
 * stored choice, then the phone's locale, then English, while Choose stores a language and makes
 * it current. The Languages selector turns a list index into such a choice, and a dropdown can
 * drive it. The fixture's store is where the tests look for what was remembered.
 */
#include "TextFixture.h"

#include "game/core/LanguageSettings.h"
#include "game/core/Languages.h"

using engine::Localization;
using tolvane::Languages;
using tolvane::LanguageSettings;

class LanguageSettingsTest : public TextFixture {};

// Regional variants share one language: de_AT gives German and es_MX Spanish. A locale the game
// has no texts for, such as fr_FR or C, falls back to English.
TEST_F(LanguageSettingsTest, FirstLanguageComesFromTheSystemLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},  {"de_AT", "German"},        {"es_MX.UTF-8", "Spanish"}, {"pl_PL", "Polish"},
        {"en_GB.UTF-8", "English"}, {"fr_FR.UTF-8", "English"}, {"C", "English"},           {"", "English"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageSettings::StartLanguage(locale), language) << locale;
}

TEST_F(LanguageSettingsTest, ChoiceSurvivesRestartAndResetForgetsIt) {
    ASSERT_TRUE(LanguageSettings::Choose("Polish"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Polish");
    // The choice must be flushed at once, not just set, or it could be lost if the app is killed
    // soon after.
    EXPECT_GE(store.FlushCount(), 1);

    // A new run of the app on a German phone keeps the player's choice.
    EXPECT_EQ(LanguageSettings::StartLanguage("de_DE.UTF-8"), "Polish");

    store.DeleteAll();
    EXPECT_EQ(LanguageSettings::StartLanguage("de_DE.UTF-8"), "German");

    // A stored name that is not one of the game's languages is not trusted.
    store.SetString(LanguageSettings::KEY, "Klingon");
    // The unknown stored name is passed over and the locale decides, just as with an empty store.
    EXPECT_EQ(LanguageSettings::StartLanguage("es_ES"), "Spanish");
    EXPECT_FALSE(LanguageSettings::Choose("Klingon"));
    // Still Polish from the first Choose: neither clearing the store nor a refused choice changes
    // the language in use.
    EXPECT_EQ(Localization::CurrentLanguage(), "Polish");
}

TEST_F(LanguageSettingsTest, SelectorSwitchesStoresAndRelabels) {
    Languages selector;
    int sounds = 0;
    selector.buttonSound = [&] { ++sounds; };
    std::string label = Localization::Get("lvl");
    // The listener holds `label` by reference, so it must not be called after this test returns.
    Localization::AddListener([&] { label = Localization::Get("lvl"); });

    EXPECT_EQ(Languages::LANGUAGES[size_t(selector.SelectedIndex())].locale, "English");
    selector.OnValueChanged(Languages::IndexOf("Spanish"));
    EXPECT_EQ(label, "Nv. {0}");
    EXPECT_EQ(store.GetString(LanguageSettings::KEY), "Spanish");
    EXPECT_EQ(Languages::LANGUAGES[size_t(selector.SelectedIndex())].originalName, "Español");
    EXPECT_EQ(sounds, 1);

    // The list has four entries, so -1 and 4 are the nearest indices outside it. Both are ignored:
    // no switch and no sound.
    selector.OnValueChanged(-1);
    selector.OnValueChanged(4);
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(sounds, 1);
}

// The order matters as well as the content, since the selector and the dropdown address languages
// by index.
TEST(LanguagesList, SelectorOrderFlagsAndNativeNames) {
    const char* expected[][3] = {
        {"German", "flag_de", "Deutsch"},
        {"English", "flag_en", "English"},
        {"Spanish", "flag_es", "Español"},
        {"Polish", "flag_pl", "Polski"},
    };
    ASSERT_EQ(Languages::LANGUAGES.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Languages::LANGUAGES[i].locale, expected[i][0]);
        EXPECT_EQ(Languages::LANGUAGES[i].flagName, expected[i][1]);
        EXPECT_EQ(Languages::LANGUAGES[i].originalName, expected[i][2]);
    }
}

#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"

TEST_F(LanguageSettingsTest, DropDownListsNativeNamesAndSwitchesOnChoice) {
    engine::World world;
    engine::Dropdown list("language-dropdown");
    Localization::SetCurrentLanguage("German");
    auto& selector = world.CreateObject("settings").AddComponent<Languages>();
    selector.dropdown = &list;
    int sounds = 0;
    selector.buttonSound = [&] { ++sounds; };
    // The dropdown is attached before this frame and its options are read only after it.
    world.Frame(1.0 / 60.0);

    ASSERT_EQ(list.options.size(), 4u);
    EXPECT_EQ(list.options[0].text, "Deutsch");
    EXPECT_EQ(list.options[2].text, "Español");
    EXPECT_EQ(list.Value(), 0); // the current language is selected, without counting as a choice
    EXPECT_EQ(sounds, 0);
    // Showing the current language must not store it; a stored name would from then on override
    // the phone's locale.
    EXPECT_FALSE(store.HasKey(LanguageSettings::KEY));

    // Setting the value from outside acts like a player's pick: index 3 is Polish, which is made
    // current, stored and confirmed with one sound.
    list.SetValue(3);
    EXPECT_EQ(Localization::CurrentLanguage(), "Polish");
    EXPECT_EQ(store.GetString(LanguageSettings::KEY), "Polish");
    EXPECT_EQ(sounds, 1);
}
