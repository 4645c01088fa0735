/*
 * Checks the achievement list as the player reads it: its texts and its order. One test walks the
 * whole table against the translation catalogue, the other sets stats and flags and builds the
 * list from them. The fixture supplies English, so texts can be compared literally.
 */
#include "game/progression/AchievementList.h"

#include "engine/i18n/NumberFormat.h"

#include "game/core/Translations.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievementsMemory.h"
#include "game/progression/StatsMemory.h"
#include "support/EnglishGameFixture.h"

namespace tolvane {
namespace {

using AchievementListTest = test::EnglishGameFixture;

TEST_F(AchievementListTest, TextKeysMatchTheTranslationCatalogue) {
    const auto& catalogue = Translations::achievements();
    for (const Achievement& a : Achievements::GetAchievements()) {
        const auto it = catalogue.find(AchievementIdName(a.id));
        ASSERT_NE(it, catalogue.end()) << AchievementIdName(a.id);
        EXPECT_EQ(it->second.title, a.title) << AchievementIdName(a.id);
        EXPECT_EQ(it->second.description, a.description) << AchievementIdName(a.id);
        const auto d = AchievementList::AsDescription(a);
        // A title equal to its key means that no translation was found.
        EXPECT_NE(d.title, a.title) << "untranslated " << a.title;
        // The goal is searched for as NumberFormat writes it, so digit grouping can't hide it.
        // Goals of 1 need not be named in the text.
        if (a.valueToAchieve > 1) {
            EXPECT_NE(d.description.find(engine::NumberFormat::Integer(a.valueToAchieve, "en")), std::string::npos)
                << d.description;
        }
    }
}

TEST_F(AchievementListTest, UnfinishedFirstThenFinishedEachInTableOrder) {
    // Two ways to be finished: the trainer row by its stat reaching 5, the baby row by its flag
    // alone. The other 48 rows fill places 0 to 47.
    StatsMemory::SetStat(Stat::TRAINER_LEVEL, 5);
    AchievementsMemory::Achieve(AchievementId::EVOLUTION_FIRST_BABY);
    const auto list = AchievementList::Build();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list[0].id, AchievementId::EVOLUTION_FIRST_TEENAGER);
    EXPECT_EQ(list[1].id, AchievementId::EVOLUTION_FIRST_ADULT);
    EXPECT_EQ(list[2].id, AchievementId::TRAINER_LVL2);
    EXPECT_EQ(list[48].id, AchievementId::EVOLUTION_FIRST_BABY);
    EXPECT_EQ(list[49].id, AchievementId::TRAINER_LVL1);
    // Progress is the stat's own value, here the trainer level.
    EXPECT_EQ(AchievementList::Progress(list[2]), 5);
    EXPECT_EQ(AchievementList::ProgressText(27, 25), "27/25");
    EXPECT_EQ(list[49].description, "Reach trainer level 5") << "check the English text";
}

} // namespace
} // namespace tolvane
