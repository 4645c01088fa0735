/*
 * Holds the achievement table and answers lookups on it by order, by id and by grade. Row turns
 * literals into one Achievement, BuildTable lists the calls, and GetAchievements keeps the result
 * in a static vector built on first use. GetAchievement adds a second static, an array of pointers
 * into that vector, so a lookup by id takes one index instead of a scan. The table is const and
 * lasts until static destruction, so references from either getter can be kept. No progress is
 * held here: rows carry only the target, the reward and the Stat to count.
 */
#include "game/progression/Achievements.h"

#include "game/models/DragonPortrait.h"

#include <array>
#include <string>

namespace tolvane {

namespace {

// Fills one table entry, so that a row states only its own values and the derived fields are
// worked out in one place. The text arguments are views and are copied into strings here, so they
// need to live only until the call returns. The reward is taken by value and moved on. Renaming an
// id has effects beyond the table: its name is both the androidId set below and the tail of the
// key under which AchievementsMemory stores the achieved flag.
Achievement Row(AchievementId id, AchievementGrade grade, std::string_view titleBase, std::string_view descriptionBase,
                std::string_view icon, std::vector<ResourceRequirement> reward, int32_t valueToAchieve, Stat stat) {
    Achievement a;
    a.id = id;
    a.grade = grade;
    // Rows give a base and the suffix is added here: "achievement/poopsCleaner" becomes
    // "achievement/poopsCleaner.title". A base in the table must therefore come without a suffix.
    // Levels of one family may share a base, as the three trainer levels do, and then have the
    // same title key.
    a.title = std::string(titleBase) + ".title";
    // The description has its own base because it can differ from the title's:
    // RUNNER_DISTANCE_LVL1 gives "achievement/runnerDistance1.title" but
    // "achievement/runnerDistance.description". Outside the runner distance family both bases are
    // the same string.
    a.description = std::string(descriptionBase) + ".description";
    a.iconPathName = std::string(icon);
    // Entries keep the order written in the row. In the table DIAMONDS come first where a row has
    // them, then COINS, then other resources, and every row pays COINS.
    a.reward = std::move(reward);
    // Within a family the targets rise from bronze to gold: FOODS_PREPARED asks for 25, 100 and
    // 250. A counter of 100 is thus past the first target, at the second and 150 short of the
    // third.
    a.valueToAchieve = valueToAchieve;
    // The services' identifiers are the member names, registered alike in the services' console.
    a.androidId = std::string(AchievementIdName(id));
    a.iosId = "xxxTODO:xxx";
    // The levels of a family share a stat, so one counter feeds three achievements: TRAINER_LEVEL
    // stands behind TRAINER_LVL1 to TRAINER_LVL3. A single change can therefore reach more than
    // one target, as a step from 4 to 15 meets both 5 and 15. The ungraded achievements each have
    // a stat of their own, and the three evolution ones have a target of 1, so a single count is
    // enough.
    a.stat = stat;
    return a;
}

// Lists fifty rows: five single achievements with grade NONE and fifteen families of three in the
// order BRONZE, SILVER, GOLD, which makes 5 + 45. Code that walks the table meets the rows in this
// order, so moving one changes the order of the walk while lookups by id stay as they are. A new
// achievement needs an id of its own, below kAchievementCount, as well as a row here.
std::vector<Achievement> BuildTable() {
    // The braces form an initializer_list, whose elements are const, so each Achievement is copied
    // into the vector rather than moved, strings and rewards included. That cost is paid once,
    // since only the static in GetAchievements calls this.
    return {
        Row(AchievementId::EVOLUTION_FIRST_BABY, AchievementGrade::NONE, "achievement/evolutionFirstBaby",
            "achievement/evolutionFirstBaby", DragonPortrait::Name(DragonModel::Form::BABY),
            {{Resource::DIAMONDS, 1}, {Resource::COINS, 100}}, 1, Stat::EVOLUTION_FIRST_BABY),
        Row(AchievementId::EVOLUTION_FIRST_TEENAGER, AchievementGrade::NONE, "achievement/evolutionFirstTeenager",
            "achievement/evolutionFirstTeenager", DragonPortrait::Name(DragonModel::Form::TEEN),
            {{Resource::DIAMONDS, 3}, {Resource::COINS, 1000}}, 1, Stat::EVOLUTION_FIRST_TEENAGER),
        Row(AchievementId::EVOLUTION_FIRST_ADULT, AchievementGrade::NONE, "achievement/evolutionFirstAdult",
            "achievement/evolutionFirstAdult", DragonPortrait::Name(DragonModel::Form::ADULT),
            {{Resource::DIAMONDS, 6}, {Resource::COINS, 1500}}, 1, Stat::EVOLUTION_FIRST_ADULT),
        Row(AchievementId::TRAINER_LVL1, AchievementGrade::BRONZE, "achievement/trainerLevel",
            "achievement/trainerLevel", "ic_trener2", {{Resource::COINS, 500}}, 5, Stat::TRAINER_LEVEL),
        Row(AchievementId::TRAINER_LVL2, AchievementGrade::SILVER, "achievement/trainerLevel",
            "achievement/trainerLevel", "ic_trener2",
            {{Resource::DIAMONDS, 7}, {Resource::COINS, 850}, {Resource::FISH, 10}}, 15, Stat::TRAINER_LEVEL),
        Row(AchievementId::TRAINER_LVL3, AchievementGrade::GOLD, "achievement/trainerLevel", "achievement/trainerLevel",
            "ic_trener2", {{Resource::DIAMONDS, 15}, {Resource::COINS, 1500}}, 25, Stat::TRAINER_LEVEL),
        Row(AchievementId::FETCHER_BALLS_COLLECTOR, AchievementGrade::NONE, "achievement/ballsCollector",
            "achievement/ballsCollector", "fetcher-balls-collected", {{Resource::DIAMONDS, 8}, {Resource::COINS, 1000}},
            7, Stat::FETCHER_COLLECTED_BALLS),
        Row(AchievementId::FETCHER_COINS_COLLECTOR_LVL1, AchievementGrade::BRONZE, "achievement/coinsCollector",
            "achievement/coinsCollector", "fetcher-coins-collected", {{Resource::COINS, 500}}, 50,
            Stat::FETCHER_COLLECTED_COINS),
        Row(AchievementId::FETCHER_COINS_COLLECTOR_LVL2, AchievementGrade::SILVER, "achievement/coinsCollector",
            "achievement/coinsCollector", "fetcher-coins-collected", {{Resource::DIAMONDS, 2}, {Resource::COINS, 750}},
            150, Stat::FETCHER_COLLECTED_COINS),
        Row(AchievementId::FETCHER_COINS_COLLECTOR_LVL3, AchievementGrade::GOLD, "achievement/coinsCollector",
            "achievement/coinsCollector", "fetcher-coins-collected", {{Resource::DIAMONDS, 5}, {Resource::COINS, 1000}},
            500, Stat::FETCHER_COLLECTED_COINS),
        Row(AchievementId::FETCHER_BALLS_FETCHED_LVL1, AchievementGrade::BRONZE, "achievement/ballsFetched",
            "achievement/ballsFetched", "fetcher-balls-fetched", {{Resource::COINS, 750}}, 100,
            Stat::FETCHER_FETCHED_BALLS),
        Row(AchievementId::FETCHER_BALLS_FETCHED_LVL2, AchievementGrade::SILVER, "achievement/ballsFetched",
            "achievement/ballsFetched", "fetcher-balls-fetched",
            {{Resource::DIAMONDS, 3}, {Resource::COINS, 750}, {Resource::WOOD, 15}}, 500, Stat::FETCHER_FETCHED_BALLS),
        Row(AchievementId::FETCHER_BALLS_FETCHED_LVL3, AchievementGrade::GOLD, "achievement/ballsFetched",
            "achievement/ballsFetched", "fetcher-balls-fetched",
            {{Resource::DIAMONDS, 6}, {Resource::COINS, 1250}, {Resource::APPLE, 25}}, 1500,
            Stat::FETCHER_FETCHED_BALLS),
        Row(AchievementId::POOPS_CLEANER, AchievementGrade::NONE, "achievement/poopsCleaner",
            "achievement/poopsCleaner", "poops-cleaner", {{Resource::DIAMONDS, 4}, {Resource::COINS, 500}}, 250,
            Stat::POOPS_CLEANER),
        Row(AchievementId::EXPLORATOR_DURATION_LVL1, AchievementGrade::BRONZE, "achievement/exploratorDuration",
            "achievement/exploratorDuration", "explorator-duration", {{Resource::COINS, 750}, {Resource::WOOD, 10}},
            120, Stat::EXPLORATOR_DURATION),
        Row(AchievementId::EXPLORATOR_DURATION_LVL2, AchievementGrade::SILVER, "achievement/exploratorDuration",
            "achievement/exploratorDuration", "explorator-duration",
            {{Resource::COINS, 1000}, {Resource::WOOD, 15}, {Resource::STONE, 10}}, 300, Stat::EXPLORATOR_DURATION),
        Row(AchievementId::EXPLORATOR_DURATION_LVL3, AchievementGrade::GOLD, "achievement/exploratorDuration",
            "achievement/exploratorDuration", "explorator-duration",
            {{Resource::DIAMONDS, 8}, {Resource::COINS, 1500}, {Resource::FAIRY_DUST, 10}}, 600,
            Stat::EXPLORATOR_DURATION),
        Row(AchievementId::EXPLORATOR_CHESTS_LVL1, AchievementGrade::BRONZE, "achievement/exploratorChests",
            "achievement/exploratorChests", "explorator-chests", {{Resource::COINS, 500}, {Resource::WOOD, 10}}, 25,
            Stat::EXPLORATOR_CHESTS),
        Row(AchievementId::EXPLORATOR_CHESTS_LVL2, AchievementGrade::SILVER, "achievement/exploratorChests",
            "achievement/exploratorChests", "explorator-chests",
            {{Resource::DIAMONDS, 2}, {Resource::COINS, 750}, {Resource::STONE, 10}}, 100, Stat::EXPLORATOR_CHESTS),
        Row(AchievementId::EXPLORATOR_CHESTS_LVL3, AchievementGrade::GOLD, "achievement/exploratorChests",
            "achievement/exploratorChests", "explorator-chests",
            {{Resource::DIAMONDS, 5}, {Resource::COINS, 1000}, {Resource::FAIRY_DUST, 10}}, 250,
            Stat::EXPLORATOR_CHESTS),
        Row(AchievementId::ARENA_DRAGON_LEVEL_LVL1, AchievementGrade::BRONZE, "achievement/arenaDragonLevel",
            "achievement/arenaDragonLevel", "ic_walki3", {{Resource::COINS, 750}}, 5, Stat::ARENA_DRAGON_LEVEL),
        Row(AchievementId::ARENA_DRAGON_LEVEL_LVL2, AchievementGrade::SILVER, "achievement/arenaDragonLevel",
            "achievement/arenaDragonLevel", "ic_walki3",
            {{Resource::DIAMONDS, 6}, {Resource::COINS, 850}, {Resource::FISH, 10}}, 15, Stat::ARENA_DRAGON_LEVEL),
        Row(AchievementId::ARENA_DRAGON_LEVEL_LVL3, AchievementGrade::GOLD, "achievement/arenaDragonLevel",
            "achievement/arenaDragonLevel", "ic_walki3", {{Resource::DIAMONDS, 15}, {Resource::COINS, 1500}}, 25,
            Stat::ARENA_DRAGON_LEVEL),
        Row(AchievementId::ARENA_BATTLES_WON_LVL1, AchievementGrade::BRONZE, "achievement/arenaBattlesWon",
            "achievement/arenaBattlesWon", "ic_walki4", {{Resource::COINS, 750}, {Resource::MEAT_WITH_BONE, 5}}, 25,
            Stat::ARENA_BATTLES_WON),
        Row(AchievementId::ARENA_BATTLES_WON_LVL2, AchievementGrade::SILVER, "achievement/arenaBattlesWon",
            "achievement/arenaBattlesWon", "ic_walki4", {{Resource::DIAMONDS, 5}, {Resource::COINS, 1000}}, 100,
            Stat::ARENA_BATTLES_WON),
        Row(AchievementId::ARENA_BATTLES_WON_LVL3, AchievementGrade::GOLD, "achievement/arenaBattlesWon",
            "achievement/arenaBattlesWon", "ic_walki4",
            {{Resource::DIAMONDS, 10}, {Resource::COINS, 1500}, {Resource::BEEF_STEAK, 5}}, 500,
            Stat::ARENA_BATTLES_WON),
        Row(AchievementId::ARENA_BATTLES_LOST_LVL1, AchievementGrade::BRONZE, "achievement/arenaBattlesLost",
            "achievement/arenaBattlesLost", "ic_walki1", {{Resource::COINS, 250}}, 10, Stat::ARENA_BATTLES_LOST),
        Row(AchievementId::ARENA_BATTLES_LOST_LVL2, AchievementGrade::SILVER, "achievement/arenaBattlesLost",
            "achievement/arenaBattlesLost", "ic_walki1",
            {{Resource::COINS, 500}, {Resource::AVOCADO, 2}, {Resource::CHEESE, 2}}, 25, Stat::ARENA_BATTLES_LOST),
        Row(AchievementId::ARENA_BATTLES_LOST_LVL3, AchievementGrade::GOLD, "achievement/arenaBattlesLost",
            "achievement/arenaBattlesLost", "ic_walki1",
            {{Resource::COINS, 750}, {Resource::CAKE, 2}, {Resource::DONUTS, 2}}, 50, Stat::ARENA_BATTLES_LOST),
        Row(AchievementId::FOODS_PREPARED_LVL1, AchievementGrade::BRONZE, "achievement/foodsPrepared",
            "achievement/foodsPrepared", "icon-chef", {{Resource::COINS, 500}}, 25, Stat::FOODS_PREPARED),
        Row(AchievementId::FOODS_PREPARED_LVL2, AchievementGrade::SILVER, "achievement/foodsPrepared",
            "achievement/foodsPrepared", "icon-chef", {{Resource::DIAMONDS, 2}, {Resource::COINS, 750}}, 100,
            Stat::FOODS_PREPARED),
        Row(AchievementId::FOODS_PREPARED_LVL3, AchievementGrade::GOLD, "achievement/foodsPrepared",
            "achievement/foodsPrepared", "icon-chef", {{Resource::DIAMONDS, 5}, {Resource::COINS, 1500}}, 250,
            Stat::FOODS_PREPARED),
        Row(AchievementId::RUNNER_SCORE_LVL1, AchievementGrade::BRONZE, "achievement/runnerScore",
            "achievement/runnerScore", "runner-score", {{Resource::COINS, 350}}, 1250, Stat::RUNNER_SCORE),
        Row(AchievementId::RUNNER_SCORE_LVL2, AchievementGrade::SILVER, "achievement/runnerScore",
            "achievement/runnerScore", "runner-score",
            {{Resource::DIAMONDS, 4}, {Resource::COINS, 700}, {Resource::APPLE, 10}}, 3000, Stat::RUNNER_SCORE),
        Row(AchievementId::RUNNER_SCORE_LVL3, AchievementGrade::GOLD, "achievement/runnerScore",
            "achievement/runnerScore", "runner-score",
            {{Resource::DIAMONDS, 8}, {Resource::COINS, 1500}, {Resource::WOOD, 20}}, 7500, Stat::RUNNER_SCORE),
        Row(AchievementId::RUNNER_DISTANCE_LVL1, AchievementGrade::BRONZE, "achievement/runnerDistance1",
            "achievement/runnerDistance", "runner-distance", {{Resource::COINS, 350}}, 500, Stat::RUNNER_DISTANCE),
        Row(AchievementId::RUNNER_DISTANCE_LVL2, AchievementGrade::SILVER, "achievement/runnerDistance2",
            "achievement/runnerDistance", "runner-distance",
            {{Resource::DIAMONDS, 2}, {Resource::COINS, 700}, {Resource::CHEESE, 5}}, 1250, Stat::RUNNER_DISTANCE),
        Row(AchievementId::RUNNER_DISTANCE_LVL3, AchievementGrade::GOLD, "achievement/runnerDistance2",
            "achievement/runnerDistance", "runner-distance",
            {{Resource::DIAMONDS, 5}, {Resource::COINS, 1500}, {Resource::STONE, 20}}, 3000, Stat::RUNNER_DISTANCE),
        Row(AchievementId::RUNNER_RUNS_LVL1, AchievementGrade::BRONZE, "achievement/runnerStubbornRunner",
            "achievement/runnerStubbornRunner", "runner-runs", {{Resource::COINS, 350}}, 50, Stat::RUNNER_OVERALL_RUNS),
        Row(AchievementId::RUNNER_RUNS_LVL2, AchievementGrade::SILVER, "achievement/runnerStubbornRunner",
            "achievement/runnerStubbornRunner", "runner-runs",
            {{Resource::DIAMONDS, 3}, {Resource::COINS, 700}, {Resource::HAMBURGER, 5}}, 250,
            Stat::RUNNER_OVERALL_RUNS),
        Row(AchievementId::RUNNER_RUNS_LVL3, AchievementGrade::GOLD, "achievement/runnerStubbornRunner",
            "achievement/runnerStubbornRunner", "runner-runs",
            {{Resource::DIAMONDS, 5}, {Resource::COINS, 1500}, {Resource::FAIRY_DUST, 20}}, 1000,
            Stat::RUNNER_OVERALL_RUNS),
        Row(AchievementId::RUNNER_SPENDER_LVL1, AchievementGrade::BRONZE, "achievement/runnerSpender",
            "achievement/runnerSpender", "runner-spender", {{Resource::COINS, 350}}, 5000, Stat::RUNNER_EXPENSES),
        Row(AchievementId::RUNNER_SPENDER_LVL2, AchievementGrade::SILVER, "achievement/runnerSpender",
            "achievement/runnerSpender", "runner-spender",
            {{Resource::DIAMONDS, 4}, {Resource::COINS, 1250}, {Resource::MEAT_WITH_BONE, 5}}, 30000,
            Stat::RUNNER_EXPENSES),
        Row(AchievementId::RUNNER_SPENDER_LVL3, AchievementGrade::GOLD, "achievement/runnerSpender",
            "achievement/runnerSpender", "runner-spender", {{Resource::DIAMONDS, 8}, {Resource::COINS, 2000}}, 70000,
            Stat::RUNNER_EXPENSES),
        Row(AchievementId::RUNNER_COINS_COLLECTOR_LVL1, AchievementGrade::BRONZE, "achievement/runnerCoinsCollector",
            "achievement/runnerCoinsCollector", "runner-collector-coins", {{Resource::COINS, 500}}, 2500,
            Stat::RUNNER_COLLECTED_COINS),
        Row(AchievementId::RUNNER_COINS_COLLECTOR_LVL2, AchievementGrade::SILVER, "achievement/runnerCoinsCollector",
            "achievement/runnerCoinsCollector", "runner-collector-coins",
            {{Resource::DIAMONDS, 3}, {Resource::COINS, 1500}, {Resource::STONE, 10}}, 15000,
            Stat::RUNNER_COLLECTED_COINS),
        Row(AchievementId::RUNNER_COINS_COLLECTOR_LVL3, AchievementGrade::GOLD, "achievement/runnerCoinsCollector",
            "achievement/runnerCoinsCollector", "runner-collector-coins",
            {{Resource::DIAMONDS, 5}, {Resource::COINS, 2500}}, 50000, Stat::RUNNER_COLLECTED_COINS),
        Row(AchievementId::RUNNER_RESOURCES_COLLECTOR_LVL1, AchievementGrade::BRONZE,
            "achievement/runnerResourcesCollector", "achievement/runnerResourcesCollector",
            "runner-collector-resources", {{Resource::COINS, 350}}, 1000, Stat::RUNNER_COLLECTED_RESOURCES),
        Row(AchievementId::RUNNER_RESOURCES_COLLECTOR_LVL2, AchievementGrade::SILVER,
            "achievement/runnerResourcesCollector", "achievement/runnerResourcesCollector",
            "runner-collector-resources",
            {{Resource::DIAMONDS, 3}, {Resource::COINS, 1250}, {Resource::MEAT_WITH_BONE, 5}}, 5000,
            Stat::RUNNER_COLLECTED_RESOURCES),
        Row(AchievementId::RUNNER_RESOURCES_COLLECTOR_LVL3, AchievementGrade::GOLD,
            "achievement/runnerResourcesCollector", "achievement/runnerResourcesCollector",
            "runner-collector-resources", {{Resource::DIAMONDS, 5}, {Resource::COINS, 2000}}, 25000,
            Stat::RUNNER_COLLECTED_RESOURCES),
    };
}

} // namespace

// Builds the table on the first call rather than at program start, and C++ makes concurrent first
// callers wait until the static is finished. The vector is const, so it can't grow and move its
// elements, which GetAchievement depends on for the pointers it stores.
const std::vector<Achievement>& Achievements::GetAchievements() {
    static const std::vector<Achievement> table = BuildTable();
    return table;
}

// Builds an index from id to row on the first call, then answers with one array access. The
// numeric value of the id is the slot, so ids have to lie between 0 and kAchievementCount - 1.
// Each id passed in also needs a row in the table, because a slot without one stays null and must
// not be dereferenced. The order of the rows has no effect, as each is placed by its own id.
const Achievement& Achievements::GetAchievement(AchievementId id) {
    static const std::array<const Achievement*, kAchievementCount> byId = [] {
        // The empty braces set each slot to null before the loop; without them the pointers would
        // start with indeterminate values.
        std::array<const Achievement*, kAchievementCount> index{};
        // Takes the row by reference, since the address of a loop copy would dangle. If two rows
        // had the same id, the later one would overwrite the earlier in the index.
        for (const Achievement& a : GetAchievements()) index[static_cast<size_t>(a.id)] = &a;
        return index;
    }();
    return *byId[static_cast<size_t>(id)];
}

// Maps a grade to the name of its border image. The names are string literals, so the returned
// view stays valid for the life of the program. Having no default label lets compilers that check
// enum switches warn when a new grade lacks a case. Callers have to test the optional before they
// read it.
std::optional<std::string_view> Achievements::GetAchievementGradeBorder(AchievementGrade grade) {
    switch (grade) {
    case AchievementGrade::BRONZE: return "border-bronze";
    case AchievementGrade::SILVER: return "border-silver";
    case AchievementGrade::GOLD: return "border-gold";
    // Leaves the switch for the nullopt below, as a value outside the enum would; ungraded rows
    // such as POOPS_CLEANER take this path.
    case AchievementGrade::NONE: break;
    }
    return std::nullopt;
}

} // namespace tolvane
