/*
 * Opens a shop on the activation button's click, dropping clicks that follow the previous one too
 * closely.
 */
#include "game/core/ShopBuildingAreaEntrance.h"

#include "engine/core/World.h"
#include "game/core/RunClock.h"

namespace tolvane {

void ShopBuildingAreaEntrance::OnActivationButtonClick() {
    const int64_t now = RunClock::NowMs();
    const bool tooSoon = clicked_ && now - lastClick_ < CLICK_DELAY_MS;
    clicked_ = true;
    // Stored for ignored clicks too: of clicks at 0, 60 and 120 ms, only the first opens a shop.
    lastClick_ = now;
    if (tooSoon) return;
    world().Instantiate(shop);
}

} // namespace tolvane
