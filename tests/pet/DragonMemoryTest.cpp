/*
 * Checks the dragon's saved record as DragonMemory reads and writes it over a key-value store,
 * along with the stage codes and the body figures of DragonMath. The tests work from both sides:
 * they put raw values into the store and read them through the getters, or call the setters and
 * look at what the store holds. Getters supply defaults and ranges, so a stored value and the
 * value read can differ. Flush counts are checked too, because some writes are left for a later
 * flush.
 */
#include "engine/i18n/Localization.h"
#include "game/core/MemKeys.h"
#include "game/pet/DragonMath.h"
#include "game/pet/DragonMemory.h"
#include "support/StoreFixture.h"

#include <algorithm>

using namespace tolvane;

using DragonMemoryTest = StoreFixture;

// A stage has two numbers, its enum value and the code written to the store, and they must not be
// mixed up. BABY is 2 and NEWBORN is 3, yet their codes are 1 and 0, so neither a cast nor a fixed
// offset can replace the conversion functions.
TEST(DragonStadium, StoredCodesDifferFromValues) {
    struct Case {
        DragonStadium stage;
        int value;
        int code;
        const char* name;
    };
    const Case cases[] = {
        {DragonStadium::NO_DRAGON, 0, -2, "NO_DRAGON"},
        {DragonStadium::EGG, 1, -1, "EGG"},
        {DragonStadium::BABY, 2, 1, "BABY"},
        {DragonStadium::NEWBORN, 3, 0, "NEWBORN"},
        {DragonStadium::TEEN, 4, 2, "TEEN"},
        {DragonStadium::ADULT, 5, 3, "ADULT"},
        {DragonStadium::ADULT_WITH_EGG, 6, 4, "ADULT_WITH_EGG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int(c.stage), c.value) << c.name;
        EXPECT_EQ(DragonStadiumToCode(c.stage), c.code) << c.name;
        EXPECT_EQ(DragonStadiumFromCode(c.code), c.stage) << c.name;
        EXPECT_STREQ(DragonStadiumName(c.stage), c.name);
    }
    // Codes just past both ends, -3 and 5, are included because -2 to 4 are the valid ones. An
    // unknown code reads as BABY, so a damaged record still yields a living dragon instead of
    // none.
    for (int unknown : {-3, 5, 7, 1000, -1000})
        EXPECT_EQ(DragonStadiumFromCode(unknown), DragonStadium::BABY) << unknown;
    // Value 7 is one past the last stage and has no code. The result tests false, which lets a
    // caller tell it from a real stage.
    EXPECT_FALSE(DragonStadiumToCode(DragonStadium(7)));
}

// Each getter must cope with a missing key by returning its own default. The translation key is
// dragonBaby even though there is no dragon, so callers that care must ask HasDragon first.
TEST_F(DragonMemoryTest, FreshStoreIsNoDragonWithDefaults) {
    EXPECT_EQ(DragonMemory::getDragonStadium(), DragonStadium::NO_DRAGON);
    EXPECT_FALSE(DragonMemory::HasDragon());
    EXPECT_EQ(DragonMemory::getHunger(), 66.0f);
    EXPECT_EQ(DragonMemory::getHappiness(), 66.0f);
    EXPECT_EQ(DragonMemory::getHealth(), 66.0f);
    EXPECT_EQ(DragonMemory::getEnergy(), 66.0f);
    EXPECT_EQ(DragonMemory::getEvolutionProgress(), 0.0f);
    EXPECT_EQ(DragonMemory::GetGeneration(), 1);
    EXPECT_FALSE(DragonMemory::isDragonSleeping());
    EXPECT_EQ(DragonMemory::getDragonName(), "");
    EXPECT_EQ(DragonMemory::getBirthDate(), 0);
    EXPECT_EQ(DragonMemory::GetLastPosition(), glm::vec3(508.0f, 0.1f, 526.0f));
    EXPECT_TRUE(DragonMemory::GetPoopsPositions().empty());
    EXPECT_EQ(DragonMemory::GetDragonStadiumTranslationKey(), "dragonBaby");
    EXPECT_TRUE(store.Values().empty()); // reading writes nothing
}

TEST_F(DragonMemoryTest, StageCodesInTheStoreAndWhatTheyMean) {
    struct Case {
        int code;
        DragonStadium stage;
        bool hasDragon;
        bool evolveable;
        const char* translation;
    };
    // Negative codes mean there is no hatched dragon yet. Evolving is open to BABY and TEEN alone,
    // so NEWBORN counts as a dragon that cannot evolve. Code 7 is unknown and behaves as BABY in
    // every column.
    const Case cases[] = {
        {-2, DragonStadium::NO_DRAGON, false, false, "dragonBaby"},
        {-1, DragonStadium::EGG, false, false, "dragonBaby"},
        {0, DragonStadium::NEWBORN, true, false, "dragonBaby"},
        {1, DragonStadium::BABY, true, true, "dragonBaby"},
        {2, DragonStadium::TEEN, true, true, "dragonTeen"},
        {3, DragonStadium::ADULT, true, false, "dragonAdult"},
        {4, DragonStadium::ADULT_WITH_EGG, true, false, "dragonAdult"},
        {7, DragonStadium::BABY, true, true, "dragonBaby"},
    };
    for (const Case& c : cases) {
        // Writes the raw code past the setter, which is how a value such as 7 can get into the
        // store.
        store.SetInt(MemKeys::DRAGON_STADIUM, c.code);
        EXPECT_EQ(DragonMemory::getDragonStadium(), c.stage) << c.code;
        EXPECT_EQ(DragonMemory::HasDragon(), c.hasDragon) << c.code;
        EXPECT_EQ(DragonMemory::IsDragonEvolveable(), c.evolveable) << c.code;
        EXPECT_EQ(DragonMemory::GetDragonStadiumTranslationKey(), c.translation) << c.code;
    }
    DragonMemory::setDragonStadium(DragonStadium::TEEN);
    EXPECT_EQ(store.GetInt(MemKeys::DRAGON_STADIUM), 2);
    // A stage without a code is not written, so the TEEN code 2 from the line before stays in
    // place.
    DragonMemory::setDragonStadium(DragonStadium(42));
    EXPECT_EQ(store.GetInt(MemKeys::DRAGON_STADIUM), 2);
}

// Each need has a plain setter and an update that adds a delta to the value as read. The update
// limits its result to 0 to 100: 80 + 50 gives 100 and 5 - 10 gives 0. With -20 stored the getter
// reads 0, so adding 5 gives 5; adding to the raw value would give -15 and end at 0.
TEST_F(DragonMemoryTest, UpdatesClampSettersDoNot) {
    struct Case {
        void (*set)(float);
        void (*update)(float);
        float (*get)();
        float from, delta, expected;
    };
    const Case cases[] = {
        {DragonMemory::SetHunger, DragonMemory::updateHunger, DragonMemory::getHunger, 80, 50, 100},
        {DragonMemory::SetHealth, DragonMemory::updateHealth, DragonMemory::getHealth, 5, -10, 0},
        {DragonMemory::SetHappiness, DragonMemory::updateHappiness, DragonMemory::getHappiness, 40, 1.44f, 41.44f},
        {DragonMemory::SetEnergy, DragonMemory::updateEnergy, DragonMemory::getEnergy, 10, -10, 0},
        {DragonMemory::SetEnergy, DragonMemory::updateEnergy, DragonMemory::getEnergy, 150, 0, 100},
        // A stored value out of range reads clamped, and updates go on from there.
        {DragonMemory::SetHunger, DragonMemory::updateHunger, DragonMemory::getHunger, -20, 5, 5},
    };
    for (const Case& c : cases) {
        c.set(c.from);
        EXPECT_EQ(c.get(), std::clamp(c.from, 0.0f, 100.0f)); // stored as given, read in range
        // Counted after the setter, so the difference below belongs to the update alone. A delta
        // of 0 is expected to flush as well.
        const int flushes = store.FlushCount();
        c.update(c.delta);
        EXPECT_EQ(c.get(), c.expected) << c.from << " + " << c.delta;
        EXPECT_EQ(store.FlushCount(), flushes + 1);
    }
    // Both ends of the range belong to it and pass through unchanged, as does a tiny value just
    // inside.
    EXPECT_EQ(DragonMemory::verifyParamValue(100.0f), 100.0f);
    EXPECT_EQ(DragonMemory::verifyParamValue(0.0f), 0.0f);
    EXPECT_EQ(DragonMemory::verifyParamValue(-0.0f), 0.0f);
    EXPECT_EQ(DragonMemory::verifyParamValue(0.001f), 0.001f);
}

// Progress runs from 0 to 1000, and only reaching 1000 counts as the maximum. The halves used here
// are exact in a float, so plain equality works: 999.5 + 0.5 is exactly 1000.
TEST_F(DragonMemoryTest, EvolutionProgress) {
    DragonMemory::setEvolutionProgress(999.5f);
    EXPECT_FALSE(DragonMemory::IsEvolutionAtMax());
    DragonMemory::updateEvolutionProgress(0.5f);
    EXPECT_EQ(DragonMemory::getEvolutionProgress(), 1000.0f);
    EXPECT_TRUE(DragonMemory::IsEvolutionAtMax());
    DragonMemory::updateEvolutionProgress(5.0f); // stored without clamping, read in range
    EXPECT_EQ(store.GetFloat(MemKeys::DRAGON_EVOLUTION_PROGRESS), 1005.0f);
    EXPECT_EQ(DragonMemory::getEvolutionProgress(), 1000.0f);
}

// The rows run in order on one store, and the checks after the loop read what they left behind.
// SetGeneration writes 3 and UpdateGeneration then adds one, which is why 4 is expected; swapping
// those rows would break it. Zero flushes does not mean the value is lost, as the generation and
// the last position are readable straight away.
TEST_F(DragonMemoryTest, WhichWritesFlush) {
    struct Case {
        const char* what;
        void (*write)();
        int flushes;
    };
    const Case cases[] = {
        {"SetDefaultDragonParams", [] { DragonMemory::SetDefaultDragonParams(); }, 4},
        {"SetGeneration", [] { DragonMemory::SetGeneration(3); }, 0},
        {"UpdateGeneration", [] { DragonMemory::UpdateGeneration(); }, 1},
        {"SetLastPosition",
         [] {
             DragonMemory::SetLastPosition({510, 2, 530});
         },
         0},
        {"putDragonToSleep", [] { DragonMemory::putDragonToSleep(); }, 1},
        {"setDragonName", [] { DragonMemory::setDragonName("Ember"); }, 1},
        {"setBirthDate", [] { DragonMemory::setBirthDate(-1000); }, 1},
        {"SetPoopsPositions",
         [] {
             DragonMemory::SetPoopsPositions(std::vector<glm::vec3>{{1, 0, 1}});
         },
         1},
    };
    for (const Case& c : cases) {
        const int before = store.FlushCount();
        c.write();
        EXPECT_EQ(store.FlushCount() - before, c.flushes) << c.what;
    }
    EXPECT_EQ(DragonMemory::GetGeneration(), 4);
    EXPECT_EQ(DragonMemory::GetLastPosition(), glm::vec3(510, 2, 530));
    EXPECT_TRUE(DragonMemory::isDragonSleeping());
    EXPECT_EQ(DragonMemory::getDragonName(), "Ember");
    EXPECT_EQ(DragonMemory::getBirthDate(), -1000);
    // The birth date is kept as decimal text, sign included, so it must be read from the store as
    // a string and not as an integer.
    EXPECT_EQ(store.GetString(MemKeys::DRAGON_BIRTH_DATE), "-1000");
    DragonMemory::wakeUpDragon();
    EXPECT_FALSE(DragonMemory::isDragonSleeping());
}

TEST_F(DragonMemoryTest, DroppingsListGoesAwayWithTheLastOne) {
    std::vector<glm::vec3> poops{{500, 0, 510}, {520, 0, 530}};
    DragonMemory::SetPoopsPositions(poops);
    EXPECT_EQ(DragonMemory::GetPoopsPositions(), poops);
    poops.clear();
    // Storing an empty list removes the key instead of writing an empty value, which leaves the
    // store as it was before the first dropping.
    DragonMemory::SetPoopsPositions(poops);
    EXPECT_FALSE(store.HasKey(MemKeys::GAME_POOPS_POSITIONS));
    EXPECT_TRUE(DragonMemory::GetPoopsPositions().empty());
}

TEST_F(DragonMemoryTest, ResetReturnsToAFreshInstallation) {
    DragonMemory::setDragonStadium(DragonStadium::ADULT);
    DragonMemory::SetHunger(12);
    DragonMemory::setDragonName("Ember");
    // The getters below must return defaults right after this call, so DragonMemory may not keep
    // its own copy of these values.
    store.DeleteAll();
    EXPECT_EQ(DragonMemory::getDragonStadium(), DragonStadium::NO_DRAGON);
    EXPECT_EQ(DragonMemory::getHunger(), 66.0f);
    EXPECT_EQ(DragonMemory::getDragonName(), "");
}

TEST(DragonMath, StageTablesAndFigures) {
    struct Row {
        DragonStadium stage;
        MinMax height, weight;
    };
    // The stages before TEEN share the baby ranges, and ADULT_WITH_EGG shares those of ADULT. Each
    // range starts where the one before it ends, so a dragon does not shrink when it evolves.
    const Row rows[] = {
        {DragonStadium::NO_DRAGON, {0.7f, 1.5f}, {100, 750}},  {DragonStadium::EGG, {0.7f, 1.5f}, {100, 750}},
        {DragonStadium::BABY, {0.7f, 1.5f}, {100, 750}},       {DragonStadium::NEWBORN, {0.7f, 1.5f}, {100, 750}},
        {DragonStadium::TEEN, {1.5f, 3}, {750, 2000}},         {DragonStadium::ADULT, {3, 5}, {2000, 7000}},
        {DragonStadium::ADULT_WITH_EGG, {3, 5}, {2000, 7000}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DragonMemory::GetStadiumMinMaxHeight(r.stage), r.height) << DragonStadiumName(r.stage);
        EXPECT_EQ(DragonMemory::GetStadiumMinMaxWeight(r.stage), r.weight) << DragonStadiumName(r.stage);
    }

    // The third argument is a percentage of the way from minimum to maximum: 0.7 + 0.8 * 0.5 =
    // 1.1, which rounds to 1. Rounding comes before the cap, so a height may be the unrounded
    // maximum, as the next line shows.
    EXPECT_EQ(DragonMath::GetHeight(0.7f, 1.5f, 50), 1.0f);
    EXPECT_EQ(DragonMath::GetHeight(0.7f, 1.5f, 100), 1.5f); // 2 capped at the maximum
    EXPECT_EQ(DragonMath::GetHeight(1.5f, 3, 0), 2.0f); // 1.5 rounds up to even
    EXPECT_EQ(DragonMath::GetHeight(2, 4, 25), 2.0f); // 2.5 rounds to even
    EXPECT_EQ(DragonMath::GetWeight(0, 5, 50, 1), 2);
    EXPECT_EQ(DragonMath::GetWeight(100, 750, 0, 1), 100);
    // Halfway through the range is 100 + 650 * 0.5 = 425. The last argument multiplies that
    // result, and the fraction is cut off, not rounded.
    EXPECT_EQ(DragonMath::GetWeight(100, 750, 50, 1), 425);
    EXPECT_EQ(DragonMath::GetWeight(100, 750, 150, 1), 750); // capped
    EXPECT_EQ(DragonMath::GetWeight(100, 750, 50, 1.5f), 637); // 637.5 truncated
    // The range limits the weight before the multiplier is applied, not after, so the product can
    // pass 7000. Beyond the 32-bit range it stops at the largest integer.
    EXPECT_EQ(DragonMath::GetWeight(2000, 7000, 100, 1e30f), INT32_MAX);
    EXPECT_EQ(DragonMath::GetBMI2(1), 21.5f);
    EXPECT_EQ(DragonMath::GetBMI2(2), 43.0f);
}

TEST_F(DragonMemoryTest, StageNameAndAgeInTheCurrentLanguage) {
    // The table and the current language are shared by the whole program, so the test clears them
    // before use and again at the end to leave nothing for later tests.
    engine::Localization::Reset();
    ASSERT_TRUE(
        engine::Localization::Table().LoadTsv("key\tEnglish\tGerman\n"
                                              "dragonBaby\tBaby\tBaby\n"
                                              "dragonTeen\tTeenager\tJugendlich\n"
                                              "dragonAdult\tAdult\tErwachsen\n"
                                              "time/abbr/day\td\tT\n"
                                              "time/abbr/hour\th\tStd\n"
                                              "time/abbr/minute\tm\tMin\n"
                                              "time/abbr/second\ts\tSek\n"
                                              "time/abbr/withNumber\t{0}{1}\t{0} {1}\n"));
    engine::Localization::SetCurrentLanguage("German");
    DragonMemory::setDragonStadium(DragonStadium::ADULT_WITH_EGG);
    EXPECT_EQ(DragonMemory::GetDragonStadiumTranslation(), "Erwachsen");
    DragonMemory::setDragonStadium(DragonStadium::TEEN);
    EXPECT_EQ(DragonMemory::GetDragonStadiumTranslation(), "Jugendlich");
    // 26 hours split into 1 day and 2 hours, and 61000 ms into 1 minute and 1 second. The space
    // between number and unit comes from the German withNumber pattern; the English one has none.
    EXPECT_EQ(DragonMemory::GetDragonAgeString(26 * 3600000LL + 61000), "1 T 2 Std 1 Min 1 Sek");
    engine::Localization::Reset();
}
