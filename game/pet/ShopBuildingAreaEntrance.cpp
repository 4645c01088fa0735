/*
 * Stamps each click before judging it, so of taps at 0, 80 and 160 ms only the first opens the
 * shop.
 */
#include "game/pet/ShopBuildingAreaEntrance.h"

#include "engine/core/World.h"
#include "game/core/RunClock.h"

namespace tolvane {

bool ShopBuildingAreaEntrance::NoteClick() {
    const int64_t now = RunClock::NowMs();
    const bool tooSoon = clicked_ && now - lastClick_ < CLICK_DELAY_MS;
    clicked_ = true;
    lastClick_ = now;
    return tooSoon;
}

void ShopBuildingAreaEntrance::OnActivationButtonClick() {
    if (!NoteClick()) world().Instantiate(shop);
}

} // namespace tolvane
