/*
 * Builds the monster ladder by formula from a table of factors per kind. A stage request reads the
 * dragon's level, then makes one enemy per number: the number picks the kind, the kind picks its
 * factors, and number, factors and level together give the stats. The functions keep no state, so
 * the same number and level give the same monster again.
 */
#include "game/minigames/arena/Stages.h"

#include "game/care/BattleDragon.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

using E = Elements;
// Indexed by the numeric value of Enemies, so the rows must stay in that enum's order. A missing
// row fails to compile because ArenaEnemy has no default constructor, but two swapped rows would
// go unnoticed. The columns are attack, defence and health factors, turns per move, attack delay
// and element.
constexpr Stages::ArenaEnemy kFactors[kEnemyKindCount] = {
    {2.5f, 1.5f, 1.5f, 2, Stages::REGULAR, E::NONE}, // SKELETON
    {1.5f, 0.75f, 1.0f, 1, Stages::REGULAR, E::FIRE}, // BAT_RED
    {3.5f, 0.5f, 1.0f, 1, Stages::SLOW, E::AIR}, // BAT_VIOLET
    {2.5f, 1.0f, 1.75f, 2, Stages::REGULAR, E::THUNDER}, // BAT_YELLOW
    {1.25f, 2.25f, 1.0f, 1, Stages::FAST, E::EARTH}, // BAT_GREEN
    {2.0f, 1.5f, 1.25f, 1, Stages::REGULAR, E::WATER}, // SLIME_BLUE
    {1.0f, 3.0f, 2.0f, 1, Stages::REGULAR, E::EARTH}, // SLIME_GREEN
    {2.5f, 1.5f, 1.5f, 2, Stages::SLOW, E::FIRE}, // SLIME_RED
    {1.0f, 1.5f, 1.1f, 1, Stages::FAST, E::THUNDER}, // SLIME_YELLOW
    {1.0f, 1.5f, 1.1f, 1, Stages::FAST, E::ICE}, // GHOST_VIOLET
    {2.0f, 2.5f, 2.0f, 2, Stages::REGULAR, E::ICE}, // GHOST_WHITE
    {1.25f, 1.5f, 1.1f, 1, Stages::REGULAR, E::EARTH}, // GHOST_BROWN
    {1.7f, 1.5f, 1.1f, 1, Stages::REGULAR, E::EARTH}, // GHOST_GREEN
    {1.5f, 2.5f, 1.75f, 2, Stages::REGULAR, E::WATER}, // RABBIT_CYAN
    {1.25f, 1.0f, 1.1f, 1, Stages::REGULAR, E::AIR}, // RABBIT_GREEN
    {3.0f, 1.5f, 1.5f, 2, Stages::SUPER_SLOW, E::FIRE}, // RABBIT_RED
    {3.0f, 0.5f, 1.0f, 1, Stages::SLOW, E::THUNDER}, // RABBIT_YELLOW
};

// Adds the level's share and rounds to the nearest whole number, halves to even.
int32_t Scaled(int32_t base, float perLevel, int32_t level) {
    // Level 1 leaves the base unchanged. A base of 20 at 0.125 per level gives 20 + 20 * 0.125 * 4
    // = 30 at level 5, and 22.5 at level 2, which rounds to 22.
    const float v = static_cast<float>(base) + static_cast<float>(base) * perLevel * static_cast<float>(level - 1);
    return static_cast<int32_t>(std::nearbyint(v));
}

} // namespace

Stages::EnemyFactors Stages::GetEnemyFactors(Enemies enemy) {
    const auto i = static_cast<int32_t>(enemy);
    // A value outside the table gets the struct's default factors instead of reading past the
    // array.
    if (i < 0 || i >= kEnemyKindCount) return EnemyFactors{};
    return kFactors[i].GetEnemyFactors();
}

Enemies Stages::GetEnemies(int32_t enemyIdx) {
    // Tested first, so 0 and 12 are skeletons although 3 divides them too. Numbers 3, 6 and 9
    // become ghosts, and 1, 2, 5 and 7 bats.
    if (enemyIdx % 4 == 0) return Enemies::SKELETON;
    if (enemyIdx % 3 != 0) return Enemies::BAT_RED;
    return Enemies::GHOST_VIOLET;
}

// Health comes before turns here, and the neighbouring int32_t arguments would swap without a
// compile error.
Enemy Stages::CreateEnemy(int32_t nr, std::string name, int32_t atk, int32_t def, int32_t health, int32_t turns,
                          int64_t atkDelay, Elements element, Enemies enemyType, const TlReward& reward) {
    Enemy e;
    e.enemyNr = nr;
    e.name = std::move(name);
    e.atk = atk;
    e.def = def;
    e.movePerTurns = turns;
    e.health = health;
    e.atkDelayInMilis = atkDelay;
    e.element = element;
    e.enemyType = enemyType;
    e.reward = reward;
    return e;
}

Enemy Stages::CreateLadderEnemy(int32_t i, int32_t level) {
    const Enemies kind = GetEnemies(i);
    const EnemyFactors f = GetEnemyFactors(kind);
    const float fi = static_cast<float>(i);
    // The divisor grows with i, so attack and defence rise almost with the square of i at first
    // and more evenly later. Monster 20 is a skeleton with c = 14: attack is 2.5 * 400 / 14, cut
    // to 71, plus 10 = 81. At level 5 that becomes 121.5, rounded to 122.
    const float c = fi / 5.0f + 10.0f;
    const int32_t atk = Scaled(static_cast<int32_t>(f.atk * fi * fi / c) + 10, 0.125f, level);
    const int32_t def = Scaled(static_cast<int32_t>(f.def * fi * fi / (2.0f * c)) + 5, 0.075f, level);
    const int32_t health = Scaled(static_cast<int32_t>(f.health * fi * 0.5f) + 45, 0.05f, level);
    // Rewards depend on the number alone, not on the level: monster 3 gives ceil(4.5) + 50 = 55
    // coins.
    const auto coins = static_cast<int32_t>(std::ceil(1.5f * fi)) + 50;
    return CreateEnemy(i, "", atk, def, health, f.roundsToAtk, f.atkDelayInMilis, f.element, kind,
                       TlReward(2 * i + 100, coins, 0, 0));
}

ArenaStage Stages::CreateLowLevelStage(int32_t stageNr, int32_t dragonLevel) {
    ArenaStage stage;
    stage.number = stageNr;
    stage.enemies.reserve(ENEMY_COUNT);
    for (int32_t i = 0; i < ENEMY_COUNT; ++i) stage.enemies.push_back(CreateLadderEnemy(i, dragonLevel));
    stage.reward = TlReward(200, 100, 0, 0);
    return stage;
}

ArenaStage Stages::CreateLowLevelStage(int32_t stageNr) {
    // The level is read at this moment, so a stage built earlier keeps its old stats when the
    // level changes.
    return CreateLowLevelStage(stageNr, BattleDragon::getLevel());
}
ArenaStage Stages::GetArenaStage(int32_t stageNr) { return CreateLowLevelStage(stageNr); }

int32_t Stages::ClampEnemyNr(int32_t enemyNr) { return std::clamp(enemyNr, 0, LAST_ENEMY); }

} // namespace tolvane
