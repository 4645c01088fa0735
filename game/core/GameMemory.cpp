#include "game/core/GameMemory.h"

#include "game/core/GameClock.h"
#include "game/core/MemKeys.h"
#include "game/core/TLMemory.h"

#include <limits>

namespace tolvane {

void GameMemory::setLastGameRunTime(int64_t time) { TLMemory::setLongNoFlush(MemKeys::GAME_LAST_RUN_TIME, time); }

int64_t GameMemory::getLastGameRunTime() {
    return TLMemory::getLong(MemKeys::GAME_LAST_RUN_TIME, GameClock::GetTime());
}

bool GameMemory::IsDragonRestored() { return TLMemory::getBool(KEY_IS_DRAGON_RESTORED); }
void GameMemory::SetDragonAsRestored() { TLMemory::setBoolNoFlush(KEY_IS_DRAGON_RESTORED, true); }

int64_t GameMemory::GetAdsTimestampDelay() { return TLMemory::getLong(KEY_ADS_TIMESTAMP, 0); }
void GameMemory::UpdateAdsTimestampDelay() { TLMemory::setLong(KEY_ADS_TIMESTAMP, GameClock::GetTime()); }

int32_t GameMemory::GetVisitsInGameplay() { return TLMemory::getInt(KEY_GAMEPLAY_VISITS, 0); }
void GameMemory::VisitGameplay() {
    const int32_t visits = GetVisitsInGameplay();
    // The count only has to pass REQUIRED_VISITS; stop at the top instead of wrapping negative.
    if (visits < std::numeric_limits<int32_t>::max()) TLMemory::setInt(KEY_GAMEPLAY_VISITS, visits + 1);
}

bool GameMemory::IsEnoughAdsDelay() {
    // Compared as stored < now - delay; a clock near the bottom of the range cannot wrap.
    const int64_t now = GameClock::GetTime();
    if (now < std::numeric_limits<int64_t>::min() + ADS_DELAY) return false;
    return GetAdsTimestampDelay() < now - ADS_DELAY;
}
bool GameMemory::IsEnoughVisits() { return GetVisitsInGameplay() > REQUIRED_VISITS; }
bool GameMemory::CanShowAds() { return IsEnoughAdsDelay() && IsEnoughVisits(); }

} // namespace tolvane
