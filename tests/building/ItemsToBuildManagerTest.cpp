/*
 * Follows the record of a building slot through the key-value store: which keys are written, how
 * stored text is read back, and what each step from empty to built, upgraded and demolished leaves
 * behind. The manager is called through static functions, so the state lives in the store and in
 * the wall clock. The fixture puts a manual clock in place, and the tests move time by advancing
 * it. The order of calls matters: a kind is set, building starts, and the slot counts as built
 * after Build.
 */
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildableItemsUtil.h"
#include "game/building/ItemsToBuildManager.h"

#include "engine/core/Clocks.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

// Start of the manual clock, in milliseconds. It is not 0, because a start time of 0 reads as
// none.
constexpr int64_t T = 1'766'480'000'000;
constexpr auto SLOT = BuildableItemIds::ITEM_004;
using M = ItemsToBuildManager;

// Replaces the wall clock by one that moves when a test advances it, so remaining times are exact.
// The test framework makes a new fixture for each test, so each begins at T.
class SlotRecord : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::SetWallClock(&clock);
    }
    void TearDown() override {
        // The clock is a member of this fixture, so the global pointer to it is cleared before the
        // fixture is destroyed.
        engine::SetWallClock(nullptr);
        GameFixture::TearDown();
    }
    engine::ManualWallClock clock{T};
};

// Pins the exact text of the keys. Saved games are found by these strings, so any change of
// spelling, in "contruction" too, would leave existing records unread.
TEST_F(SlotRecord, KeysAreThePrefixesFollowedByTheSlotName) {
    M::SetBuildableItem(BuildableItemIds::ITEM_003_DRAGON_RUNNER_ENTRANCE, BuildableItems::DRAGON_RUNNER_ENTRANCE);
    EXPECT_EQ(store.GetString("Buildable-XXX-type-ITEM_003_DRAGON_RUNNER_ENTRANCE"), "DRAGON_RUNNER_ENTRANCE");
    M::StartBuilding(SLOT);
    // The start time is kept as decimal text in milliseconds.
    EXPECT_EQ(store.GetString("Buildable-XXX-contruction-ITEM_004"), std::to_string(T));
    // Sets the built flag and raises the level from 0 to 1.
    M::Build(SLOT);
    EXPECT_EQ(store.GetInt("Buildable-XXX-ITEM_004"), 1);
    EXPECT_EQ(store.GetInt("Buildable-XXX-level-ITEM_004"), 1);
    EXPECT_EQ(M::Key(M::ITEM_LAST_COLLECT_TIME, BuildableItemIds::ITEM_999),
              "ProductionItem-XXX-last-collect-ITEM_999");
    EXPECT_EQ(M::Key(M::ITEM_PRODUCED_COLLECTABLES, SLOT), "ProductionItem-XXX-produced-collectables-ITEM_004");
}

// Text that matches no kind, digits included, reads as NONE, so a damaged record looks like an
// empty slot.
TEST_F(SlotRecord, StoredKindsParseIgnoringCaseAndAnythingElseIsAnEmptySlot) {
    struct Case {
        const char* text;
        BuildableItems kind;
    };
    const Case cases[] = {{"APPLE_TREE", BuildableItems::APPLE_TREE},
                          {"apple_tree", BuildableItems::APPLE_TREE},
                          {"Fairy_Pond", BuildableItems::FAIRY_POND},
                          {"test3", BuildableItems::Test3},
                          {"", BuildableItems::NONE},
                          {"PALACE", BuildableItems::NONE},
                          {"7", BuildableItems::NONE}};
    for (const Case& c : cases) {
        store.SetString("Buildable-XXX-type-ITEM_004", c.text);
        EXPECT_EQ(M::GetBuildableItems(SLOT), c.kind) << c.text;
    }
    // A missing key gives the same result as an empty text.
    store.DeleteKey("Buildable-XXX-type-ITEM_004");
    EXPECT_EQ(M::GetBuildableItems(SLOT), BuildableItems::NONE);
    // Values read back are clamped: a negative level is 0, a start time that is not a number none.
    store.SetInt("Buildable-XXX-level-ITEM_004", -4);
    store.SetString("Buildable-XXX-contruction-ITEM_004", "soon");
    EXPECT_EQ(M::GetItemLevel(SLOT), 0);
    EXPECT_EQ(M::GetStartBuildingTime(SLOT), 0);
}

