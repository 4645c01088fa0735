/*
 * Opens the market panel on an accepted tap.
 */
#include "game/pet/BlackMarketOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"

namespace tolvane {

void BlackMarketOpener::OpenBlackMarket() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    // A tap while the panel is open still plays the sound but creates nothing.
    if (world().Find(BlackMarket::NAME)) return;
    if (engine::GameObject* panel = world().Instantiate(blackMarket)) panel->SetName(BlackMarket::NAME);
}

} // namespace tolvane
