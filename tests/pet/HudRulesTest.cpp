#include "game/pet/DragonInformationPanel.h"
#include "game/pet/DragonNamePanel.h"
#include "game/pet/Property.h"
#include "game/pet/UIGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(DragonInformationPanelTest, GrowthShowsAsAPercentageWithTwoDecimals) {
    struct Case {
        float progress;
        const char* shown;
    };
    for (Case c : {Case{1000, "100.00"}, {1500, "100.00"}, {0, "0.00"}, {-20, "0.00"}, {333, "33.30"}, {1, "0.10"}})
        EXPECT_EQ(DragonInformationPanel::FormatN2(DragonInformationPanel::GrowthPercentage(c.progress)), c.shown)
            << c.progress;
    EXPECT_EQ(DragonInformationPanel::FormatN2(1234567.891), "1,234,567.89");
}

TEST(PropertyTest, BarsFollowTheNeedAndEmptyBelowZero) {
    for (auto [need, fill] : {std::pair{66.0f, 0.66f}, {0.0f, 0.0f}, {-3.0f, 0.0f}, {100.0f, 1.0f}})
        EXPECT_FLOAT_EQ(Property::Fill(need), fill) << need;
}

TEST(UIGameTest, EvolutionGoesBabyTeenAdultAndNoFurther) {
    EXPECT_EQ(UIGame::NextStage(DragonStadium::BABY), DragonStadium::TEEN);
    EXPECT_EQ(UIGame::NextStage(DragonStadium::TEEN), DragonStadium::ADULT);
    EXPECT_EQ(UIGame::NextStage(DragonStadium::ADULT), DragonStadium::ADULT);
}

TEST(DragonNamePanelTest, NamesAreStoredWithoutSurroundingWhiteSpace) {
    EXPECT_EQ(DragonNamePanel::CleanName("  Ember \t"), "Ember");
    EXPECT_EQ(DragonNamePanel::CleanName("   "), "");
    EXPECT_EQ(DragonNamePanel::CleanName("Old Smoky"), "Old Smoky");
}

} // namespace
} // namespace tolvane
