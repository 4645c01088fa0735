/*
 * Keeps the ladder's progress, the setup of the coming battle and the lifetime counters in
 * TLMemory; the class holds no state of its own. Getters turn missing or bad values into usable
 * ones, so callers need no checks for a negative counter or an unknown name. Counters grow through
 * AddTo, and a battle's result also goes on to StatsMemory and the dragon's happiness.
 */
#include "game/minigames/arena/ArenaMemory.h"

#include "game/core/SaturatingMath.h"
#include "game/core/TLMemory.h"
#include "game/minigames/arena/Stages.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"

#include <algorithm>

namespace tolvane {

namespace {

std::string DefeatedKey(int32_t enemyNr) {
    return std::string(ArenaMemory::ARENA_ENEMY_NUMBER) + std::to_string(enemyNr);
}

// A negative stored value counts as 0 before n is added, so -3 and 2 give 2, not -1. The
// saturating sum keeps a huge counter from wrapping round to a negative one.
void AddTo(std::string_view key, int32_t n) {
    TLMemory::setIntNoFlush(key, SaturatingAdd(std::max(TLMemory::getInt(key), 0), n));
}

// The counter of each element that has one (EARTH and NONE have none).
std::string_view CounterKey(Elements e) {
    // An empty key means no counter. An element without a case here has its gems left out on
    // adding and reads as water's.
    switch (e) {
    case Elements::FIRE: return ArenaMemory::COLLECTED_JEWELS_FIRE;
    case Elements::ICE: return ArenaMemory::COLLECTED_JEWELS_ICE;
    case Elements::AIR: return ArenaMemory::COLLECTED_JEWELS_AIR;
    case Elements::THUNDER: return ArenaMemory::COLLECTED_JEWELS_THUNDER;
    case Elements::POISON: return ArenaMemory::COLLECTED_JEWELS_POISON;
    case Elements::WATER: return ArenaMemory::COLLECTED_JEWELS_WATER;
    default: return {};
    }
}

} // namespace

int32_t ArenaMemory::GetStage() { return TLMemory::getInt(ARENA_STAGE_NUMBER, FIRST_STAGE); }
void ArenaMemory::SetStage(int32_t stageNr) { TLMemory::setIntNoFlush(ARENA_STAGE_NUMBER, stageNr); }

// The floor of 0 keeps monster 0 open even when the stored marker is negative.
int32_t ArenaMemory::GetLastDefeatedEnemyNr() { return std::max(TLMemory::getInt(ARENA_LAST_DEFEATED_ENEMY), 0); }
void ArenaMemory::SetLastDefeatedEnemyNr(int32_t enemyNr) {
    TLMemory::setIntNoFlush(ARENA_LAST_DEFEATED_ENEMY, enemyNr);
}
// Beating an earlier monster again must not close later ones: with the marker at 5, enemyNr 3
// changes nothing and 6 raises it to 6.
void ArenaMemory::DefeatEnemy(int32_t enemyNr) {
    if (GetLastDefeatedEnemyNr() < enemyNr) SetLastDefeatedEnemyNr(enemyNr);
}

// These flags are kept per monster, apart from the marker: Defeat doesn't raise it, and
// DefeatEnemy sets no flag.
bool ArenaMemory::IsDefeated(int32_t enemyNr) { return TLMemory::getBool(DefeatedKey(enemyNr)); }
void ArenaMemory::Defeat(int32_t enemyNr) { TLMemory::setBoolNoFlush(DefeatedKey(enemyNr), true); }
void ArenaMemory::Restore(int32_t enemyNr) { TLMemory::setBoolNoFlush(DefeatedKey(enemyNr), false); }

// Clamped on reading as well as on writing, so a stored number off the ladder isn't passed on.
int32_t ArenaMemory::GetCurrentEnemy() {
    return Stages::ClampEnemyNr(TLMemory::getInt(ARENA_CURRENT_BATTELING_ENEMY_NR));
}
void ArenaMemory::SetCurrentEnemy(int32_t enemyNr) {
    TLMemory::setIntNoFlush(ARENA_CURRENT_BATTELING_ENEMY_NR, Stages::ClampEnemyNr(enemyNr));
}

// The name must match the one ArenaModeName gives, or a stored exploration battle would read back
// as ARENA.
ArenaMode ArenaMemory::GetCurrentMode() {
    return TLMemory::getString(ARENA_CURRENT_MODE, "ARENA") == "EXPLORATOR" ? ArenaMode::EXPLORATOR : ArenaMode::ARENA;
}
void ArenaMemory::SetCurrentMode(ArenaMode mode) {
    TLMemory::setStringNoFlush(ARENA_CURRENT_MODE, ArenaModeName(mode));
}

Enemies ArenaMemory::GetCurrentEnemyType() {
    return ParseEnemy(TLMemory::getString(ARENA_CURRENT_ENEMY_TYPE, "SKELETON"), Enemies::SKELETON);
}
void ArenaMemory::SetCurrentEnemyType(Enemies enemyType) {
    TLMemory::setStringNoFlush(ARENA_CURRENT_ENEMY_TYPE, EnemyName(enemyType));
}

std::string ArenaMemory::GetCurrentEnemyId() { return TLMemory::getString(ARENA_CURRENT_BATTELING_EXPLORER_ENEMY_ID); }
void ArenaMemory::SetCurrentEnemyId(std::string_view enemyId) {
    TLMemory::setStringNoFlush(ARENA_CURRENT_BATTELING_EXPLORER_ENEMY_ID, enemyId);
}

// enemyNr is clamped to the ladder on the way, so the stored number can differ from the one
// passed.
void ArenaMemory::SetExplorerBattleConfig(std::string_view enemyId, Enemies enemyType, int32_t enemyNr) {
    SetCurrentMode(ArenaMode::EXPLORATOR);
    SetCurrentEnemyId(enemyId);
    SetCurrentEnemy(enemyNr);
    SetCurrentEnemyType(enemyType);
}

void ArenaMemory::ResetExplorerSettings() {
    TLMemory::deleteKey(ARENA_CURRENT_ENEMY_ID);
    TLMemory::deleteKey(ARENA_CURRENT_ENEMY_TYPE);
    TLMemory::deleteKey(ARENA_CURRENT_MODE);
    TLMemory::deleteKey(ARENA_CURRENT_BATTELING_ENEMY_NR);
}

int32_t ArenaMemory::GetCollectedJewels() { return std::max(TLMemory::getInt(COLLECTED_JEWELS), 0); }
void ArenaMemory::UpdateCollectedJewels(int32_t n) { AddTo(COLLECTED_JEWELS, n); }

// Only reading falls back to water. Summing this over all elements would therefore count water's
// gems more than once.
int32_t ArenaMemory::GetCollectedJewelType(Elements elementType) {
    const std::string_view key = CounterKey(elementType);
    return GetCollectedJewelType(key.empty() ? COLLECTED_JEWELS_WATER : key);
}
int32_t ArenaMemory::GetCollectedJewelType(std::string_view key) { return std::max(TLMemory::getInt(key), 0); }
void ArenaMemory::UpdateCollectedJewelType(std::string_view key, int32_t n) { AddTo(key, n); }

// The position in counts is the element's enum value. The overall total is not touched here;
// UpdateCollectedJewels adds to that one.
void ArenaMemory::UpdateCollectedJewelTypes(const ElementTally& tally) {
    for (size_t i = 0; i < tally.counts.size(); ++i) {
        const std::string_view key = CounterKey(static_cast<Elements>(i));
        if (!key.empty() && tally.counts[i] != 0) UpdateCollectedJewelType(key, tally.counts[i]);
    }
}

int32_t ArenaMemory::GetBattlesWon() { return std::max(TLMemory::getInt(BATTLES_WON), 0); }
int32_t ArenaMemory::GetBattlesLost() { return std::max(TLMemory::getInt(BATTLES_LOST), 0); }

// The counter is raised before it is read back, because SetStat gets the total and not the step:
// after four wins this passes 5.
void ArenaMemory::UpdateBattleWon() {
    AddTo(BATTLES_WON, 1);
    StatsMemory::SetStat(Stat::ARENA_BATTLES_WON, GetBattlesWon());
    UpdateDragonHappiness(true);
}

void ArenaMemory::UpdateBattleLost() {
    AddTo(BATTLES_LOST, 1);
    StatsMemory::SetStat(Stat::ARENA_BATTLES_LOST, GetBattlesLost());
    UpdateDragonHappiness(false);
}

void ArenaMemory::UpdateDragonHappiness(bool isSuccessful) {
    DragonMemory::updateHappiness(isSuccessful ? WON_HAPPINESS : LOST_HAPPINESS);
}

void ArenaMemory::Reset() {
    for (std::string_view key :
         {ARENA_STAGE_NUMBER, ARENA_ENEMY_NUMBER, ARENA_CURRENT_BATTELING_ENEMY_NR, BATTLES_LOST, BATTLES_WON,
          ARENA_LAST_DEFEATED_ENEMY, COLLECTED_JEWELS, COLLECTED_JEWELS_FIRE, COLLECTED_JEWELS_ICE,
          COLLECTED_JEWELS_AIR, COLLECTED_JEWELS_THUNDER, COLLECTED_JEWELS_POISON, COLLECTED_JEWELS_WATER})
        TLMemory::deleteKey(key);
}

} // namespace tolvane
