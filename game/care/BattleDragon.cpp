/*
 * Keeps the battle record in the store with no copy in this class: getters read it and setters
 * write it. Experience enters through AddExp, UpdateExp works out the climb, and LevelUP turns
 * each level into points for AddAtk and AddDef. Sums of levels, points and stats saturate or go
 * through 64 bits, so extreme values do not wrap.
 */
#include "game/care/BattleDragon.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SceneServices.h"
#include "game/core/TLMemory.h"
#include "game/economy/LevelNotifier.h"
#include "game/progression/ExperienceCurve.h"
#include "game/progression/StatsMemory.h"

#include <algorithm>

namespace tolvane {

namespace {

// Counts a negative stored number of points as none: -3 plus the 5 of a new level gives 5, not 2.
int32_t NonNegative(int32_t v) { return std::max(v, 0); }

// Spends points on one of the two stats stored under `key`.
void AddToStat(std::string_view key, int32_t amount) {
    const int32_t points = BattleDragon::GetPointsToSpend();
    if (int64_t(amount) + points < 1) return;
    TLMemory::setInt(key, SaturatingAdd(TLMemory::getInt(key, BattleDragon::DEFAULT_STAT_VALUE), amount));
    BattleDragon::SetPointsToSpend(ClampToInt32(int64_t(NonNegative(points)) - amount));
}
} // namespace

// A level below 1 or negative experience is damage and reads as the lowest one.
int32_t BattleDragon::getLevel() { return std::max(1, TLMemory::getInt(KEY_LVL, 1)); }
int32_t BattleDragon::GetExp() { return std::max(0, TLMemory::getInt(KEY_EXP, 0)); }
int32_t BattleDragon::GetAtk() { return TLMemory::getInt(KEY_ATK, DEFAULT_STAT_VALUE); }
int32_t BattleDragon::GetDef() { return TLMemory::getInt(KEY_DEF, DEFAULT_STAT_VALUE); }
int32_t BattleDragon::GetPointsToSpend() { return TLMemory::getInt(KEY_POINTS_TO_SPEND, 0); }

Elements BattleDragon::GetElement() { return ParseElement(TLMemory::getString(KEY_ELEMENT, "")); }
void BattleDragon::SetElement(Elements element) { TLMemory::setString(KEY_ELEMENT, ElementName(element)); }

void BattleDragon::SetLevel(int32_t level) {
    TLMemory::setInt(KEY_LVL, level);
    // The level is mirrored in the statistics, so change it through here and not by writing the
    // key.
    StatsMemory::SetStat(Stat::ARENA_DRAGON_LEVEL, level);
}
void BattleDragon::SetExp(int32_t exp) { TLMemory::setInt(KEY_EXP, exp); }
void BattleDragon::SetPointsToSpend(int32_t points) { TLMemory::setInt(KEY_POINTS_TO_SPEND, points); }

int32_t BattleDragon::ExpThreshold(int32_t level) { return ExperienceCurve::Threshold(level, 10.0f, 0.0f); }

int32_t BattleDragon::GetNextLevelExpThreshold() { return ExpThreshold(getLevel()); }

void BattleDragon::LevelUP() {
    SetLevel(SaturatingAdd(getLevel(), 1));
    SetExp(0);
    SetPointsToSpend(SaturatingAdd(NonNegative(GetPointsToSpend()), DEFAULT_POINTS_PER_LEVEL));
}

void BattleDragon::UpdateExp(int32_t exp) {
    const ExperienceCurve::Climb climb = ExperienceCurve::Apply(getLevel(), GetExp(), exp, ExpThreshold);
    // One call for each level, so that each brings its points: two levels give 10. LevelUP zeroes
    // the experience, so the remainder has to be stored after the loop.
    for (int32_t i = 0; i < climb.levels; ++i) LevelUP();
    SetExp(climb.exp);
}

void BattleDragon::AddExp(int32_t exp) {
    // Taken beforehand because UpdateExp does not report a climb. Without a notifier the levels
    // still count, only the panel is left out.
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
    // With the keys gone the getters fall back to their defaults: level 1, experience 0, no
    // points, attack and defence 5.
    for (std::string_view key : {KEY_EXP, KEY_LVL, KEY_POINTS_TO_SPEND, KEY_ATK, KEY_DEF, KEY_ELEMENT})
        engine::Prefs().DeleteKey(key);
    TLMemory::flush();
}

} // namespace tolvane
