/*
 * Follows a first edition saved game on its way to becoming a new dragon: JSON is read into
 * staging keys in the store, those are read back as one record, and restoring that record
 * overwrites the current game. Around this path it checks which of two conflicting copies is kept,
 * who is offered the import, which scores go to the leaderboards and when the waiting text gives
 * up. The tests talk to the game through its store, so rows of one test see what earlier rows
 * wrote unless the store is cleared.
 */
#include "game/menu/LeaderboardScores.h"
#include "game/menu/OldTolvaneChecker.h"
#include "game/menu/OldTolvaneData.h"
#include "game/menu/OldTolvaneRestorer.h"
#include "game/menu/RestorePanelRestoring.h"
#include "game/menu/TolvaneDataProcessor.h"

#include "game/care/EggMemory.h"
#include "game/care/WearablesMemory.h"
#include "game/core/GameMemory.h"
#include "game/core/TLMemory.h"
#include "game/economy/ResourcesMemory.h"
#include "game/care/BattleDragon.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/SavedGameConflict.h"
#include "support/FakeGameServices.h"
#include "support/StoreFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tolvane {
namespace {

using nlohmann::json;
using P = TolvaneDataProcessor;

// The first edition's example: one potion set, an ICE dragon and 7000 coins.
json Example() {
    // The stats colours, 255 and 65280, differ from those of the potion that is set, so a result
    // tells which source was used. The text is parsed anew on each call, so a test may change its
    // copy freely.
    return json::parse(R"({
      "pet": {
        "hasDragon": true, "pet_name": "Smaug", "pet_age": 1600000000000,
        "pet_skin_potions": {"insXRED_WHITEX01": true, "insXORIG_REDX01": false},
        "dragon": {"dragon_stats": {"element": "ICE", "colorBase": 255, "colorParts": 65280}}
      },
      "user": {"user_wallet": {"coins": 7000}}
    })");
}

// Copies the characters without a closing zero, in the raw form in which a slot's content is
// handed over.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class SnapshotProcessing : public StoreFixture {
protected:
    // Builds the key with the processor's own function, so the tests do not depend on how staging
    // keys are spelled.
    int Staged(std::string_view name) { return TLMemory::getInt(P::CreateKey(name)); }
};

TEST_F(SnapshotProcessing, TheExampleFillsEveryStagingKey) {
    const json root = Example();
    EXPECT_TRUE(P::Process(&root));
    EXPECT_EQ(Staged("hasDragon"), 1);
    EXPECT_EQ(TLMemory::getString(P::CreateKey("name")), "Smaug");
    // A birth time in milliseconds does not fit in 32 bits, so it is staged as a long, unlike the
    // colours and coins.
    EXPECT_EQ(TLMemory::getLong(P::CreateKey("age")), 1600000000000);
    // Both colours come from the potion that is true. The stats colours in the same document are
    // passed over.
    EXPECT_EQ(Staged("skinBase"), 0xCE0000);
    EXPECT_EQ(Staged("skinParts"), 0xEEEEEE);
    EXPECT_EQ(Staged("coins"), 7000);
    EXPECT_EQ(TLMemory::getString(P::CreateKey("element")), "ICE");
}

TEST_F(SnapshotProcessing, SkinColoursByPotionTable) {
    struct Case {
        const char* potions; // nullptr: no potions object at all
        int32_t base, parts;
    };
    // An empty potions object falls back on the stats, but a missing one gives black. The row
    // before the missing one leaves 255 and 65280 in the store, so the zeros have to be really
    // written and not just be absent.
    const Case cases[] = {
        {R"({"insXRED_WHITEX01": true})", 0xCE0000, 0xEEEEEE},
        {R"({})", 255, 65280}, // none set: the stats
        {nullptr, 0, 0}, // no object: black
        {R"({"insXORIG_REDX01": true, "insXBLACK_PINKX01": true})", 0x111111, 0xE723F3}, // earlier row wins
        {R"({"insXHATCH_COLORX01": true, "insXRED_WHITEX01": true})", 255, 65280}, // a stats row
        {R"({"insXRED_WHITEX01": 1, "insXDGREEN_BLACKX01": true})", 0x038A00, 0x111111}, // only true counts
    };
    for (const Case& c : cases) {
        json root = Example();
        if (c.potions)
            root["pet"]["pet_skin_potions"] = json::parse(c.potions);
        else
            root["pet"].erase("pet_skin_potions");
        ASSERT_TRUE(P::Process(&root)) << (c.potions ? c.potions : "none");
        EXPECT_EQ(Staged("skinBase"), c.base) << (c.potions ? c.potions : "none");
        EXPECT_EQ(Staged("skinParts"), c.parts) << (c.potions ? c.potions : "none");
    }
}

