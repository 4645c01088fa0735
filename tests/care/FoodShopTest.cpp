/*
 * Checks the food shop from the shelf to the till. FoodOffers builds the list from resource
 * configs and a locale, and a FoodListItem takes one offer and sells it on each Buy. Coins and
 * foods live in ResourcesMemory, which the tests set before and read after the taps, while a
 * recording sound player shows whether a tap was accepted or refused. Titles depend on the current
 * language, so that is switched before the offers are built.
 */
#include "engine/audio/SoundPlayer.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/TextCollator.h"
#include "game/care/FoodListItem.h"
#include "game/care/FoodOffers.h"
#include "game/core/LanguageSettings.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourcesMemory.h"
#include "support/EnglishGameFixture.h"

#include <string>
#include <vector>

namespace tolvane {
namespace {

using FoodShop = test::EnglishGameFixture;

// The shelf in each language: sorted by the translated name as its readers sort, which differs
// from a byte compare wherever an accented letter decides.
TEST_F(FoodShop, OffersSortedByTranslatedNameInEachLanguage) {
    struct Case {
        const char* language;
        const char* iso;
        const char* first;
        const char* before;
        const char* after;
    };
    // The pairs catch wrong ways of sorting. By bytes, "Käse" would come after "Kuchen", because ä
    // is encoded above u. With accents ignored, "Pączek" would come before "Parówka", but in
    // Polish ą is a letter of its own after a.
    const Case cases[] = {
        {"English", "en", "Apple", "Doughnut", "Fish"},
        {"German", "de", "Apfel", "Käse", "Kuchen"},
        {"Spanish", "es", "Aguacate", "Dónut", "Filete de hamburguesa"},
        {"Polish", "pl", "Arbuz", "Parówka", "Pączek"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(c.language));
        EXPECT_EQ(engine::Localization::CurrentLocale(), c.iso);
        const std::vector<ResourceItemConfig> offers = FoodOffers::Build(ResourceCatalogue::Default(), c.iso);
        ASSERT_EQ(offers.size(), 19u) << c.language;
        EXPECT_EQ(offers.front().title, c.first) << c.language;
        const engine::TextCollator collator(c.iso);
        // Stays -1 when a title is not on the shelf, so a changed translation is reported by name
        // and not as a wrong order.
        int before = -1, after = -1;
        for (size_t i = 0; i < offers.size(); ++i) {
            if (i > 0) {
                // Comparing neighbours is enough to prove the whole order; equal titles are
                // allowed.
                EXPECT_LE(collator.Compare(offers[i - 1].title, offers[i].title), 0) << c.language << " at " << i;
            }
            if (offers[i].title == c.before) before = int(i);
            if (offers[i].title == c.after) after = int(i);
        }
        ASSERT_GE(before, 0) << c.language << " has no " << c.before;
        ASSERT_GE(after, 0) << c.language << " has no " << c.after;
        EXPECT_LT(before, after) << c.language;
    }
}

// Only foods with a price reach the shelf, at their food-table price, with icon and model.
TEST_F(FoodShop, OnlyPricedFoodsAreOffered) {
    const std::vector<ResourceConfig> configs = {
        {ResourceType::CURRENCY, Resource::COINS, "icon-coin", 0},
        {ResourceType::MATERIAL, Resource::WOOD, "icon-wood", 1},
        {ResourceType::FOOD, Resource::FISH, "icon-fish", 2},
        {ResourceType::FOOD, Resource::STONE, "icon-stone", 3}, // listed as a food, but has no price
        {ResourceType::FOOD, Resource::APPLE, "icon-apple", 4},
    };
    const std::vector<ResourceItemConfig> offers = FoodOffers::Build(configs, "en");
    ASSERT_EQ(offers.size(), 2u);
    // APPLE is last in the configs yet first here: the order comes from the titles, not from the
    // list passed in.
    EXPECT_EQ(offers[0].resource, Resource::APPLE);
    EXPECT_EQ(offers[0].prize, (ResourceRequirement{Resource::COINS, 15}));
    EXPECT_EQ(offers[0].sprite, "icon-apple");
    EXPECT_EQ(offers[0].prefabPath, "Food-Apple");
    EXPECT_EQ(offers[1].resource, Resource::FISH);
}

// Stands in for real audio and keeps a copy of each clip name, as a string_view need not outlive
// the call.
struct SoundLog : engine::SoundPlayer {
    std::vector<std::string> played;
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

// A shelf tile at the price boundary: each tap pays from the wallet as it is at that moment.
TEST_F(FoodShop, BuyingAtThePriceBoundary) {
    struct Case {
        int32_t coins;
        int taps;
        int32_t coinsLeft;
        int32_t apples;
        std::vector<std::string> sounds;
    };
    // An apple costs 15. With 45 coins the wallet goes 30, 15, 0, so the fourth tap is refused;
    // with 14 it is one coin short, and a refusal leaves the wallet untouched.
    const Case cases[] = {
        {45, 3, 0, 3, {"coin", "coin", "coin"}},
        {45, 4, 0, 3, {"coin", "coin", "coin", "refuse"}},
        {14, 1, 14, 0, {"refuse"}},
        {15, 1, 0, 1, {"coin"}},
    };
    for (const Case& c : cases) {
        // The wallet is shared between the rounds, so both amounts are set anew or the last
        // round's apples would be counted again.
        ResourcesMemory::SetResource(Resource::COINS, c.coins);
        ResourcesMemory::SetResource(Resource::APPLE, 0);
        SoundLog sounds;
        auto& item = world.CreateObject("apple").AddComponent<FoodListItem>();
        // The first offer in English is the apple, which gives the price of 15 that the cases
        // count on.
        item.config = FoodOffers::Build(ResourceCatalogue::Default(), "en").front();
        item.audioSource = &sounds;
        for (int i = 0; i < c.taps; ++i) item.Buy();
        EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), c.coinsLeft)
            << c.coins << " coins, " << c.taps << " taps";
        EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), c.apples)
            << c.coins << " coins, " << c.taps << " taps";
        EXPECT_EQ(item.quantity, c.apples);
        EXPECT_EQ(sounds.played, c.sounds);
        // The tile points to this round's sounds, which end with the loop body, so the tile has to
        // be destroyed before that.
        world.Destroy(&item.gameObject());
        world.Frame(0.0);
    }
}

// Coins earned elsewhere while the shop is open are spent too: nothing is read only at opening.
TEST_F(FoodShop, PaysFromTheCurrentWallet) {
    ResourcesMemory::SetResource(Resource::COINS, 0);
    auto& item = world.CreateObject("apple").AddComponent<FoodListItem>();
    item.config = FoodOffers::Build(ResourceCatalogue::Default(), "en").front();
    SoundLog sounds;
    item.audioSource = &sounds;
    // Lets the tile run a frame while the wallet is empty. The 20 coins come later, and Buy must
    // still see them: 20 - 15 = 5.
    world.Frame(0.0);
    ResourcesMemory::AddResource(Resource::COINS, 20);
    item.Buy();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 5);
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::APPLE), 1);
}

} // namespace
} // namespace tolvane
