#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace tolvane {

// The scores the account section sends to the eight leaderboards, in the order they are sent.
class LeaderboardScores {
public:
    // A leaderboard and the score it gets.
    struct Entry {
        std::string_view leaderboardId;
        int64_t score;
    };

    // Read at wall time `now`. Without a dragon there is no age to send, so that board is left out;
    // an age is never negative and never wraps.
    static std::vector<Entry> Collect(int64_t now);
    // Sends every collected score.
    static void SubmitAll(int64_t now);
};

} // namespace tolvane
