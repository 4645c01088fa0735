// Whatever a damaged or hand-edited store holds, every memory class reads a value the game
// can work with: out-of-range values are clamped, non-finite ones read as the default.
#include "engine/core/Clocks.h"
#include "game/core/MemKeys.h"
#include "game/core/StoreEncodings.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/arena/BattleDragon.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonParams.h"
#include "game/progression/PetTrainer.h"
#include "support/GameFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <variant>

namespace tolvane {
namespace {

using HostileValues = test::GameFixture;

// Comparisons with NaN are false, so it slips through a plain min/max clamp; that is why NaN gets
// rows apart from the infinities.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

// One row of the table: `stored` is written under `key`, then `read` is called and compared with
// `expected`. The type held by `stored` picks the store's setter, so `1000.0f` is written as a
// float and `-300` as an int. `key` is only a view, so the string behind it must outlive the
// table.
struct Case {
    const char* what;
    std::string_view key;
    std::variant<int32_t, float, std::string> stored;
    std::function<double()> read;
    double expected;
};

// The readers return double so that one function type fits all rows. A double holds any float or
// int32_t exactly, which lets the test compare without a tolerance.
double Hunger() { return DragonMemory::getHunger(); }
double Health() { return DragonMemory::getHealth(); }
double Evolution() { return DragonMemory::getEvolutionProgress(); }
// Only x is read, yet the row with an infinite y also expects the default x: a damaged position is
// replaced as a whole, not one coordinate at a time.
double PositionX() { return DragonMemory::GetLastPosition().x; }
double Coins() { return ResourcesMemory::GetResource(Resource::COINS); }
double TrainerLevel() { return PetTrainer::GetTrainerLevel(); }
double TrainerExp() { return PetTrainer::GetTrainerExp(); }
double BattleLevel() { return BattleDragon::getLevel(); }

// Goes through the game's own encoder, so the text is well formed and only its numbers are bad.
// The badly shaped row bypasses this helper.
std::string Position(float x, float y, float z) { return StoreEncodings::PositionToText({x, y, z}); }
// Birth dates are stored as text, so the 64-bit limits reach the store through this encoder.
std::string Long(int64_t v) { return StoreEncodings::LongToText(v); }

// Non-finite needs read as 66 and finite ones are clamped to 0..100. Evolution is clamped to
// 0..1000 with 0 for non-finite values, and an unusable position becomes the home position.
TEST_F(HostileValues, EveryMemoryClassReadsAUsableValue) {
    const double home = DragonMemory::DRAGON_DEFAULT_POSITION.x;
    const std::string_view hunger = MemKeys::DRAGON_PARAM_HUNGER;
    const std::string_view evolution = MemKeys::DRAGON_EVOLUTION_PROGRESS;
    const std::string_view position = MemKeys::DRAGON_POSITION;
    // This local owns the characters that the coin rows view through `Case::key`, so it must stay
    // alive until the loop is done.
    const std::string coins = ResourcesMemory::Key(Resource::COINS);
    // The order of the reader's checks matters: 1e30 is finite and clamps to 100, but +inf must
    // give 66. Clamping before the test for finiteness would turn +inf into 100.
    const Case cases[] = {
        {"NaN need", hunger, kNaN, Hunger, 66},
        {"+inf need", hunger, kInf, Hunger, 66},
        {"-inf need", hunger, -kInf, Hunger, 66},
        {"1e30 need", hunger, 1e30f, Hunger, 100},
        {"need of 1000", MemKeys::DRAGON_PARAM_HEALTH, 1000.0f, Health, 100},
        {"negative need", hunger, -5.0f, Hunger, 0},
        {"need in range", hunger, 42.5f, Hunger, 42.5},
        {"NaN evolution", evolution, kNaN, Evolution, 0},
        {"+inf evolution", evolution, kInf, Evolution, 0},
        {"1e30 evolution", evolution, 1e30f, Evolution, 1000},
        {"negative evolution", evolution, -1.0f, Evolution, 0},
        {"NaN position", position, Position(kNaN, 0, 500), PositionX, home},
        {"infinite position", position, Position(500, kInf, 500), PositionX, home},
        {"huge position", position, Position(1e30f, 0, 500), PositionX, home},
        {"position off the home ground", position, Position(505, 0, 900), PositionX, home},
        {"badly shaped position (0, 0, 0)", position, std::string("AAAA"), PositionX, home},
        {"position at home", position, Position(600, 2, 450), PositionX, 600},
        {"negative coins", coins, -300, Coins, 0},
        {"lowest int coins", coins, kIntMin, Coins, 0},
        {"trainer level 0", PetTrainer::KEY_LVL, 0, TrainerLevel, 1},
        {"trainer level negative", PetTrainer::KEY_LVL, kIntMin, TrainerLevel, 1},
        {"trainer exp negative", PetTrainer::KEY_EXP, -50, TrainerExp, 0},
        {"battle level negative", BattleDragon::KEY_LVL, -3, BattleLevel, 1},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty store, so a value left by an earlier row cannot decide the
        // result.
        store.DeleteAll();
        std::visit(
            [&](auto&& v) {
                using T = std::decay_t<decltype(v)>;
                // `v` arrives as a const reference, so the comparison needs the decayed type. `if
                // constexpr` drops the branches that do not match, so each setter is compiled only
                // for its own type.
                if constexpr (std::is_same_v<T, int32_t>)
                    store.SetInt(c.key, v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat(c.key, v);
                else
                    store.SetString(c.key, v);
            },
            c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
}

// A damaged need decays again from where it is clamped to; a damaged progress evolves.
TEST_F(HostileValues, NeedsAndEvolutionMoveAgainAfterAnUpdate) {
    store.SetFloat(MemKeys::DRAGON_PARAM_HUNGER, 1e30f);
    store.SetFloat(MemKeys::DRAGON_PARAM_HAPPINESS, kNaN);
    store.SetFloat(MemKeys::DRAGON_EVOLUTION_PROGRESS, kNaN);
    // The change has to be applied to the repaired value. Taking a small loss from 1e30f leaves
    // 1e30f, and arithmetic on NaN stays NaN, so working on the raw values would freeze them for
    // good.
    DragonParams::UpdateParams(3'600'000);
    EXPECT_LT(DragonMemory::getHunger(), 100.0f);
    // 66 is what a non-finite need reads as, so a value strictly below it shows that decay started
    // from there.
    EXPECT_LT(DragonMemory::getHappiness(), 66.0f);
    // Reads the store directly, because a getter that replaces NaN would hide one still stored.
    EXPECT_TRUE(std::isfinite(store.GetFloat(MemKeys::DRAGON_PARAM_HAPPINESS)));
    EXPECT_GT(DragonMemory::getEvolutionProgress(), 0.0f);
    store.SetFloat(MemKeys::DRAGON_EVOLUTION_PROGRESS, 1e30f);
    EXPECT_TRUE(DragonMemory::IsEvolutionAtMax());
}

// Birth dates at the 64-bit limits give an age that stops at the limits and is never negative.
TEST_F(HostileValues, AgesSaturateAndNeverGoNegative) {
    struct Age {
        int64_t born;
        int64_t now;
        int64_t age;
    };
    // In the first row, now minus born lies beyond the 64-bit range, so a plain subtraction would
    // overflow, which is undefined for signed integers. The second is born after now and gives 0.
    // The last is the ordinary case: 61'000 - 1'000 = 60'000.
    const Age ages[] = {
        {kLongMin, 1'700'000'000'000, kLongMax},
        {kLongMax, 1'700'000'000'000, 0},
        {kLongMin, kLongMax, kLongMax},
        {1'000, 61'000, 60'000},
    };
    for (const Age& a : ages) {
        store.SetString(MemKeys::DRAGON_BIRTH_DATE, Long(a.born));
        EXPECT_EQ(DragonMemory::GetAgeMs(a.now), a.age) << a.born << " at " << a.now;
    }
    // The loop leaves 1'000 as the birth date, so a now of 0 lies before birth; even then the age
    // text must not be empty.
    EXPECT_FALSE(DragonMemory::GetDragonAgeString(DragonMemory::GetAgeMs(0)).empty());
}

// The experience curves never overflow, whatever level is stored.
TEST_F(HostileValues, ExperienceThresholdsOfHugeLevelsStopAtTheTop) {
    EXPECT_EQ(PetTrainer::ExpThreshold(1), 500);
    EXPECT_EQ(PetTrainer::ExpThreshold(kIntMax), kIntMax);
    EXPECT_EQ(BattleDragon::ExpThreshold(kIntMax), kIntMax);
    store.SetInt(PetTrainer::KEY_LVL, kIntMax);
    // The threshold at this level is kIntMax, so 1000 points gain no level. The level must not be
    // raised past kIntMax, and the points are kept in full.
    PetTrainer::UpdateExp(1000);
    EXPECT_EQ(PetTrainer::GetTrainerLevel(), kIntMax);
    EXPECT_EQ(PetTrainer::GetTrainerExp(), 1000);
}

} // namespace
} // namespace tolvane
