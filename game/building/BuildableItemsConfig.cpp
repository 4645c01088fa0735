/*
 * Holds the fixed numbers of each structure kind and hands them out as finished configurations.
 * GetConfig picks a getter by kind, and the getter passes its numbers through Row, which fills in
 * a BuildableItemConfig. Names from the translations are looked up at the moment of the call, so a
 * configuration kept across a language change still carries the old text. Construction times are
 * in seconds and production times in milliseconds. The numbers are those of the first build;
 * BuildableItemsUtil applies the level factor later.
 */
#include "game/building/BuildableItemsConfig.h"

#include "game/core/Translations.h"
#include "game/core/Utils.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace tolvane {

namespace {

using R = Resource;

// The kind's name in the current language (the catalogue's rows name their kind by member).
std::string Name(BuildableItems item) {
    // The key is found through the member's text in kBuildableItemsNames, so renaming a kind there
    // also means renaming its row in the translations.
    return Utils::Translate(Translations::KeyOf(Translations::buildables(), BuildableItemName(item)));
}

// Arguments go by position and several neighbours are plain integers: maxLevel before
// trainerLevel, seconds before the factor and the production milliseconds. Swapping two of them
// still compiles.
BuildableItemConfig Row(std::string name, BuildableItemPurpose purpose, int32_t maxLevel, int32_t trainerLevel,
                        int64_t seconds, float factor, int64_t productionMs,
                        std::initializer_list<ResourceRequirement> price) {
    BuildableItemConfig c;
    c.requirements.timeToBuildInSeconds = seconds;
    c.requirements.levelUpFactor = factor;
    c.requirements.trainerLevel = trainerLevel;
    // Copies the price out of the initializer list, whose array does not outlive the call, into a
    // constant vector that copies of the configuration then share.
    c.requirements.resourceRequirements = std::make_shared<const std::vector<ResourceRequirement>>(price);
    c.purpose = purpose;
    c.maxLevel = maxLevel;
    c.itemName = std::move(name);
    c.productionTimeBase = productionMs;
    return c;
}

constexpr auto DECORATION = BuildableItemPurpose::DECORATION;
constexpr auto PRODUCTION = BuildableItemPurpose::PRODUCTION;
constexpr auto FUNCTIONAL = BuildableItemPurpose::FUNCTIONAL;

} // namespace

BuildableItemConfig BuildableItemsConfig::GetConfig(BuildableItems item) {
    switch (item) {
    case BuildableItems::APPLE_TREE: return GetAppleTreeConfig();
    case BuildableItems::TEST_APPLE_TREE: return GetTestAppleTreeConfig();
    case BuildableItems::DRAGON_RUNNER_ENTRANCE: return GetDragonRunnerEntranceConfig();
    case BuildableItems::FLOWERBED: return GetFlowerbedConfig();
    case BuildableItems::FIREBOWL: return GetFirebowlConfig();
    case BuildableItems::FISHERY: return GetFisherConfig();
    case BuildableItems::DIAMONDS_MINE: return GetDiamondsMineConfig();
    case BuildableItems::SAWMILL: return GetSawmillConfig();
    case BuildableItems::QUARRY: return GetQuarryConfig();
    case BuildableItems::AVOCADO_TREE: return GetAvocadoTreeConfig();
    case BuildableItems::DONUTS_TREE: return GetDonutsTreeConfig();
    case BuildableItems::PUMPKIN_FIELD: return GetPumpkinFieldConfig();
    case BuildableItems::WATERMELON_FIELD: return GetWatermelonFieldConfig();
    case BuildableItems::FAIRY_POND: return GetFairyPondConfig();
    // Takes in NONE, Test1 to Test6 and values outside the enumeration, so the caller gets a
    // filled configuration for those too.
    default: return GetTest1Config();
    }
}

BuildableItemConfig BuildableItemsConfig::GetAppleTreeConfig() {
    // Builds in 300 seconds and produces in 390000 ms, six and a half minutes. With factor 1.25
    // the 300 coins become 375 from level 1 and 1500 from level 4.
    return Row(Name(BuildableItems::APPLE_TREE), PRODUCTION, 5, 1, BUILD_MINUTE * 5, 1.25f, MINUTE * 6 + 30000,
               {{R::COINS, 300}, {R::WOOD, 8}});
}

BuildableItemConfig BuildableItemsConfig::GetTestAppleTreeConfig() {
    // The build takes 15 seconds and production 15000 ms, the same length in two units. The name
    // is fixed text and does not follow the language.
    return Row("Test Apple tree", PRODUCTION, 5, 1, 15, 1.5f, 15000, {{R::COINS, 500}, {R::WOOD, 20}, {R::STONE, 5}});
}

BuildableItemConfig BuildableItemsConfig::GetDragonRunnerEntranceConfig() {
    return Row(Name(BuildableItems::DRAGON_RUNNER_ENTRANCE), FUNCTIONAL, 1, 1, BUILD_MINUTE, 1.5f, MINUTE,
               {{R::COINS, 350}, {R::WOOD, 5}, {R::STONE, 10}});
}

