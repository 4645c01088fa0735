#include "game/progression/ExperienceCurve.h"

#include "game/minigames/arena/BattleDragon.h"
#include "game/progression/PetTrainer.h"
#include "support/GameFixture.h"

#include <limits>

namespace tolvane {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Curve = test::GameFixture;

// Both curves climb without ever wrapping negative, and pin at the largest amount from a few
// hundred levels on, up to the last level there is.
TEST_F(Curve, ThresholdsRiseAndPinAtTheLargestAmount) {
    struct Case {
        const char* name;
        int32_t (*threshold)(int32_t);
    };
    const Case cases[] = {{"trainer", PetTrainer::ExpThreshold}, {"battle", BattleDragon::ExpThreshold}};
    for (const Case& c : cases) {
        int32_t previous = 0;
        int32_t lastBelow = 0;
        for (int32_t level = 1; level <= 400; ++level) {
            const int32_t t = c.threshold(level);
            EXPECT_GE(t, previous) << c.name << " level " << level;
            if (t < kMax) lastBelow = level;
            previous = t;
        }
        EXPECT_GT(lastBelow, 150) << c.name;
        EXPECT_LT(lastBelow, 400) << c.name;
        EXPECT_EQ(c.threshold(kMax), kMax) << c.name; // and quickly: the sum stops once pinned
    }
}

TEST_F(Curve, HugeGrantsEndWithinTheCurve) {
    struct Case {
        int32_t level, exp, grant;
    };
    const Case cases[] = {
        {1, 0, kMax},        {1, kMax - 1, kMax},
        {250, 0, kMax},      {kMax, kMax - 1, kMax}, // the last level keeps what it can
        {kMax - 1, 0, kMax},
    };
    for (const Case& c : cases) {
        for (bool trainer : {true, false}) {
            auto threshold = trainer ? PetTrainer::ExpThreshold : BattleDragon::ExpThreshold;
            const ExperienceCurve::Climb climb = ExperienceCurve::Apply(c.level, c.exp, c.grant, threshold);
            const int64_t level = int64_t(c.level) + climb.levels;
            ASSERT_LE(level, kMax);
            EXPECT_GE(climb.exp, 0);
            EXPECT_LT(climb.exp, threshold(int32_t(level))) << c.level << "/" << c.exp << " + " << c.grant;
        }
    }

    // Through the stored records, with their per-level writes.
    PetTrainer::AddExp(kMax);
    EXPECT_GT(PetTrainer::GetTrainerLevel(), 150);
    EXPECT_LT(PetTrainer::GetTrainerExp(), PetTrainer::GetNextLevelExpThreshold());
    BattleDragon::AddExp(kMax);
    EXPECT_GT(BattleDragon::getLevel(), 150);
    EXPECT_LT(BattleDragon::GetExp(), BattleDragon::GetNextLevelExpThreshold());
    PetTrainer::SetLevel(kMax);
    PetTrainer::AddExp(kMax);
    EXPECT_EQ(PetTrainer::GetTrainerLevel(), kMax);
    EXPECT_EQ(PetTrainer::GetTrainerExp(), kMax - 1);
}

} // namespace
} // namespace tolvane
