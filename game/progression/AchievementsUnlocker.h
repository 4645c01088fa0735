#pragma once
#include "game/progression/Stat.h"

#include <array>
#include <string_view>
#include <cstdint>

namespace tolvane {

// Runs after every counter change: unlocks and pays the achievements the counter
// reached, keeps the game services' progress in step, and later sends the
// progress gathered while the services were unavailable.
class AchievementsUnlocker {
public:
    // What each achievement has confirmed of its counter's backlog, by the achievement's
    // services identifier after this prefix; gone once the backlog has settled.
    static constexpr std::string_view BACKLOG_CONFIRMED_KEY = "tl2XXachiev-backlog-confirmedXX-";
    // Counters whose service steps are counted in tens.
    static constexpr std::array<Stat, 3> statsWithReducedValue = {Stat::RUNNER_EXPENSES, Stat::RUNNER_COLLECTED_COINS,
                                                                  Stat::RUNNER_COLLECTED_RESOURCES};

    static void UpdateAchievements(Stat stat, int32_t value, int32_t previousValue);
    // Sends the backlog counters and the unlocks the service may have missed. Each
    // achievement is sent the part of its counter's backlog it has not confirmed; the
    // backlog leaves the store once all of the counter's achievements confirmed it, and
    // an achievement whose send is still on its way is not sent again.
    static void SynchronizeGooglePlayAchievements();
    static bool IsStatWithReducedValue(Stat stat);
    static int32_t ReduceValue(int32_t value);
    static int32_t AdjustValue(Stat stat, int32_t value);
    // Forgets sends still waiting for an answer (a test or a game reset starts afresh); what was
    // confirmed is read again from the store.
    static void ForgetPendingSynchronisation();
};

} // namespace tolvane
