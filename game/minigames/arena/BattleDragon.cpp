/*
 * Reads and writes the battle dragon's level, experience, stats, element and unspent points in the
 * stored memory, where the getters look them up on every call. Experience comes in through AddExp,
 * which may raise the level several times and hands out points for each level. AddAtk and AddDef
 * then turn those points into stats.
 */
#include "game/minigames/arena/BattleDragon.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SceneServices.h"
#include "game/core/TLMemory.h"
#include "game/economy/LevelNotifier.h"
#include "game/progression/StatsMemory.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {
int32_t NonNegative(int32_t v) { return std::max(v, 0); }

// Spends points on one of the two stats stored under `key`.
void AddToStat(std::string_view key, int32_t amount) {
    const int32_t points = BattleDragon::GetPointsToSpend();
    if (int64_t(amount) + points < 1) return;
    // The stat stops at the integer limit instead of wrapping, and the points go down by the same
    // amount: 5 points and an amount of 3 leave 2.
    TLMemory::setInt(key, SaturatingAdd(TLMemory::getInt(key, BattleDragon::DEFAULT_STAT_VALUE), amount));
    BattleDragon::SetPointsToSpend(ClampToInt32(int64_t(NonNegative(points)) - amount));
}
} // namespace

int32_t BattleDragon::getLevel() { return TLMemory::getInt(KEY_LVL, 1); }
int32_t BattleDragon::GetExp() { return TLMemory::getInt(KEY_EXP, 0); }
int32_t BattleDragon::GetAtk() { return TLMemory::getInt(KEY_ATK, DEFAULT_STAT_VALUE); }
int32_t BattleDragon::GetDef() { return TLMemory::getInt(KEY_DEF, DEFAULT_STAT_VALUE); }
int32_t BattleDragon::GetPointsToSpend() { return TLMemory::getInt(KEY_POINTS_TO_SPEND, 0); }

Elements BattleDragon::GetElement() { return ParseElement(TLMemory::getString(KEY_ELEMENT, "")); }
void BattleDragon::SetElement(Elements element) { TLMemory::setString(KEY_ELEMENT, ElementName(element)); }

void BattleDragon::SetLevel(int32_t level) {
    TLMemory::setInt(KEY_LVL, level);
    StatsMemory::SetStat(Stat::ARENA_DRAGON_LEVEL, level);
}
void BattleDragon::SetExp(int32_t exp) { TLMemory::setInt(KEY_EXP, exp); }
void BattleDragon::SetPointsToSpend(int32_t points) { TLMemory::setInt(KEY_POINTS_TO_SPEND, points); }

// Sums floor(200 * 2^(i/10) + i) for i from 1 to level + 1. Level 1 gives 215 + 231 = 446, and
// level 2 adds 249 to make 695.
int32_t BattleDragon::ExpThreshold(int32_t level) {
    float sum = 0.0f;
    for (int32_t i = 1; i <= level + 1; ++i) {
        const float fi = static_cast<float>(i);
        sum += std::floor(200.0f * std::pow(2.0f, fi / 10.0f) + fi);
    }
    return static_cast<int32_t>(std::floor(sum));
}

int32_t BattleDragon::GetNextLevelExpThreshold() { return ExpThreshold(getLevel()); }

void BattleDragon::LevelUP() {
    SetLevel(SaturatingAdd(getLevel(), 1));
    SetExp(0);
    SetPointsToSpend(SaturatingAdd(NonNegative(GetPointsToSpend()), DEFAULT_POINTS_PER_LEVEL));
}

// Pays for levels one at a time and stores what is left. At level 1 with no experience, a gain of
// 500 passes 446, raises the level to 2 and leaves 54, below the next threshold of 695.
void BattleDragon::UpdateExp(int32_t exp) {
    int64_t total = int64_t(GetExp()) + exp;
    for (;;) {
        const int32_t threshold = GetNextLevelExpThreshold();
        if (total < threshold) {
            SetExp(static_cast<int32_t>(total));
            return;
        }
        LevelUP();
        // Takes off the threshold read before the level rose. The zero that LevelUP stored is
        // overwritten by SetExp on the last pass.
        total -= threshold;
    }
}

void BattleDragon::AddExp(int32_t exp) {
    const int32_t before = getLevel();
    UpdateExp(exp);
    if (getLevel() > before)
        if (LevelNotifier* notifications = SceneServices::Notifications())
            notifications->ShowBattleDragonLevelUpPanel();
}

void BattleDragon::AddPointsToSpend(int32_t points) {
    SetPointsToSpend(SaturatingAdd(NonNegative(GetPointsToSpend()), points));
}
void BattleDragon::UseStatsPoints(int32_t points) {
    SetPointsToSpend(ClampToInt32(int64_t(GetPointsToSpend()) - points));
}
void BattleDragon::AddAtk(int32_t atk) { AddToStat(KEY_ATK, atk); }
void BattleDragon::AddDef(int32_t def) { AddToStat(KEY_DEF, def); }

void BattleDragon::Reset() {
    // With the keys gone the getters give their defaults again: level 1, no experience and no
    // points.
    for (std::string_view key : {KEY_EXP, KEY_LVL, KEY_POINTS_TO_SPEND, KEY_ATK, KEY_DEF, KEY_ELEMENT})
        engine::Prefs().DeleteKey(key);
    TLMemory::flush();
}

} // namespace tolvane
