/*
 * Builds the monster of the coming battle from the stored ladder number, mode and kind, and moves
 * that stored state on after a win.
 */
#include "game/minigames/arena/EnemiesGenerator.h"

#include "game/care/BattleDragon.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/Stages.h"

namespace tolvane {

Enemy EnemiesGenerator::GetCurrentEnemy() {
    // One entry of the ladder is all a battle needs: the same numbers as the whole ladder would give.
    const Enemy e = Stages::CreateLadderEnemy(ArenaMemory::GetCurrentEnemy(), BattleDragon::getLevel());
    return ArenaMemory::GetCurrentMode() == ArenaMode::ARENA ? e : GetExplorerEnemy(e);
}

Enemy EnemiesGenerator::GetExplorerEnemy(const Enemy& enemy, Enemies kind) {
    // Works on a copy, so the caller's ladder entry keeps its full reward; attack, defence, health
    // and clock carry over unchanged.
    Enemy e = enemy;
    e.enemyType = kind;
    e.element = GetEnemyElement(kind);
    e.reward.coins /= 2;
    e.reward.dragonExp /= 2;
    return e;
}

Enemy EnemiesGenerator::GetExplorerEnemy(const Enemy& enemy) {
    return GetExplorerEnemy(enemy, ArenaMemory::GetCurrentEnemyType());
}

Elements EnemiesGenerator::GetEnemyElement(Enemies enemyType) { return Stages::GetEnemyFactors(enemyType).element; }

bool EnemiesGenerator::HasNextEnemy() { return ArenaMemory::GetCurrentEnemy() < Stages::LAST_ENEMY; }

void EnemiesGenerator::SetNextEnemy() {
    // Without the switch to ladder mode, GetCurrentEnemy would dress the next monster as the
    // exploration's.
    ArenaMemory::SetCurrentMode(ArenaMode::ARENA);
    ArenaMemory::SetCurrentEnemy(ArenaMemory::GetCurrentEnemy() + 1);
}

} // namespace tolvane
