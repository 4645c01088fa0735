/*
 * Holds the exploration's progress in TLMemory, so that it outlives the scene changes between the
 * meadow and the arena. Missing entries fall back to the values of a fresh exploration: REGULAR,
 * WON, full health, the start position and zero times. Reset forgets one exploration, while the
 * total time explored goes only with ResetWithStats.
 */
#include "game/minigames/explorer/ExplorerMemory.h"

#include "game/core/TLMemory.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/Stat.h"
#include "game/progression/StatsMemory.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

void ExplorerMemory::SaveState(ExplorerState state) {
    TLMemory::setString(STATE, state == ExplorerState::ARENA ? "ARENA" : "REGULAR");
}

ExplorerState ExplorerMemory::LoadState() {
    return TLMemory::getString(STATE, "REGULAR") == "ARENA" ? ExplorerState::ARENA : ExplorerState::REGULAR;
}

void ExplorerMemory::SaveBattleResult(BattleResult result) {
    TLMemory::setString(BATTLE_RESULT, BattleResultName(result));
}

BattleResult ExplorerMemory::LoadBattleResult() {
    return TLMemory::getString(BATTLE_RESULT, "WON") == "LOST" ? BattleResult::LOST : BattleResult::WON;
}

float ExplorerMemory::GetHealth() { return TLMemory::getFloatIn(HEALTH, 0.0f, MAX_HEALTH, MAX_HEALTH); }

void ExplorerMemory::SetHealth(float health) {
    // NaN would pass through the clamp unchanged, so a value that is not finite is replaced by
    // full health first.
    TLMemory::setFloat(HEALTH, std::isfinite(health) ? std::clamp(health, 0.0f, MAX_HEALTH) : MAX_HEALTH);
}

void ExplorerMemory::SaveDuration(int32_t seconds) { TLMemory::setInt(TIMESTAMP_DURATION, std::max(seconds, 0)); }

int32_t ExplorerMemory::GetDurationInSeconds() { return std::max(TLMemory::getInt(TIMESTAMP_DURATION, 0), 0); }

void ExplorerMemory::UpdateDurationStat() {
    const int32_t seconds = GetDurationInSeconds();
    // Stays at INT32_MAX once there, since one more would overflow.
    const int32_t total = seconds < INT32_MAX ? seconds + 1 : seconds;
    SaveDuration(total);
    // Whole minutes, rounded down: 119 seconds give 1 and 120 give 2.
    const int32_t minutes = total / 60;
    StatsMemory::SetStat(Stat::EXPLORATOR_DURATION, minutes);
    UpdateDragonHappiness(minutes);
}

void ExplorerMemory::UpdateDragonHappiness(int32_t durationInMinutes) {
    // Based on the minutes of all explorations together: 0 minutes give 1, 3 minutes give 7.
    DragonMemory::updateHappiness(2.0f * float(durationInMinutes) + 1.0f);
}

void ExplorerMemory::SaveStartTime(int64_t timestamp) { TLMemory::setLong(TIMESTAMP_START, timestamp); }
int64_t ExplorerMemory::GetStartTime() { return TLMemory::getLong(TIMESTAMP_START, 0); }
void ExplorerMemory::SavePauseTime(int64_t timestamp) { TLMemory::setLong(TIMESTAMP_PAUSE, timestamp); }
int64_t ExplorerMemory::GetPauseTime() { return TLMemory::getLong(TIMESTAMP_PAUSE, 0); }

void ExplorerMemory::SaveLastPosition(const glm::vec3& position) { TLMemory::setVector3(POSITION, position); }
glm::vec3 ExplorerMemory::GetLastPosition() { return TLMemory::getVector3(POSITION, DRAGON_START_POSITION); }

void ExplorerMemory::ResetHealth() { SetHealth(MAX_HEALTH); }
// A change that is not finite counts as 0; passed on, it would make SetHealth refill the dragon.
// From 90, a change of 20 ends at 100, and from 10, a change of -30 ends at 0.
void ExplorerMemory::UpdateHealth(float change) { SetHealth(GetHealth() + (std::isfinite(change) ? change : 0.0f)); }

void ExplorerMemory::Reset() {
    // TIMESTAMP_DURATION is left out because it counts across explorations.
    for (std::string_view key : {TIMESTAMP_PAUSE, TIMESTAMP_START, POSITION, STATE, BATTLE_RESULT, HEALTH})
        TLMemory::deleteKey(key);
    TLMemory::flush();
}

void ExplorerMemory::ResetWithStats() {
    Reset();
    TLMemory::deleteKey(TIMESTAMP_DURATION);
    TLMemory::flush();
}

} // namespace tolvane
