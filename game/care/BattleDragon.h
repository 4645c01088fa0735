#pragma once
#include "game/care/Elements.h"

#include <cstdint>
#include <string_view>

namespace tolvane {

// The dragon's battle record: level and experience, unspent stat points, attack,
// defence and element. Read by the arena, fed by the granter and the egg.
class BattleDragon {
public:
    static constexpr std::string_view KEY_EXP = "dragon-exp-001";
    static constexpr std::string_view KEY_LVL = "dragon-lvl-001";
    static constexpr std::string_view KEY_POINTS_TO_SPEND = "dragon-points-001";
    static constexpr std::string_view KEY_ATK = "dragon-atk-001";
    static constexpr std::string_view KEY_DEF = "dragon-def-001";
    static constexpr std::string_view KEY_ELEMENT = "dragon-element-001";
    static constexpr int32_t DEFAULT_POINTS_PER_LEVEL = 5;
    static constexpr int32_t DEFAULT_STAT_VALUE = 5;

    static int32_t getLevel();
    static int32_t GetExp();
    static int32_t GetAtk();
    static int32_t GetDef();
    static int32_t GetPointsToSpend();
    static Elements GetElement();
    static void SetElement(Elements element);

    static void SetLevel(int32_t level);
    static void SetExp(int32_t exp);
    static void SetPointsToSpend(int32_t points);

    // Levels up as often as the experience reaches; asks once for the level-up panel.
    static void AddExp(int32_t exp);
    static void UpdateExp(int32_t exp);
    static void LevelUP();
    static int32_t GetNextLevelExpThreshold();
    // Experience needed to leave `level`.
    static int32_t ExpThreshold(int32_t level);

    static void AddPointsToSpend(int32_t points);
    static void UseStatsPoints(int32_t points);
    static void AddAtk(int32_t atk);
    static void AddDef(int32_t def);

    static void Reset();
};

} // namespace tolvane
