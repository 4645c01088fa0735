/*
 * Handles the cave's buttons and the back key. Each button first passes the DelayedTouch gate and
 * then clicks, so a refused touch makes no sound and has no effect. The help tutorial is tracked
 * only by its object name, which OpenHelp sets and OnBackKey looks up. Sign-in is asked for at the
 * start, and the leaderboard button later relies on its result.
 */
#include "game/minigames/cave/TreasuryMainUI.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/cave/TreasureUtils.h"
#include "game/minigames/explorer/ExplanationHelper.h"
#include "game/services/GPGServicesMissingPanel.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane {

void TreasuryMainUI::Start() {
    if (!audioSource) audioSource = FeedbackSound::Find(world());
    PlayGamesScript::SignIn();
}

void TreasuryMainUI::OnBackKey() {
    // The help is on top, so one press closes it alone and the player stays in the cave.
    if (engine::GameObject* help = world().Find(TUTORIAL_OBJECT)) {
        world().Destroy(help);
        return;
    }
    // The leaderboards (or a message) shown over the cave close first.
    if (TopPanelCloser::CloseTopmost(world())) return;
    TlSceneManager::GoBack();
}

void TreasuryMainUI::Click() {
    if (audioSource && !buttonClip.empty()) audioSource->PlayOneShot(buttonClip);
}

void TreasuryMainUI::BackToGameRegular() {
    if (!DelayedTouch::TryTouch()) return;
    Click();
    // Loads the scene directly when the fade-out could not be started, so the button still leads
    // home.
    if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

void TreasuryMainUI::OpenTreasureLeaderboard() {
    if (!DelayedTouch::TryTouch()) return;
    Click();
    if (!PlayGamesScript::IsPlayGamesSupported()) {
        GPGServicesMissingPanel::Open(world());
        return;
    }
    // Signed out: the sign-in the cave asked for when it opened has not succeeded, so only the click.
    if (!PlayGamesScript::IsUserAuthenticated()) return;
    // Worked out afresh from the wallet at the touch, with the same sum that sets the treasure
    // level.
    const int64_t wealth = TreasureUtils::CountWealth(ResourcesMemory::GetResource(Resource::COINS),
                                                      ResourcesMemory::GetResource(Resource::DIAMONDS));
    const std::string board(LeaderboardIds::WEALTH);
    // The score is handed over before the board is shown, so the request for the new score comes
    // first.
    PlayGamesScript::AddScoreToLeaderboard(board, wealth);
    PlayGamesScript::ShowLeaderboard(board);
}

void TreasuryMainUI::OpenHelp() {
    if (!DelayedTouch::TryTouch()) return;
    Click();
    // A help that is already open is left as it is, so a second touch does not stack another one.
    if (tutorial.empty() || world().Find(TUTORIAL_OBJECT)) return;
    engine::GameObject* made = world().Instantiate(tutorial);
    if (!made) return;
    made->SetName(TUTORIAL_OBJECT);
    // Opens by hand, because a tutorial seen before would otherwise remove itself in its Start.
    if (auto* helper = made->GetComponent<ExplanationHelper>()) helper->OpenTutorialManually();
}

} // namespace tolvane
