#pragma once
#include "game/progression/Stat.h"

#include <array>
#include <cstdint>

namespace tolvane {

// Runs after every counter change: unlocks and pays the achievements the counter
// reached, keeps the game services' progress in step, and later sends the
// progress gathered while the services were unavailable.
class AchievementsUnlocker {
public:
    // Counters whose service steps are counted in tens.
    static constexpr std::array<Stat, 3> statsWithReducedValue = {
        Stat::RUNNER_EXPENSES, Stat::RUNNER_COLLECTED_COINS, Stat::RUNNER_COLLECTED_RESOURCES};

    static void UpdateAchievements(Stat stat, int32_t value, int32_t previousValue);
    // Sends the backlog counters and the unlocks the service may have missed. A
    // stat's backlog is removed only once the service has confirmed every send of
    // it; a stat whose sends are still on their way is not sent again.
    static void SynchronizeGooglePlayAchievements();
    static bool IsStatWithReducedValue(Stat stat);
    static int32_t ReduceValue(int32_t value);
    static int32_t AdjustValue(Stat stat, int32_t value);
    // Forgets sends still waiting for an answer (a test or a game reset starts afresh).
    static void ForgetPendingSynchronisation();
};

} // namespace tolvane
