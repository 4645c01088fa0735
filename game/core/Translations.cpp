/*
 * Maps the names of upgrades, buildables, resources, achievements and item purposes to translation
 * keys. The tables are function-local statics: each is built on its first call and then returned
 * by reference, so callers share one copy that lasts until the program ends. KeyOf() reads the
 * plain tables and gives an empty text for an unknown name. Achievements hold a pair of keys, made
 * by CreateTranslation(). Only TranslateItemPurpose() goes on to fetch the translated text; the
 * rest stop at the key.
 */
#include "game/core/Translations.h"

#include "game/core/Utils.h"

namespace tolvane {

// Keys can't be derived from the names: "INVINCIBLE_DURATION" leads to "upgrade/shieldDuration". A
// new upgrade needs its own row, or KeyOf() gives an empty text for it.
const Translations::KeyMap& Translations::upgrades() {
    static const KeyMap map{
        {"LIFE", "upgrade/life"},
        {"INVINCIBLE_DURATION", "upgrade/shieldDuration"},
        {"INVINCIBLE_DELAY", "upgrade/shieldDelay"},
        {"MAGNET_DURATION", "upgrade/magnetDuration"},
        {"MAGNET_DELAY", "upgrade/magnetDelay"},
    };
    return map;
}

// Names are matched in full and by case. Some keys differ from their name, as "FISHERY" with
// "buildable/fisher", so change a key only together with the translation data.
const Translations::KeyMap& Translations::buildables() {
    static const KeyMap map{
        {"APPLE_TREE", "buildable/appleTree"},
        {"DIAMONDS_MINE", "buildable/diamondsMine"},
        {"DRAGON_RUNNER_ENTRANCE", "buildable/dragonRunner"},
        {"FIREBOWL", "buildable/firebowl"},
        {"FISHERY", "buildable/fisher"},
        {"FLOWERBED", "buildable/flowerbed"},
        {"QUARRY", "buildable/quarry"},
        {"SAWMILL", "buildable/sawmill"},
        {"AVOCADO_TREE", "buildable/avocadoTree"},
        {"DONUTS_TREE", "buildable/donutsTree"},
        {"PUMPKIN_FIELD", "buildable/pumpkinField"},
        {"WATERMELON_FIELD", "buildable/watermelonField"},
        {"FAIRY_POND", "buildable/fairyPond"},
    };
    return map;
}

// A name without a row, such as that of the runner's coins, gives an empty key from KeyOf(), which
// callers must be ready for. Note the singular in "resource/donut" for "DONUTS".
const Translations::KeyMap& Translations::resources() {
    // Every resource but the runner's coins, which are never shown by name.
    static const KeyMap map{
        {"APPLE", "resource/apple"},
        {"AVOCADO", "resource/avocado"},
        {"BEEF_STEAK", "resource/beefSteak"},
        {"CAKE", "resource/cake"},
        {"CHEESE", "resource/cheese"},
        {"CHICKEN_THIGH", "resource/chickenThigh"},
        {"COINS", "resource/coins"},
        {"DIAMONDS", "resource/diamonds"},
        {"DONUTS", "resource/donut"},
        {"FAIRY_DUST", "resource/fairyDust"},
        {"FISH", "resource/fish"},
        {"HAMBURGER", "resource/hamburger"},
        {"HAMBURGER_STEAK", "resource/hamburgerSteak"},
        {"HAM_EGG", "resource/hamEgg"},
        {"ICE_CREAM", "resource/iceCream"},
        {"MEAT_WITH_BONE", "resource/meatWithBone"},
        {"MILK", "resource/milk"},
        {"PUMPKIN", "resource/pumpkin"},
        {"SAUSAGE", "resource/sausage"},
        {"STONE", "resource/stone"},
        {"WAFFLE", "resource/waffle"},
        {"WATERMELON", "resource/watermelon"},
        {"WIENER", "resource/wiener"},
        {"WOOD", "resource/wood"},
    };
    return map;
}

// Title and description may come from different bases. With an empty description both use the
// name: "achievement/poopsCleaner" gives "achievement/poopsCleaner.title" and
// "achievement/poopsCleaner.description".
AchievementTranslation Translations::CreateTranslation(std::string_view name, std::string_view description) {
    const std::string_view base = description.empty() ? name : description;
    return {std::string(name) + ".title", std::string(base) + ".description"};
}

const std::map<std::string, AchievementTranslation, std::less<>>& Translations::achievements() {
    // The lambda runs once, on the first call, because the loop below can't be written as an
    // initializer list. It fills 50 entries: 5 single ones, 14 graded ones times 3, and 3 for
    // distance.
    static const auto map = [] {
        std::map<std::string, AchievementTranslation, std::less<>> m;
        m["EVOLUTION_FIRST_BABY"] = CreateTranslation("achievement/evolutionFirstBaby");
        m["EVOLUTION_FIRST_TEENAGER"] = CreateTranslation("achievement/evolutionFirstTeenager");
        m["EVOLUTION_FIRST_ADULT"] = CreateTranslation("achievement/evolutionFirstAdult");
        m["FETCHER_BALLS_COLLECTOR"] = CreateTranslation("achievement/ballsCollector");
        m["POOPS_CLEANER"] = CreateTranslation("achievement/poopsCleaner");
        // The three grades of an achievement share their texts.
        const std::pair<const char*, const char*> graded[] = {
            {"FETCHER_COINS_COLLECTOR", "achievement/coinsCollector"},
            {"FETCHER_BALLS_FETCHED", "achievement/ballsFetched"},
            {"ARENA_DRAGON_LEVEL", "achievement/arenaDragonLevel"},
            {"ARENA_BATTLES_WON", "achievement/arenaBattlesWon"},
            {"ARENA_BATTLES_LOST", "achievement/arenaBattlesLost"},
            {"FOODS_PREPARED", "achievement/foodsPrepared"},
            {"EXPLORATOR_DURATION", "achievement/exploratorDuration"},
            {"EXPLORATOR_CHESTS", "achievement/exploratorChests"},
            {"TRAINER", "achievement/trainerLevel"},
            {"RUNNER_SCORE", "achievement/runnerScore"},
            {"RUNNER_COINS_COLLECTOR", "achievement/runnerCoinsCollector"},
            {"RUNNER_RESOURCES_COLLECTOR", "achievement/runnerResourcesCollector"},
            {"RUNNER_SPENDER", "achievement/runnerSpender"},
            {"RUNNER_RUNS", "achievement/runnerStubbornRunner"},
        };
        // Appends the grade to the name alone, not to the key: "TRAINER" becomes "TRAINER_LVL1" to
        // "TRAINER_LVL3", all with "achievement/trainerLevel.title". An achievement with other
        // than three grades, or with texts per grade, has to be written out like the distance
        // ones.
        for (const auto& [member, base] : graded)
            for (int level = 1; level <= 3; ++level)
                m[std::string(member) + "_LVL" + std::to_string(level)] = CreateTranslation(base);
        // The first distance grade has a title of its own.
        m["RUNNER_DISTANCE_LVL1"] = CreateTranslation("achievement/runnerDistance1", "achievement/runnerDistance");
        // Grades 2 and 3 share the title "achievement/runnerDistance2.title"; all three distance
        // grades share "achievement/runnerDistance.description".
        m["RUNNER_DISTANCE_LVL2"] = CreateTranslation("achievement/runnerDistance2", "achievement/runnerDistance");
        m["RUNNER_DISTANCE_LVL3"] = CreateTranslation("achievement/runnerDistance2", "achievement/runnerDistance");
        return m;
    }();
    return map;
}

// Returns a copy, and an empty text for a missing name. It uses find(), so a lookup never adds a
// row to the shared table.
std::string Translations::KeyOf(const KeyMap& map, std::string_view member) {
    const auto it = map.find(member);
    return it == map.end() ? std::string() : it->second;
}

// These keys have no group prefix such as "resource/". Any other purpose, including one in lower
// case, gives an empty key.
std::string Translations::ItemPurposeKey(std::string_view purpose) {
    if (purpose == "FUNCTIONAL") return "objectFunctional";
    if (purpose == "PRODUCTION") return "objectProductional";
    if (purpose == "DECORATION") return "objectDecorational";
    return {};
}

std::string Translations::TranslateItemPurpose(std::string_view purpose) {
    const std::string key = ItemPurposeKey(purpose);
    // An unknown purpose gives an empty text without asking Utils::Translate for an empty key.
    return key.empty() ? std::string() : Utils::Translate(key);
}

} // namespace tolvane
