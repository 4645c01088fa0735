/*
 * Lists the exploration's haul on start, keeps the video button current every frame, and grants
 * the haul a second time once the reward comes in. Both the list and the second grant read the
 * collected resources from ExplorerGameController, so these must stay in place while the panel is
 * up. Continue is the way out: it clears the three exploration memories, then changes scene.
 */
#include "game/minigames/explorer/TimerOverPanel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/economy/BackpackContents.h"
#include "game/economy/Granter.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceListItem.h"
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/minigames/explorer/ExplorerMemory.h"

namespace tolvane {

void TimerOverPanel::Start() {
    InitAd();
    if (!haulList) return;
    for (const BackpackEntry& e :
         BackpackContents::Build(ResourceCatalogue::Default(), ExplorerGameController::GetCollectedResources(), true)) {
        auto& row = haulList->Add<ResourceListItem>(e);
        row.SetName("haul-" + std::string(ResourceName(e.resource)));
    }
}

void TimerOverPanel::Update() {
    UpdateVideoAdButton();
    if (rewardIsAvailable) TryToGrantReward();
}

void TimerOverPanel::HandleAdReward() {
    // Once: the haul went into the wallet as it was picked up; the video gives it all again.
    if (doubled_) return;
    doubled_ = true;
    // A haul of 5 wood and 0 coins grants 5 more wood and skips the coins.
    for (const auto& [resource, quantity] : ExplorerGameController::GetCollectedResources())
        if (quantity > 0) Granter::grantResource(resource, quantity);
}

void TimerOverPanel::Continue() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    TreasureMemory::Reset();
    ExplorerMemory::Reset();
    ExplorerEnemiesMemory::Reset();
    // The time scale is global and would follow into the next scene. When no fade-out starts, the
    // scene is loaded directly.
    engine::Time::setTimeScale(1.0f);
    if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

} // namespace tolvane
