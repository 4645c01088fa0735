/*
 * Opens the shop panel on a press, unless another press, obeyed or ignored, came within the last
 * 100 ms.
 */
#include "game/care/FoodShopBuilding.h"

#include "engine/core/World.h"
#include "game/core/RunClock.h"

namespace tolvane {

void FoodShopBuilding::OnActivationButtonClick() {
    const int64_t now = RunClock::NowMs();
    const bool open = lastClick == 0 || now - lastClick > CLICK_DELAY_MS;
    lastClick = now;
    if (open) world().Instantiate(foodShop);
}

} // namespace tolvane