BuildableItemConfig BuildableItemsConfig::GetFlowerbedConfig() {
    // Flooring hides the factor on small amounts: 3 wood at 1.1 is 3.3, so still 3 from level 1,
    // then 6.6, so 6 from level 2.
    return Row(Name(BuildableItems::FLOWERBED), DECORATION, 5, 3, BUILD_MINUTE * 5, 1.1f, MINUTE * 3,
               {{R::COINS, 600}, {R::WOOD, 3}, {R::STONE, 3}, {R::FAIRY_DUST, 3}});
}

BuildableItemConfig BuildableItemsConfig::GetFirebowlConfig() {
    return Row(Name(BuildableItems::FIREBOWL), DECORATION, 1, 4, BUILD_MINUTE * 30, 1.7f, MINUTE,
               {{R::COINS, 600}, {R::WOOD, 15}, {R::STONE, 5}, {R::FAIRY_DUST, 2}});
}

BuildableItemConfig BuildableItemsConfig::GetFisherConfig() {
    return Row(Name(BuildableItems::FISHERY), PRODUCTION, 5, 1, BUILD_MINUTE * 15, 1.1f, MINUTE * 12,
               {{R::COINS, 600}, {R::WOOD, 15}, {R::FAIRY_DUST, 2}, {R::STONE, 4}});
}

BuildableItemConfig BuildableItemsConfig::GetDiamondsMineConfig() {
    // The steepest factor here: 3000 coins at first, 7500 from level 1 and 15000 from level 2, the
    // last step before its top level of 3.
    return Row(Name(BuildableItems::DIAMONDS_MINE), PRODUCTION, 3, 2, BUILD_MINUTE * 60, 2.5f, MINUTE * 240,
               {{R::COINS, 3000}, {R::WOOD, 10}, {R::STONE, 50}, {R::FAIRY_DUST, 20}});
}

BuildableItemConfig BuildableItemsConfig::GetSawmillConfig() {
    return Row(Name(BuildableItems::SAWMILL), PRODUCTION, 5, 1, BUILD_MINUTE * 20, 1.3f, MINUTE * 7,
               {{R::COINS, 500}, {R::WOOD, 15}, {R::STONE, 5}, {R::FAIRY_DUST, 5}});
}

BuildableItemConfig BuildableItemsConfig::GetQuarryConfig() {
    return Row(Name(BuildableItems::QUARRY), PRODUCTION, 5, 1, BUILD_MINUTE * 20, 1.3f, MINUTE * 7,
               {{R::COINS, 500}, {R::WOOD, 5}, {R::STONE, 15}, {R::FAIRY_DUST, 5}});
}

BuildableItemConfig BuildableItemsConfig::GetAvocadoTreeConfig() {
    return Row(Name(BuildableItems::AVOCADO_TREE), PRODUCTION, 5, 1, BUILD_MINUTE * 15, 1.25f, MINUTE * 12,
               {{R::COINS, 500}, {R::WOOD, 10}, {R::STONE, 4}, {R::FAIRY_DUST, 3}});
}

BuildableItemConfig BuildableItemsConfig::GetDonutsTreeConfig() {
    return Row(Name(BuildableItems::DONUTS_TREE), PRODUCTION, 5, 2, BUILD_MINUTE * 30, 1.2f, MINUTE * 15 + 30000,
               {{R::COINS, 750}, {R::WOOD, 8}, {R::STONE, 6}, {R::FAIRY_DUST, 4}});
}

BuildableItemConfig BuildableItemsConfig::GetPumpkinFieldConfig() {
    return Row(Name(BuildableItems::PUMPKIN_FIELD), PRODUCTION, 5, 3, BUILD_MINUTE * 30, 1.1f, MINUTE * 18 + 30000,
               {{R::COINS, 750}, {R::WOOD, 12}, {R::STONE, 8}, {R::FAIRY_DUST, 4}});
}

BuildableItemConfig BuildableItemsConfig::GetWatermelonFieldConfig() {
    return Row(Name(BuildableItems::WATERMELON_FIELD), PRODUCTION, 5, 5, BUILD_MINUTE * 30, 1.1f, MINUTE * 19,
               {{R::COINS, 800}, {R::WOOD, 14}, {R::STONE, 8}, {R::FAIRY_DUST, 4}});
}

BuildableItemConfig BuildableItemsConfig::GetFairyPondConfig() {
    return Row(Name(BuildableItems::FAIRY_POND), PRODUCTION, 5, 3, BUILD_MINUTE * 30, 1.3f, MINUTE * 20,
               {{R::COINS, 750}, {R::WOOD, 12}, {R::STONE, 15}});
}

BuildableItemConfig BuildableItemsConfig::GetTest1Config() {
    // A factor of 0 makes time and price scale to 0 from level 1 on; at level 0 the listed 60
    // seconds and price hold. The top level of 0 means code that divides by or clamps to it must
    // raise it first, as BuildingModels::Structure does.
    return Row("Awesome test item nr 1", DECORATION, 0, 6, 60, 0.0f, 0,
               {{R::COINS, 500}, {R::WOOD, 20}, {R::STONE, 10}, {R::FAIRY_DUST, 5}});
}

} // namespace tolvane
