/*
 * Drives the main menu: Start prepares sign-in, the restore offer and the rating prompt, Update
 * handles the back key, and the remaining methods answer buttons. Most button handlers first pass
 * the shared touch gate, then play the click sound, then act, so a refused tap has no effect at
 * all.
 */
#include "game/menu/Menu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/input/BackKey.h"
#include "game/pet/BlackMarketOpener.h"
#include "engine/ui/Widget.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/core/Utils.h"
#include "game/menu/RatingMemory.h"
#include "game/menu/RatingPanel.h"
#include "game/menu/MenuAccount.h"
#include "game/menu/MenuSettings.h"
#include "game/menu/OldTolvaneChecker.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/MessagePanel.h"
#include "game/progression/AchievementsPanel.h"
#include "game/services/GPGServicesMissingPanel.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane::MainMenu {

void Menu::Start() {
    if (PlayGamesScript::IsPlayGamesSupported()) {
        PlayGamesScript::Init();
        // Once signed in, a player without a dragon may bring back a first-edition one.
        auto self = Weak(this);
        // Sign-in may finish after the menu is gone. The weak reference then yields a null world
        // instead of a dangling one.
        auto offer = [self] {
            OldTolvaneChecker::Show([self]() -> engine::World* { return self ? &self->world() : nullptr; });
        };
        if (PlayGamesScript::IsUserAuthenticated())
            offer();
        else
            PlayGamesScript::SignIn(offer);
    }
    if (!RatingMemory::WasRatingPanelShown() && RatingMemory::CanShowPanel()) OpenRatingPanel();
    if (ratingButton) ratingButton->active = RatingMemory::ShouldShowRatingButton();
    // Drops a key press left over from before the menu, which Update would otherwise act on.
    engine::BackKey::Clear();
}

// One release does one thing: it closes the topmost panel, and OnBackKey runs only if there was
// none to close.
void Menu::Update() {
    // The device's back key leaves the game from the menu.
    if (engine::BackKey::ConsumeRelease() && !TopPanelCloser::CloseTopmost(world())) OnBackKey();
}

void Menu::ToGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    const TlScenes next = DragonMemory::HasDragon() ? TlScenes::GAME_REGULAR : TlScenes::GAME_EGG;
    // If the fade does not start, the scene is loaded directly, so the accepted tap still leads
    // into the game.
    if (!TlSceneManager::PlayFadeOut(next)) TlSceneManager::Load(next);
}

void Menu::ToAccount() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    if (PlayGamesScript::IsPlayGamesSupported())
        MenuAccount::Open(world());
    else
        GPGServicesMissingPanel::Open(world());
}

void Menu::ToSettings() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    MenuSettings::Open(world());
}

void Menu::ToAchievements() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    AchievementsPanel::Open(world());
}

void Menu::OpenBlackMarket() {
    if (auto* opener = gameObject().GetComponent<BlackMarketOpener>()) opener->OpenBlackMarket();
}

void Menu::OpenRatingPanel() { RatingPanel::Open(world()); }

void Menu::ExitGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    // Recorded before the flush and the quit, so that anything it puts into the preferences is
    // written out too.
    GameMemory::setLastGameRunTime(GameClock::GetTime());
    engine::Prefs().Flush();
    world().Quit();
}

void Menu::DeleteAllPrefs() {
    engine::Prefs().DeleteAll();
    engine::Prefs().Flush();
    // Loading the menu again makes it start from the emptied store.
    TlSceneManager::Load(TlScenes::MAIN_MENU);
}

} // namespace tolvane::MainMenu
