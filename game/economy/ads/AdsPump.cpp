/*
 * Runs the advertising client's main-thread step once a frame from a kept object that also draws
 * the house cards.
 */
#include "game/economy/ads/AdsPump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/economy/ads/Ads.h"
#include "game/economy/ads/HouseAdView.h"

namespace tolvane {

void AdsPump::EnsureInWorld() {
    engine::World* world = engine::World::Current();
    // Inactive objects count too, so a switched-off keeper is not created twice.
    if (!world || world->Find(OBJECT_NAME, /*includeInactive*/ true)) return;
    engine::GameObject& keeper = world->CreateObject(OBJECT_NAME);
    world->DontDestroyOnLoad(keeper);
    keeper.AddComponent<AdsPump>();
    keeper.AddComponent<HouseAdView>();
}

void AdsPump::Update() { Ads::RunMainThreadWork(engine::Time::unscaledDeltaTime()); }

} // namespace tolvane
