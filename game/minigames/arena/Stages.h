#pragma once
#include "game/care/Elements.h"
#include "game/minigames/arena/ArenaStage.h"
#include "game/minigames/arena/Enemies.h"
#include "game/minigames/arena/Enemy.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The monster ladder: 99 monsters whose stats grow with their number and with the dragon's level.
class Stages {
public:
    static constexpr int64_t SUPER_SLOW = 20000;
    static constexpr int64_t SLOW = 14000;
    static constexpr int64_t REGULAR = 10000;
    static constexpr int64_t FAST = 7000;
    static constexpr int64_t SUPER_FAST = 5000;
    static constexpr int32_t ENEMY_COUNT = 99;
    static constexpr int32_t LAST_ENEMY = ENEMY_COUNT - 1;

    // How strong a kind of monster is against the others of its number.
    struct EnemyFactors {
        float atk = 2.0f;
        float def = 1.5f;
        float health = 1.5f;
        int32_t roundsToAtk = 2;
        int64_t atkDelayInMilis = REGULAR;
        Elements element = Elements::NONE;
    };

    // A kind's factors, built once in the table below.
    class ArenaEnemy {
    public:
        constexpr ArenaEnemy(float atk, float def, float health, int32_t roundsToAtk, int64_t atkDelayInMilis,
                             Elements element)
            : factors_{atk, def, health, roundsToAtk, atkDelayInMilis, element} {}
        constexpr const EnemyFactors& GetEnemyFactors() const { return factors_; }

    private:
        EnemyFactors factors_;
    };

    // The ladder for the dragon's current battle level; the stage number is only carried along.
    static ArenaStage GetArenaStage(int32_t stageNr);
    static ArenaStage CreateLowLevelStage(int32_t stageNr);
    // The same ladder at a given dragon level (what the two above build with the stored one).
    static ArenaStage CreateLowLevelStage(int32_t stageNr, int32_t dragonLevel);
    // Monster i of the ladder at a dragon level.
    static Enemy CreateLadderEnemy(int32_t i, int32_t dragonLevel);
    static Enemies GetEnemies(int32_t enemyIdx);
    static EnemyFactors GetEnemyFactors(Enemies enemy);
    static Enemy CreateEnemy(int32_t nr, std::string name, int32_t atk, int32_t def, int32_t health, int32_t turns,
                             int64_t atkDelay, Elements element, Enemies enemyType, const TlReward& reward);
    // A monster number from anywhere, kept on the ladder (0..98).
    static int32_t ClampEnemyNr(int32_t enemyNr);
};

} // namespace tolvane