TEST_F(SnapshotProcessing, ElementsMapExactly) {
    // The match is exact and case-sensitive. An unknown, empty or lower-case name gives NONE and
    // no error.
    const std::pair<const char*, Elements> cases[] = {
        {"ICE", Elements::ICE},     {"AIR", Elements::AIR},     {"FIRE", Elements::FIRE},
        {"WATER", Elements::WATER}, {"EARTH", Elements::EARTH}, {"THUNDER", Elements::THUNDER},
        {"POISON", Elements::NONE}, {"", Elements::NONE},       {"ice", Elements::NONE},
    };
    for (auto [text, element] : cases) EXPECT_EQ(P::ToElements(text), element) << text;
}

TEST_F(SnapshotProcessing, BirthTimeAsNumberOrExactDigits) {
    // The texts are JSON, so the inner quotes make the difference between a number and a string.
    // One past the largest 64-bit value is parsed as an unsigned number, and a plain conversion
    // would turn it negative, so it has to be refused. 1.6e12 is refused as a floating-point
    // number although its value is whole. Leading zeros are accepted in a string.
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"1600000000000", 1600000000000},
        {R"("9223372036854775807")", std::numeric_limits<int64_t>::max()},
        {R"("-9223372036854775808")", std::numeric_limits<int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {R"("00042")", 42},
        {"9223372036854775808", std::nullopt}, // past the 64-bit range
        {R"("9223372036854775808")", std::nullopt},
        {"1.6e12", std::nullopt},
        {R"("12 days")", std::nullopt},
        {R"("")", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (auto [text, age] : cases) EXPECT_EQ(P::ReadAge(json::parse(text)), age) << text;
}

TEST_F(SnapshotProcessing, WhatCannotBeReadWritesNothing) {
    // Makes the store hold exactly one entry, so an added key and a changed value can both be
    // seen.
    store.SetInt(P::CreateKey("coins"), 12); // left from an earlier reading
    const char* cases[] = {
        "", // an empty slot
        "not json at all",
        "[1, 2, 3]", // not an object
        R"({"user": {"user_wallet": {"coins": 5}}})", // no dragon
        R"({"pet": 7})",
        R"({"pet": {"hasDragon": true, "pet_name": "X"}})", // no birth time
        R"({"pet": {"hasDragon": true, "pet_age": "soon"}, "user": {"user_wallet": {"coins": 9}}})",
        R"({"pet": {"hasDragon": true, "pet_age": 5)", // cut short
    };
    for (const char* text : cases) {
        EXPECT_FALSE(P::ProcessSlot(Bytes(text))) << text;
        // One row has a readable wallet with 9 coins but a useless birth time. Coins staying at 12
        // shows that the document is judged before the first key is written.
        EXPECT_EQ(store.Entries().size(), 1u) << text;
        EXPECT_EQ(Staged("coins"), 12) << text;
    }
}

TEST_F(SnapshotProcessing, DeepOrHugeSlotsAreRefusedWhole) {
    std::string deep = R"({"pet": {"hasDragon": true, "pet_age": 1, "x": )";
    for (int i = 0; i < 100000; ++i) deep += '[';
    EXPECT_FALSE(P::ProcessSlot(Bytes(deep)));
    // This is complete, valid JSON with a name of 2 << 20 = 2,097,152 characters, so its size
    // alone is the reason to refuse it.
    std::string huge =
        R"({"pet": {"hasDragon": true, "pet_age": 1, "pet_name": ")" + std::string(2 << 20, 'a') + R"("}})";
    EXPECT_FALSE(P::ProcessSlot(Bytes(huge)));
    EXPECT_TRUE(store.Entries().empty());
    // Nesting within the limit, and brackets inside strings, are fine.
    const std::string nested = R"({"pet": {"hasDragon": true, "pet_age": 1, "pet_name": "[[[[{{{{"}, "z": [[[[1]]]]})";
    EXPECT_TRUE(P::ProcessSlot(Bytes(nested)));
    EXPECT_EQ(TLMemory::getString(P::CreateKey("name")), "[[[[{{{{");
}

TEST_F(SnapshotProcessing, MissingWalletOrStatsKeepEarlierValues) {
    store.SetInt(P::CreateKey("coins"), 12);
    store.SetString(P::CreateKey("element"), "FIRE");
    // The birth time is valid, so the document is accepted and staged even though it holds no
    // dragon.
    const json root = json::parse(R"({"pet": {"hasDragon": false, "pet_age": "5"}})");
    EXPECT_FALSE(P::Process(&root)); // read, but no dragon in it
    EXPECT_EQ(Staged("hasDragon"), 0);
    // Parts missing from the document do not clear their keys. After a reading, the staged coins
    // and element may therefore stem from an earlier one.
    EXPECT_EQ(Staged("coins"), 12);
    EXPECT_EQ(TLMemory::getString(P::CreateKey("element")), "FIRE");
}

TEST(SavedGameConflictRule, PicksOneCopyDeterministically) {
    using B = std::optional<std::vector<uint8_t>>;
    // Wraps a text as a copy that exists, even when it is empty. A missing copy is written as
    // nullopt.
    auto b = [](const char* s) { return B(Bytes(s)); };
    struct Case {
        B base, unmerged;
        bool keepBase;
    };
    // Copies are compared as numbers: 15 beats 9, although as text it would sort first. A tie
    // keeps the base, but with both copies missing the answer is false. In the last row " 5" must
    // not count as a number because of its space, or the unmerged copy would win.
    const Case cases[] = {
        {b("15"), b("9"), true},
        {b("9"), b("15"), false},
        {b("7"), b("7"), true},
        {std::nullopt, b("3"), false},
        {b("3"), std::nullopt, true},
        {std::nullopt, std::nullopt, false},
        {b("{\"pet\":{}}"), b("{}"), true}, // neither is a number: the base
        {b("{\"pet\":{}}"), b("4"), false}, // only the unmerged copy is a number
        {b("4"), b("{}"), true},
        {b("99999999999"), b("1"), false}, // past 32 bits is not a number here
        {b(""), b(" 5"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(SavedGameConflict::KeepBase(c.base, c.unmerged), c.keepBase);
}

class Restoring : public StoreFixture {
protected:
    // Goes through the store like the real import: processing fills the staging keys and Read
    // collects them. The stats hold no colours here, so those seen after restoring come from the
    // potion.
    OldTolvaneData Staged(int32_t coins) {
        const json root = json::parse(R"({"pet": {"hasDragon": true, "pet_name": "<b>Old</b>", "pet_age": 1600000000000,
            "pet_skin_potions": {"insXPURPLE_GOLDENX01": true},
            "dragon": {"dragon_stats": {"element": "THUNDER"}}}, "user": {"user_wallet": {"coins": )" +
                                      std::to_string(coins) + "}}}");
        EXPECT_TRUE(P::Process(&root));
        return OldTolvaneData::Read();
    }
};

TEST_F(Restoring, BringsANewBabyWithTheOldNameColoursAndSomeCoins) {
    // An old dragon that had grown, slept and left droppings, in a game with a battle record.
    DragonMemory::setDragonStadium(DragonStadium::ADULT);
    DragonMemory::setEvolutionProgress(700);
    DragonMemory::putDragonToSleep();
    const glm::vec3 poop{500, 0, 500};
    // The argument is a pointer and a count, a view of the single spot above.
    DragonMemory::SetPoopsPositions({&poop, 1});
    BattleDragon::SetLevel(9);
    // Buying and selecting are set up together because restoring treats them differently: the
    // purchase stays and the selection is cleared.
    WearablesMemory::Buy(WearableId(1));
    WearablesMemory::Select(WearableId(1), WearableType::HEAD_DECORATION);
    // Old coins are limited to 0..5000, so 12000 gives 5000 and -40 gives 0. The row with 300
    // follows one that left 5000, which shows that the amount replaces the current coins and is
    // not added to them.
    const struct { int32_t oldCoins, coins; } cases[] = {{12000, 5000}, {300, 300}, {5000, 5000}, {-40, 0}};
    for (auto c : cases) {
        OldTolvaneRestorer::Restore(Staged(c.oldCoins));
        EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), c.coins) << c.oldCoins;
    }
    // Restore has run four times by now, yet the generation is 2. It is set to that value, not
    // counted up.
    EXPECT_EQ(DragonMemory::GetGeneration(), 2);
    // The name is stored as it came, with its markup characters in place.
    EXPECT_EQ(DragonMemory::getDragonName(), "<b>Old</b>");
    EXPECT_EQ(DragonMemory::getBirthDate(), 1600000000000);
    EXPECT_EQ(DragonMemory::getDragonStadium(), DragonStadium::BABY);
    for (float need : {DragonMemory::getHunger(), DragonMemory::getHappiness(), DragonMemory::getEnergy(),
                       DragonMemory::getHealth()})
        EXPECT_EQ(need, 66.0f);
    EXPECT_EQ(DragonMemory::getEvolutionProgress(), 0.0f);
    EXPECT_FALSE(DragonMemory::isDragonSleeping());
    EXPECT_TRUE(DragonMemory::GetPoopsPositions().empty());
    EXPECT_EQ(BattleDragon::getLevel(), 1);
    EXPECT_EQ(WearablesMemory::GetSelected(WearableType::HEAD_DECORATION), WearableId::NONE);
    EXPECT_TRUE(WearablesMemory::IsBought(WearableId(1)));
    EXPECT_EQ(BattleDragon::GetElement(), Elements::THUNDER);
    // Two diamonds after four runs: the starting resources are set as well, so repeating the
    // import does not pile them up.
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 2);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), 8);
    EXPECT_EQ(GameMemory::getLastGameRunTime(), clock.NowMs());
    const engine::Color scales = EggMemory::getScalesColor();
    // The staged colour is one packed number, and each channel is a byte of it divided by 255: red
    // is 0x62 = 98, or about 0.384.
    EXPECT_NEAR(scales.r, 0x62 / 255.0f, 1e-6f);
    EXPECT_NEAR(scales.g, 0x09 / 255.0f, 1e-6f);
    EXPECT_NEAR(scales.b, 0x7B / 255.0f, 1e-6f);
    EXPECT_NEAR(EggMemory::getPartsColor().g, 0xE5 / 255.0f, 1e-6f);
    // This mark is what makes the checker refuse a further offer.
    EXPECT_TRUE(GameMemory::IsDragonRestored());
}

class ImportOffer : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The script keeps the pointer to this fixture's member, so TearDown has to take it back
        // before the fixture is destroyed.
        PlayGamesScript::SetClient(&services);
    }
    void TearDown() override {
        PlayGamesScript::SetClient(nullptr);
        StoreFixture::TearDown();
    }
    test::FakeGameServices services;
};

TEST_F(ImportOffer, OnlyForASignedInPlayerWithoutADragonWhoNeverImported) {
    const struct {
        bool signedIn, dragon, restored, offer;
    } cases[] = {
        {true, false, false, true}, {false, false, false, false}, {true, true, false, false},
        {true, false, true, false}, {true, true, true, false},
    };
    for (auto c : cases) {
        // The dragon and the restored mark of one row would otherwise carry over into the next.
        // The sign-in state lives outside the store and is set anew for each row.
        store.DeleteAll();
        services.authenticated = c.signedIn;
        if (c.dragon) DragonMemory::setDragonStadium(DragonStadium::BABY);
        if (c.restored) GameMemory::SetDragonAsRestored();
        EXPECT_EQ(OldTolvaneChecker::CanShowPanel(), c.offer) << c.signedIn << c.dragon << c.restored;
    }
}

TEST_F(ImportOffer, LeaderboardScoresInOrder) {
    ResourcesMemory::SetResource(Resource::COINS, 1200);
    ResourcesMemory::SetResource(Resource::DIAMONDS, 3);
    StatsMemory::SetStat(Stat::EXPLORATOR_DURATION, 12);
    StatsMemory::SetStat(Stat::POOPS_CLEANER, 4);
    auto ids = [](const std::vector<LeaderboardScores::Entry>& scores) {
        std::vector<std::string_view> out;
        for (const auto& e : scores) out.push_back(e.leaderboardId);
        return out;
    };
    auto score = [](const std::vector<LeaderboardScores::Entry>& scores, std::string_view id) {
        for (const auto& e : scores)
            if (e.leaderboardId == id) return e.score;
        // None of the expected scores is negative, so a missing leaderboard cannot pass for a
        // score.
        return int64_t(-1);
    };
    // No dragon: no age to send (a birth time of 0 would be decades).
    auto scores = LeaderboardScores::Collect(clock.NowMs());
    // The first id belongs to the age, which is left out without a dragon. The others must still
    // come in their listed order.
    EXPECT_EQ(ids(scores), std::vector<std::string_view>(LeaderboardIds::ALL.begin() + 1, LeaderboardIds::ALL.end()));
    // The wealth fits 50 coins for each diamond: 1200 + 3 x 50 = 1350. The exploration time is the
    // stored 12 multiplied by 60,000.
    EXPECT_EQ(score(scores, LeaderboardIds::WEALTH), 1350);
    EXPECT_EQ(score(scores, LeaderboardIds::EXPLORATION_TIME), 720000);
    EXPECT_EQ(score(scores, LeaderboardIds::DROPPINGS_CLEANED), 4);

    DragonMemory::setDragonStadium(DragonStadium::BABY);
    // The age is the current time less the birth time. A birth in the future gives 0, and the
    // earliest possible one gives the largest 64-bit value, because the plain difference would
    // overflow.
    for (auto [birth, age] : {std::pair<int64_t, int64_t>{clock.NowMs() - 5000, 5000},
                              {clock.NowMs() + 5000, 0},
                              {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}}) {
        DragonMemory::setBirthDate(birth);
        scores = LeaderboardScores::Collect(clock.NowMs());
        EXPECT_EQ(ids(scores), std::vector<std::string_view>(LeaderboardIds::ALL.begin(), LeaderboardIds::ALL.end()));
        EXPECT_EQ(scores.front().score, age);
    }
}

TEST(RestoringDots, CycleThenGiveUpAfterThirtySeconds) {
    RestorePanelRestoring dots(1000);
    std::string text;
    std::vector<std::string> seen;
    int64_t now = 1000;
    while (dots.Step(now, "Restoring", text)) {
        // The loop takes 61 successful steps, and the first six are enough to see the dots grow
        // from none to four and start over.
        if (seen.size() < 6) seen.push_back(text);
        now += 500;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Restoring", "Restoring.", "Restoring..", "Restoring...", "Restoring....",
                                              "Restoring"}));
    // At 31000 exactly 30 s have passed and the step still succeeds. The next one, at 31500,
    // returns false.
    EXPECT_EQ(now, 1000 + 30500); // the first step past 30 s gives up
}

} // namespace
} // namespace tolvane
