/*
 * Holds the identifiers of the leaderboards as compile-time constants, maps each one to the text
 * key of its title, and lists them in an array for callers that go through them all.
 */
#pragma once
#include <array>
#include <string_view>

namespace tolvane {

// The services' identifiers of the eight leaderboards, in the order scores are submitted.
struct LeaderboardIds {
    static constexpr std::string_view DRAGON_AGE = "leaderboard_dragon_age";
    static constexpr std::string_view TRAINER_LEVEL = "leaderboard_trainer_level";
    static constexpr std::string_view ARENA_PROGRESS = "leaderboard_arena_progress";
    static constexpr std::string_view RUNNER_DISTANCE = "leaderboard_runner_distance";
    static constexpr std::string_view RUNNER_RUNS = "leaderboard_runner_runs";
    static constexpr std::string_view DROPPINGS_CLEANED = "leaderboard_droppings_cleaned";
    static constexpr std::string_view WEALTH = "leaderboard_wealth";
    static constexpr std::string_view EXPLORATION_TIME = "leaderboard_exploration_time";

    // The text key of a leaderboard's name, for the local services' screen.
    static constexpr std::string_view TitleKey(std::string_view id) {
        if (id == DRAGON_AGE) return "leaderboard/dragonAge";
        if (id == TRAINER_LEVEL) return "leaderboard/trainerLevel";
        if (id == ARENA_PROGRESS) return "leaderboard/arenaProgress";
        if (id == RUNNER_DISTANCE) return "leaderboard/runnerDistance";
        if (id == RUNNER_RUNS) return "leaderboard/runnerRuns";
        if (id == DROPPINGS_CLEANED) return "leaderboard/droppingsCleaned";
        if (id == WEALTH) return "leaderboard/wealth";
        if (id == EXPLORATION_TIME) return "leaderboard/explorationTime";
        // An identifier that matches none of the constants gives an empty view, so a caller can
        // test the result with empty().
        return {};
    }

    // The size is fixed at 8: a ninth entry does not compile, while removing one leaves an empty
    // view at the end. A new leaderboard needs a constant, a line in TitleKey and an entry here.
    static constexpr std::array<std::string_view, 8> ALL = {
        DRAGON_AGE,  TRAINER_LEVEL,     ARENA_PROGRESS, RUNNER_DISTANCE,
        RUNNER_RUNS, DROPPINGS_CLEANED, WEALTH,         EXPLORATION_TIME,
    };
};

} // namespace tolvane
