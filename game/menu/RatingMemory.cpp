/*
 * Keeps two stored flags, asked and rated, and combines them with the dragon's age to decide when
 * the rating panel and the rating button may appear.
 */
#include "game/menu/RatingMemory.h"

#include "engine/core/Saturating.h"
#include "game/core/GameClock.h"
#include "game/core/MemKeys.h"
#include "game/core/TLMemory.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

bool RatingMemory::EnoughTimeSinceDragonBorn() {
    // A missing birth date would read as 1970: without a stored birth there is nothing to rate yet.
    if (!DragonMemory::HasDragon() || !TLMemory::hasKey(MemKeys::DRAGON_BIRTH_DATE)) return false;
    const int64_t born = DragonMemory::getBirthDate();
    if (born <= 0) return false;
    const int64_t now = GameClock::GetTime();
    // The comparison is strict: exactly 180000 ms after birth is still too early, one more is
    // enough. The saturating subtraction keeps an extreme clock value from overflowing.
    return born < engine::SaturatingSub(now, RATING_DELAY);
}

bool RatingMemory::IsRated() { return TLMemory::getBool(RATING_DONE); }
bool RatingMemory::WasRatingPanelShown() { return TLMemory::getBool(RATING_PANEL_SHOWN); }
void RatingMemory::SetRatingPanelAsShown() { TLMemory::setBool(RATING_PANEL_SHOWN, true); }
void RatingMemory::Rate() { TLMemory::setBool(RATING_DONE, true); }

// The panel is held back once it has been shown; the button ignores that flag.
bool RatingMemory::CanShowPanel() { return !WasRatingPanelShown() && EnoughTimeSinceDragonBorn() && !IsRated(); }
bool RatingMemory::ShouldShowRatingButton() { return EnoughTimeSinceDragonBorn() && !IsRated(); }

} // namespace tolvane
