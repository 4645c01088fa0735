#pragma once
#include "game/care/Elements.h"
#include "game/minigames/arena/Enemies.h"
#include "game/minigames/arena/Enemy.h"

namespace tolvane {

// Which monster the battle about to start fights, as the arena's keys describe it.
class EnemiesGenerator {
public:
    // Ladder entry of the stored number; in the exploration's mode with the stored kind and half the reward.
    static Enemy GetCurrentEnemy();
    // The ladder entry dressed as the exploration's monster: its kind and element, coins and experience halved.
    static Enemy GetExplorerEnemy(const Enemy& enemy, Enemies kind);
    static Enemy GetExplorerEnemy(const Enemy& enemy);
    static Elements GetEnemyElement(Enemies enemyType);
    // After a won battle: the ladder mode and the following monster (the last one stays the last).
    static void SetNextEnemy();
    // True while a monster follows the current one on the ladder.
    static bool HasNextEnemy();
};

} // namespace tolvane
