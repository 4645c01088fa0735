/*
 * Keeps every counter as an integer in the preferences, keyed by a prefix plus the stat's name,
 * and a second set under another prefix for increments not yet published. A change reads the old
 * value, writes the new one and hands both to the achievement check.
 */
#include "game/progression/StatsMemory.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/SaturatingMath.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/AchievementsPublisher.h"

namespace tolvane {

using engine::Prefs;

std::string StatsMemory::StatKey(Stat stat) { return std::string(STATS_MEM) + std::string(StatName(stat)); }
std::string StatsMemory::DesynchKey(Stat stat) { return std::string(DESYNCH_STATS_MEM) + std::string(StatName(stat)); }

int32_t StatsMemory::GetStat(Stat stat) { return Prefs().GetInt(StatKey(stat), 0); }

void StatsMemory::IncrementStat(Stat stat, int32_t value) {
    const int32_t previous = GetStat(stat);
    const int32_t current = SaturatingAdd(previous, value);
    // Stored before the check, so a read of this stat during the check already gives the new
    // value.
    Prefs().SetInt(StatKey(stat), current);
    AchievementsUnlocker::UpdateAchievements(stat, current, previous);
    // Gathers the increment itself, not the new total. SetStat never touches this second counter.
    if (!AchievementsPublisher::Available()) IncrementDesynchStat(stat, value);
}

void StatsMemory::SetStat(Stat stat, int32_t value) {
    const int32_t previous = GetStat(stat);
    Prefs().SetInt(StatKey(stat), value);
    AchievementsUnlocker::UpdateAchievements(stat, value, previous);
}

int32_t StatsMemory::GetDesynchStat(Stat stat) { return Prefs().GetInt(DesynchKey(stat), 0); }

void StatsMemory::IncrementDesynchStat(Stat stat, int32_t value) {
    Prefs().SetInt(DesynchKey(stat), SaturatingAdd(GetDesynchStat(stat), value));
}

void StatsMemory::Reset() {
    // Deletes the keys instead of writing zeros, since the getters fall back to 0, and runs no
    // achievement check.
    for (Stat stat : AllStats()) {
        Reset(stat);
        ResetDesynch(stat);
    }
}
void StatsMemory::Reset(Stat stat) { Prefs().DeleteKey(StatKey(stat)); }
void StatsMemory::ResetDesynch(Stat stat) { Prefs().DeleteKey(DesynchKey(stat)); }

} // namespace tolvane
