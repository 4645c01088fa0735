#include "game/pet/RefillPoints.h"

#include "engine/core/Saturating.h"
#include "game/core/GameClock.h"
#include "game/core/TLMemory.h"

#include <algorithm>

namespace tolvane {

void RefillPoints::Refresh() {
    actionPoints = std::max(0, TLMemory::getInt(PointsKey(), maxActionPoints)); // a negative pool is damage
    lastFullBarTime = TLMemory::getLong(TimeKey(), 0);
}

bool RefillPoints::UseAction() {
    if (actionPoints <= 0) return false;
    if (actionPoints >= maxActionPoints) lastFullBarTime = GameClock::GetTime();
    --actionPoints;
    UpdateParameters();
    return true;
}

void RefillPoints::AddAction(int32_t pointsToAdd) {
    // Saturate instead of wrapping: a stored pool never turns negative by overflow.
    const int64_t sum = int64_t(actionPoints) + int64_t(pointsToAdd);
    const int32_t points = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    TLMemory::setInt(PointsKey(), points);
    Refresh();
}

void RefillPoints::ValidateStats() {
    if (actionPoints >= maxActionPoints) return;
    // A pool configured without a positive interval never refills (and never divides by zero).
    if (refillDelayTime <= 0) return;
    const int64_t now = GameClock::GetTime();
    const int64_t elapsed = engine::SaturatingSub(now, lastFullBarTime);
    if (elapsed < refillDelayTime) return;
    lastFullBarTime = now;
    const int64_t intervals = elapsed / refillDelayTime;
    actionPoints = int32_t(std::min<int64_t>(int64_t(actionPoints) + intervals, maxActionPoints));
    UpdateParameters();
}

void RefillPoints::UpdateParameters() {
    TLMemory::setIntNoFlush(PointsKey(), actionPoints);
    TLMemory::setLongNoFlush(TimeKey(), lastFullBarTime);
    TLMemory::flush();
}

} // namespace tolvane
