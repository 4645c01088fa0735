/*
 * Checks the rules behind the game's on-screen panels. The first tests call static functions that
 * turn record values into text, bar fill, the next stage or a cleaned name, and need no world. The
 * last two run a UIGame component in a real world over an in-memory store, to check its speed
 * button and what it does to the record when created.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameMemory.h"
#include "game/pet/DragonInformationPanel.h"
#include "game/pet/DragonNamePanel.h"
#include "game/pet/Property.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/UIGame.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(DragonInformationPanelTest, GrowthShowsAsAPercentageWithTwoDecimals) {
    struct Case {
        float progress;
        const char* shown;
    };
    // Growth is a tenth of the progress, limited to 0 to 100, so 333 shows as 33.30 and 1500 as
    // 100.00.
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
    // ADULT returns itself, so asking again at the last stage changes nothing.
    EXPECT_EQ(UIGame::NextStage(DragonStadium::ADULT), DragonStadium::ADULT);
}

TEST(DragonNamePanelTest, NamesAreStoredWithoutSurroundingWhiteSpace) {
    EXPECT_EQ(DragonNamePanel::CleanName("  Ember \t"), "Ember");
    EXPECT_EQ(DragonNamePanel::CleanName("   "), "");
    EXPECT_EQ(DragonNamePanel::CleanName("Old Smoky"), "Old Smoky");
}

class UIGameWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is installed before the world exists because UIGame uses the saved record as
        // soon as it is created. TearDown goes the other way and drops the world first. The time
        // scale is global, so it is put back for later tests.
        engine::SetPrefs(&store);
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
        hud = &world->CreateObject("HUD").AddComponent<UIGame>();
        world->Frame(1.0 / 60.0);
    }
    void TearDown() override {
        world.reset();
        engine::Time::setTimeScale(1.0f);
        engine::SetPrefs(nullptr);
    }
    engine::MemoryStore store;
    std::unique_ptr<engine::World> world;
    UIGame* hud = nullptr;
};

TEST_F(UIGameWorldTest, TwoPressesWithinFiftyMillisecondsChangeTheSpeedOnce) {
    hud->ChangeTimeSpeed();
    hud->ChangeTimeSpeed();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_TRUE(hud->isTimeAccelerated);
    // Six frames make 0.1 s, well past the 50 ms during which a second press is ignored.
    for (int i = 0; i < 6; ++i) world->Frame(1.0 / 60.0);
    hud->ChangeTimeSpeed();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UIGameWorldTest, TheHudCountsAVisitAndAnAdultWithEggIsAnAdultAgain) {
    DragonMemory::setDragonStadium(DragonStadium::ADULT_WITH_EGG);
    // Read after SetUp, whose own HUD may already have been counted. No frame runs after the
    // second HUD is added, so adding the component must itself do the work.
    const int32_t before = GameMemory::GetVisitsInGameplay();
    world->CreateObject("HUD2").AddComponent<UIGame>();
    EXPECT_EQ(DragonMemory::getDragonStadium(), DragonStadium::ADULT);
    EXPECT_EQ(GameMemory::GetVisitsInGameplay(), before + 1);
}

} // namespace
} // namespace tolvane
