#pragma once
#include "game/progression/Stat.h"

#include <cstdint>
#include <string>

namespace tolvane {

// Lifetime counters in the store, plus a second "desynchronised" counter per stat
// that gathers increments made while the game services were unavailable. Writes
// here do not flush: counters change often and become durable with the next
// flush (pause, quit, or any flushing setter).
class StatsMemory {
public:
    static constexpr std::string_view STATS_MEM = "tl2XXstats-mem-132799-XX-";
    static constexpr std::string_view DESYNCH_STATS_MEM = "tl2XXstats-deschXXmem-132799-XX-";

    static int32_t GetStat(Stat stat);
    // Adds to the counter (saturating at the 32-bit limits) and runs the achievement check.
    static void IncrementStat(Stat stat, int32_t value);
    // Overwrites the counter and runs the achievement check.
    static void SetStat(Stat stat, int32_t value);

    static int32_t GetDesynchStat(Stat stat);
    static void IncrementDesynchStat(Stat stat, int32_t value);

    static void Reset();
    static void Reset(Stat stat);
    static void ResetDesynch(Stat stat);

    static std::string StatKey(Stat stat);
    static std::string DesynchKey(Stat stat);
};

} // namespace tolvane