// Plays one slot from empty to demolished. The steps build on each other, so their order cannot be
// changed.
TEST_F(SlotRecord, TheLifeOfASlot) {
    const auto req = BuildableItemsConfig::GetConfig(BuildableItems::APPLE_TREE).requirements;
    EXPECT_FALSE(M::IsUnderConstruction(SLOT));
    EXPECT_FALSE(M::IsBuildingDone(SLOT, req)); // empty: nothing to finish
    M::SetBuildableItem(SLOT, BuildableItems::APPLE_TREE);
    M::StartBuilding(SLOT);
    EXPECT_TRUE(M::IsUnderConstruction(SLOT));
    // 296 of the apple tree's 300 seconds pass, which leaves 4; the next advance reaches the end
    // exactly.
    clock.Advance(296'000);
    EXPECT_EQ(BuildableItemsUtil::GetTimeToBuild(req, SLOT), 4);
    EXPECT_FALSE(M::IsBuildingDone(SLOT, req));
    clock.Advance(4'000);
    EXPECT_TRUE(M::IsBuildingDone(SLOT, req));
    M::Build(SLOT);
    EXPECT_TRUE(M::IsBuilt(SLOT));
    EXPECT_EQ(M::GetItemLevel(SLOT), 1);

    // An upgrade: not built, a new start, the level kept; its time is scaled from level 1.
    M::LevelUp(SLOT);
    EXPECT_FALSE(M::IsBuilt(SLOT));
    EXPECT_EQ(M::GetItemLevel(SLOT), 1);
    // 300 s × 1.25 × level 1 = 375 s, all of it remaining because the clock has not moved since
    // LevelUp.
    EXPECT_EQ(BuildableItemsUtil::GetTimeToBuild(req, SLOT), 375);
    // Paying for an instant finish removes the start time: the construction is done.
    M::BuildNow(SLOT);
    EXPECT_FALSE(store.HasKey("Buildable-XXX-contruction-ITEM_004"));
    // No start time also held for the empty slot above, which was not done. The difference is that
    // this slot has a kind.
    EXPECT_TRUE(M::IsBuildingDone(SLOT, req));
    M::Build(SLOT);
    EXPECT_EQ(M::GetItemLevel(SLOT), 2);

    // Demolition forgets everything of the slot, production included.
    store.SetString("ProductionItem-XXX-last-collect-ITEM_004", std::to_string(T));
    // Both production values are written by hand, so that Destroy has something to remove.
    store.SetInt("ProductionItem-XXX-produced-collectables-ITEM_004", 2);
    M::Destroy(SLOT);
    for (const char* key :
         {"Buildable-XXX-type-ITEM_004", "Buildable-XXX-level-ITEM_004", "Buildable-XXX-contruction-ITEM_004",
          "ProductionItem-XXX-last-collect-ITEM_004", "ProductionItem-XXX-produced-collectables-ITEM_004"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_FALSE(M::IsBuilt(SLOT));
    EXPECT_EQ(M::GetBuildableItems(SLOT), BuildableItems::NONE);
    EXPECT_EQ(M::GetItemLevel(SLOT), 0);
}

// BuildAll adds a level to the slots on each call, so the second call brings them to 2; Reset
// returns them to level 0 and not built.
TEST_F(SlotRecord, ResetAndBuildAllTouchEverySlot) {
    M::BuildAll();
    for (BuildableItemIds slot : AllBuildableItemIds()) EXPECT_EQ(M::GetItemLevel(slot), 1);
    M::BuildAll();
    EXPECT_EQ(M::GetItemLevel(BuildableItemIds::ITEM_999), 2);
    M::Reset();
    for (BuildableItemIds slot : AllBuildableItemIds()) {
        EXPECT_EQ(M::GetItemLevel(slot), 0);
        EXPECT_FALSE(M::IsBuilt(slot));
    }
}

} // namespace
} // namespace tolvane
