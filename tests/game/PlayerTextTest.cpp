// The dragon's name as kept and as shown, for names of any length and script.
#include "game/core/PlayerText.h"

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(PlayerText, NamesAreTrimmedCutAndShownWhole) {
    // `shown` is how the typed text would be shown if it were stored as it stands.
    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"  Ember \t", "Ember", "  Ember \t"},
        {"   ", "", "   "},
        {"WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW"},
        // Cut at 16 characters; a cut that ends in a space loses it.
        {"Ember the Magnificent", "Ember the Magnif", "Ember the Magni\u2026"},
        {"Fifteen chars a second", "Fifteen chars a", "Fifteen chars a\u2026"},
        // Characters, not bytes: 17 two-byte letters.
        {"\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c",
         "\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c",
         "\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u017c\u2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerText::CleanName(c.typed), c.stored) << c.typed;
        EXPECT_EQ(PlayerText::ShownName(c.typed), c.shown) << c.typed;
        EXPECT_EQ(PlayerText::ShownName(c.stored), c.stored) << "a stored name is shown whole";
    }
}

// Inside a translated sentence the name reads back exactly as typed, never as tags.
TEST(PlayerText, ANameInASentenceIsNeverMarkup) {
    for (const char* name : {"<size=900><color=#FF0000>X", "</noparse><b>", "a<b", "<noparse>"}) {
        const std::string sentence = "<size=40>" + PlayerText::NameInMarkup(name) + "</size> sleeps";
        EXPECT_EQ(engine::RichText::PlainText(sentence), PlayerText::ShownName(name) + " sleeps") << name;
    }
}

} // namespace
} // namespace tolvane
