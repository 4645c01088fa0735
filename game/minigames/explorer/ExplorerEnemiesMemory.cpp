/*
 * Keeps two groups of persistent flags in TLMemory, one for monsters and one for chests, each
 * stored under a fixed prefix plus the thing's name. A missing flag reads as true, so a new
 * exploration needs no setup: killing or opening writes false, and a reset deletes the keys and
 * flushes.
 */
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"

#include "game/core/TLMemory.h"
#include "game/minigames/explorer/ExplorerEnemies.h"

#include <string>

namespace tolvane {

namespace {
std::string AliveKey(std::string_view name) {
    return std::string(ExplorerEnemiesMemory::KEY_IS_ALIVE) + std::string(name);
}
// Needs an index already checked by IsTreasure: a negative one would turn into a huge unsigned
// value and read outside the table.
std::string FullKey(int t) { return std::string(TreasureMemory::KEY_IS_FULL) + kTreasureNames[std::size_t(t)]; }
bool IsEnemy(int e) { return e >= 0 && e < EXPLORER_ENEMY_COUNT; }
bool IsTreasure(int t) { return t >= 0 && t < int(kTreasureNames.size()); }
} // namespace

bool ExplorerEnemiesMemory::IsAlive(int enemy) {
    return !IsEnemy(enemy) || TLMemory::getBool(AliveKey(ExplorerEnemyName(enemy)), true);
}

void ExplorerEnemiesMemory::Kill(int enemy) {
    if (IsEnemy(enemy)) TLMemory::setBool(AliveKey(ExplorerEnemyName(enemy)), false);
}

// A name that is not in the table changes nothing.
void ExplorerEnemiesMemory::Kill(std::string_view enemyName) {
    for (int i = 0; i < EXPLORER_ENEMY_COUNT; ++i)
        if (ExplorerEnemyName(i) == enemyName) Kill(i);
}

void ExplorerEnemiesMemory::Reset() {
    for (int i = 0; i < EXPLORER_ENEMY_COUNT; ++i) TLMemory::deleteKey(AliveKey(ExplorerEnemyName(i)));
    TLMemory::flush();
}

bool TreasureMemory::IsFull(int treasure) {
    return !IsTreasure(treasure) || TLMemory::getBool(FullKey(treasure), true);
}

void TreasureMemory::Open(int treasure) {
    if (IsTreasure(treasure)) TLMemory::setBool(FullKey(treasure), false);
}

void TreasureMemory::Reset() {
    for (int t = 0; t < int(kTreasureNames.size()); ++t) TLMemory::deleteKey(FullKey(t));
    TLMemory::flush();
}

} // namespace tolvane
