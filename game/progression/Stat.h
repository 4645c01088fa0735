#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The lifetime counters; member names are part of the stored keys, so they keep
// their historical spelling.
enum class Stat : int32_t {
    RUNNER_SCORE = 0,
    RUNNER_DISTANCE = 1,
    RUNNER_COLLECTED_COINS = 2,
    RUNNER_COLLECTED_RESOURCES = 3,
    RUNNER_EXPENSES = 4,
    RUNNER_OVERALL_RUNS = 5,
    ACHIEVMENENTS_OPENER = 6,
    SETTINGS_OPENER = 7,
    FETCHER_COLLECTED_COINS = 8,
    FETCHER_FETCHED_BALLS = 9,
    FETCHER_COLLECTED_BALLS = 10,
    EVOLUTION_FIRST_BABY = 11,
    EVOLUTION_FIRST_TEENAGER = 12,
    EVOLUTION_FIRST_ADULT = 13,
    POOPS_CLEANER = 14,
    ARENA_DRAGON_LEVEL = 15,
    ARENA_BATTLES_WON = 16,
    ARENA_BATTLES_LOST = 17,
    FOODS_PREPARED = 18,
    EXPLORATOR_DURATION = 19,
    EXPLORATOR_CHESTS = 20,
    TRAINER_LEVEL = 21,
};

inline constexpr int kStatCount = 22;

inline constexpr std::array<std::string_view, kStatCount> kStatNames = {
    "RUNNER_SCORE",
    "RUNNER_DISTANCE",
    "RUNNER_COLLECTED_COINS",
    "RUNNER_COLLECTED_RESOURCES",
    "RUNNER_EXPENSES",
    "RUNNER_OVERALL_RUNS",
    "ACHIEVMENENTS_OPENER",
    "SETTINGS_OPENER",
    "FETCHER_COLLECTED_COINS",
    "FETCHER_FETCHED_BALLS",
    "FETCHER_COLLECTED_BALLS",
    "EVOLUTION_FIRST_BABY",
    "EVOLUTION_FIRST_TEENAGER",
    "EVOLUTION_FIRST_ADULT",
    "POOPS_CLEANER",
    "ARENA_DRAGON_LEVEL",
    "ARENA_BATTLES_WON",
    "ARENA_BATTLES_LOST",
    "FOODS_PREPARED",
    "EXPLORATOR_DURATION",
    "EXPLORATOR_CHESTS",
    "TRAINER_LEVEL",
};

// The member name of a counter, as used in its stored keys.
constexpr std::string_view StatName(Stat stat) { return kStatNames[static_cast<size_t>(stat)]; }

// Every counter in enumeration order.
constexpr std::array<Stat, kStatCount> AllStats() {
    std::array<Stat, kStatCount> all{};
    for (int i = 0; i < kStatCount; ++i) all[static_cast<size_t>(i)] = static_cast<Stat>(i);
    return all;
}

} // namespace tolvane
