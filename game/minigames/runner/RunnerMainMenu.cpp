/*
 * Handles the runner menu's buttons and back key, and keeps the best-score label current. Each
 * button first asks DelayedTouch and does nothing when refused. Panels opened over the menu are
 * found by object name, which both prevents a second shop and lets the back key close them before
 * leaving.
 */
#include "game/minigames/runner/RunnerMainMenu.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/RunnerMemory.h"
#include "game/minigames/runner/UpgradesShop.h"
#include "game/progression/AchievementsPanel.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

void RunnerMainMenu::ToGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    // Stored before the scene loads, because the run's starter reads it in its Start to decide on
    // the help panel.
    RunnerMemory::SetStartType(RunnerStartType::FIRST_RUN);
    TlSceneManager::Load(TlScenes::DRAGON_RUNNER_GAME);
}

void RunnerMainMenu::OpenUpgradesShop() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    // A shop already open is left alone instead of stacking another on top.
    if (world().Find(UPGRADES_PANEL)) return;
    if (engine::GameObject* shop = world().Instantiate(upgradesShopPrefab)) shop->SetName(UPGRADES_PANEL);
}

void RunnerMainMenu::OpenAchievements() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    AchievementsPanel::Open(world());
}

void RunnerMainMenu::ExitGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

void RunnerMainMenu::OnBackKey() {
    // A panel open over the menu closes first.
    if (engine::GameObject* shop = world().Find(UPGRADES_PANEL)) {
        if (auto* panel = shop->GetComponent<UpgradesShop>()) panel->ClosePanel();
        // Returns even if the panel component is absent, so one key press never both meets a panel
        // and leaves the menu.
        return;
    }
    if (engine::GameObject* achievements = world().Find(AchievementsPanel::OBJECT_NAME)) {
        if (auto* panel = achievements->GetComponent<AchievementsPanel>()) panel->ClosePanel();
        return;
    }
    // The help, the leaderboards or a message close first too.
    if (TopPanelCloser::CloseTopmost(world())) return;
    // The plain load is the fallback for when the fade-out reports false.
    if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

void RunnerMainMenu::DebugAddCoins() {
    if (!DelayedTouch::TryTouch()) return;
    ResourcesMemory::AddResource(Resource::RUNNER_COIN, DEBUG_COINS);
}

void RunnerBestScore::Update() {
    const int32_t best = StatsMemory::GetStat(Stat::RUNNER_SCORE);
    // The text is rebuilt only when the number changes; shown_ starts at -1, so a best of 0 is
    // still written once.
    if (best == shown_ || !label) return;
    shown_ = best;
    label->SetText(Utils::Translate(TextKey("bestScore")) + ": " + Utils::FormatNumber(best));
}

} // namespace tolvane
