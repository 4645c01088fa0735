/*
 * Checks how Granter splits a reward between the wallet, the trainer's experience and the dragon's
 * experience, and which pop-ups follow. Tests that look at pop-ups install the fixture's scene
 * first, which records them; the last test pays without it.
 */
#include "game/economy/Granter.h"

#include "game/economy/ResourcesMemory.h"
#include "game/care/BattleDragon.h"
#include "game/progression/PetTrainer.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using GranterTest = test::GameFixture;

TEST_F(GranterTest, RewardRecordTakesDragonExperienceFirst) {
    // All four arguments are plain numbers, so a swapped pair would still compile. Four different
    // values expose it.
    const TlReward r(1, 2, 3, 4);
    EXPECT_EQ(r.dragonExp, 1);
    EXPECT_EQ(r.coins, 2);
    EXPECT_EQ(r.premium, 3);
    EXPECT_EQ(r.trainerExp, 4);
}

TEST_F(GranterTest, RewardGrantsOnlyItsPositiveParts) {
    scene.Install(world);
    Granter::grantReward(TlReward(/*dragonExp*/ 0, /*coins*/ 0, /*premium*/ 5, /*trainerExp*/ 10));
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 5);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 0);
    ASSERT_EQ(scene.resourcePopups.size(), 1u);
    EXPECT_EQ(scene.resourcePopups[0], std::make_pair(Resource::DIAMONDS, 5));
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 10);
    EXPECT_EQ(scene.trainerPopups, std::vector<int32_t>{10});
    EXPECT_EQ(BattleDragon::GetExp(), 0);

    // Negative parts are skipped rather than subtracted, so the pop-up count stays at the 1 left
    // by the first grant.
    Granter::grantReward(TlReward(-3, -1, 0, 0));
    EXPECT_EQ(scene.resourcePopups.size(), 1u);
    EXPECT_EQ(BattleDragon::GetExp(), 0);
}

TEST_F(GranterTest, FullRewardGoesEverywhereInOrder) {
    scene.Install(world);
    Granter::grantReward(TlReward(446, 100, 2, 30));
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 100);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 2);
    // 446 experience is enough for level 2, and exactly one level-up is reported.
    EXPECT_EQ(BattleDragon::getLevel(), 2);
    EXPECT_EQ(scene.dragonLevelUps, 1);
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 30);
    ASSERT_EQ(scene.resourcePopups.size(), 2u);
    EXPECT_EQ(scene.resourcePopups[0].first, Resource::COINS);
    EXPECT_EQ(scene.resourcePopups[1].first, Resource::DIAMONDS);
}

TEST_F(GranterTest, SceneWithoutResourceServiceStillPays) {
    // The scene is not installed here, and the amounts must still reach the wallet.
    Granter::grantCoins(40);
    Granter::grantPremium(1);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 40);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 1);
}

} // namespace
} // namespace tolvane
