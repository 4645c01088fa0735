#include "game/menu/Menu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/input/BackKey.h"
#include "engine/ui/Widget.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"
#include "game/economy/RatingMemory.h"
#include "game/economy/RatingPanel.h"
#include "game/menu/MenuAccount.h"
#include "game/menu/MenuSettings.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/MessagePanel.h"
#include "game/progression/AchievementsPanel.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane::MainMenu {

void Menu::Start() {
    if (PlayGamesScript::IsPlayGamesSupported()) {
        PlayGamesScript::Init();
        if (!PlayGamesScript::IsUserAuthenticated()) PlayGamesScript::SignIn();
    }
    if (!RatingMemory::WasRatingPanelShown() && RatingMemory::CanShowPanel()) OpenRatingPanel();
    if (ratingButton) ratingButton->active = RatingMemory::ShouldShowRatingButton();
    engine::BackKey::Clear();
}

void Menu::Update() {
    // The device's back key leaves the game from the menu.
    if (engine::BackKey::ConsumeRelease()) OnBackKey();
}

void Menu::ToGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    const TlScenes next = DragonMemory::HasDragon() ? TlScenes::GAME_REGULAR : TlScenes::GAME_EGG;
    if (!TlSceneManager::PlayFadeOut(next)) TlSceneManager::Load(next);
}

void Menu::ToAccount() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    if (PlayGamesScript::IsPlayGamesSupported())
        MenuAccount::Open(world());
    else
        MessagePanel::Show(world(), Utils::Translate(TextKey("account/servicesMissing")),
                           Utils::Translate(TextKey("account/title")));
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
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    MessagePanel::ShowComingSoon(world());
}

void Menu::OpenRatingPanel() { RatingPanel::Open(world()); }

void Menu::ExitGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    GameMemory::setLastGameRunTime(GameClock::GetTime());
    engine::Prefs().Flush();
    world().Quit();
}

void Menu::DeleteAllPrefs() {
    engine::Prefs().DeleteAll();
    engine::Prefs().Flush();
    TlSceneManager::Load(TlScenes::MAIN_MENU);
}

} // namespace tolvane::MainMenu
