/*
 * Builds the account panel and keeps it in step with the player's sign-in state. Open finds or
 * creates the panel object; Start then builds two views on one card, a column of service buttons
 * and a short sign-in offer, and keeps pointers to both. Refresh shows one and hides the other,
 * and since the header's Update calls it too, a change in the sign-in state needs no notification.
 * The button handlers play the click sound first, then turn to the game services or to another
 * panel.
 */
#include "game/menu/MenuAccount.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/menu/AccountRestoreButton.h"
#include "game/menu/LeaderboardScores.h"
#include "game/menu/RestoreTLPanel.h"
#include "game/pet/MessagePanel.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/SavedGameConflict.h"

namespace tolvane {

using engine::RectTransform;

// The object's name is what keeps the panel single: a second call finds the open one by
// OBJECT_NAME and returns it, so the name has to be set as soon as the template is instantiated.
// The result is nullptr when instantiation fails, and callers must allow for that.
MenuAccount* MenuAccount::Open(engine::World& world) {
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<MenuAccount>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<MenuAccount>();
}

// Without a UiElement nothing is built and the three widget pointers stay null, which Refresh
// checks for one by one.
void MenuAccount::Start() {
    auto* element = GetComponent<engine::UiElement>();
    if (element) {
        engine::World& w = world();
        auto& root = element->Build<engine::Widget>("account-panel");
        root.transform = RectTransform::Stretch();
        UiKit::Backdrop(root);
        auto& card = UiKit::Card(root, "account-card", {900, 1420});
        this->card = &card;
        auto& title = UiKit::Text(card, "account-title", "", UiKit::TITLE_SIZE);
        title.transform = RectTransform::At({0.5f, 0}, {0, 50}, {700, 110});
        title.transform.pivot = {0.5f, 0};
        UiKit::Localize(w, gameObject(), title, TextKey("account/title"));
        // The handlers keep a weak reference instead of this, so that a press or a sign-in answer
        // arriving after the panel is destroyed does nothing.
        auto self = Weak(this);
        UiKit::CloseCross(card).onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->Close();
        };

        // Both views hang from the same card and share its upper area, so they must not be active
        // together; Refresh sees to that.
        auto& signedIn = card.Add<engine::VerticalLayout>("account-buttons");
        signedIn.transform = RectTransform::At({0.5f, 0}, {0, 200}, {760, 1150});
        signedIn.transform.pivot = {0.5f, 0};
        signedIn.spacing = 30;
        // One row per button: widget name, text key, the method a press calls and the two button
        // colours. A new button needs only a new row, because the loop below also counts it into
        // the card's height.
        struct Entry {
            const char* name;
            std::string_view key;
            void (MenuAccount::*press)();
            uint32_t top, bottom;
        };
        const Entry entries[] = {
            {"account-achievements", TextKey("account/achievements"), &MenuAccount::ShowAchievements, UiKit::ORANGE,
             UiKit::ORANGE_DARK},
            {"account-leaderboards", TextKey("account/leaderboards"), &MenuAccount::ShowLeaderboards, UiKit::BLUE,
             UiKit::BLUE_DARK},
            {"account-saved-games", TextKey("account/savedGames"), &MenuAccount::ShowSavedGames, UiKit::BLUE,
             UiKit::BLUE_DARK},
            {"account-save", TextKey("account/save"), &MenuAccount::OnSaveGameButton, UiKit::GREEN, UiKit::GREEN_DARK},
            {"account-load", TextKey("account/load"), &MenuAccount::OnLoadGameButton, UiKit::GREEN, UiKit::GREEN_DARK},
            {"account-restore", TextKey("account/restore"), &MenuAccount::RestoreOldDragon, UiKit::PURPLE,
             UiKit::PURPLE_DARK},
            {"account-sign-out", TextKey("account/signOut"), &MenuAccount::LogOut, UiKit::GREY, UiKit::GREY_DARK},
        };
        int shown = 0;
        // The choice of buttons is made once, here. Refresh later shows or hides the column as a
        // whole and does not add or drop single buttons.
        for (const Entry& e : entries) {
            // The restore button is gone for good once a dragon has been brought over.
            if (e.press == &MenuAccount::RestoreOldDragon && !AccountRestoreButton::IsShown()) continue;
            ++shown;
            auto& b = UiKit::TextButton(signedIn, e.name, "", e.top, e.bottom, {760, 124});
            b.GetLabel().style.minSize = 30;
            UiKit::Localize(w, gameObject(), b.GetLabel(), e.key);
            // The method pointer is copied into the handler, because the entries table is local to
            // Start and gone by the time of a press.
            b.onClick = [self, press = e.press] {
                if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
            };
        }
        accountButtons = &signedIn;
        // The height is the column's top at 200, 124 for each button, the spacing between
        // neighbours and 90 below the last. All seven buttons give 200 + 868 + 180 + 90 = 1338;
        // without the restore button it is 200 + 744 + 150 + 90 = 1184. Changing the button size
        // or the column's top means changing these numbers too.
        signedInHeight_ = 200.0f + float(shown) * 124.0f + float(shown - 1) * signedIn.spacing + 90.0f;

        auto& signIn = card.Add<engine::Widget>("sign-in-panel");
        signIn.transform = RectTransform::At({0.5f, 0}, {0, 240}, {760, 600});
        signIn.transform.pivot = {0.5f, 0};
        auto& text = UiKit::Text(signIn, "sign-in-text", "", UiKit::MESSAGE_SIZE);
        text.transform = RectTransform::At({0.5f, 0}, {0, 0}, {760, 260});
        text.transform.pivot = {0.5f, 0};
        UiKit::Localize(w, gameObject(), text, TextKey("account/signInText"));
        auto& login = UiKit::TextButton(signIn, "account-sign-in", "", UiKit::GREEN, UiKit::GREEN_DARK, {560, 150});
        login.transform = RectTransform::At({0.5f, 0}, {0, 320}, {560, 150});
        login.transform.pivot = {0.5f, 0};
        UiKit::Localize(w, gameObject(), login.GetLabel(), TextKey("account/signIn"));
        login.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->LogIn();
        };
        signInPanel = &signIn;
    }
    Refresh();
}

// One reading of the sign-in state drives both views and the card's height, so they cannot
// disagree. It runs on each update and therefore only assigns values, building nothing. The
// signed-out height of 820 leaves 110 below the sign-in button, which ends at 710.
void MenuAccount::Refresh() {
    const bool in = PlayGamesScript::IsUserAuthenticated();
    if (accountButtons) accountButtons->active = in;
    if (signInPanel) signInPanel->active = !in;
    // Signed out, the offer ends with its button (at 240 + 320 + 150).
    if (card) card->transform.sizeDelta.y = in ? signedInHeight_ : 820.0f;
}

// The callback carries no result. Refresh asks for the state again instead, so a sign-in that did
// not succeed simply leaves the offer in place.
void MenuAccount::LogIn() {
    FeedbackSound::Button(world());
    auto self = Weak(this);
    PlayGamesScript::SignIn([self] {
        if (self) self->Refresh();
    });
}

// Refresh is called directly so that the view changes with the press and does not wait for the
// next Update.
void MenuAccount::LogOut() {
    FeedbackSound::Button(world());
    PlayGamesScript::LogOut();
    Refresh();
}

// Synchronising comes before the screen is opened, so the request has already been made when the
// player sees the list.
void MenuAccount::ShowAchievements() {
    FeedbackSound::Button(world());
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    PlayGamesScript::ShowAchievementsUI();
}

void MenuAccount::ShowLeaderboards() {
    FeedbackSound::Button(world());
    LeaderboardScores::SubmitAll(GameClock::GetTime());
    PlayGamesScript::ShowLeaderboardsUI();
}

void MenuAccount::OnSaveGameButton() {
    FeedbackSound::Button(world());
    MessagePanel::ShowComingSoon(world());
}

void MenuAccount::OnLoadGameButton() {
    FeedbackSound::Button(world());
    MessagePanel::ShowComingSoon(world());
}

// With no client, or when signed out, the press makes its sound and nothing else happens.
void MenuAccount::ShowSavedGames() {
    FeedbackSound::Button(world());
    GameServices* client = PlayGamesScript::Client();
    if (!client || !PlayGamesScript::IsUserAuthenticated()) return;
    // The list is only shown: the player's choice there is not used.
    client->ShowSelectSavedGameUI("Tolvane", 10, true, false, [](SavedGameStatus, const SavedGameMetadata&) {});
}

// Two requests in a chain: the slot is opened, and only a successful opening leads to the read.
// The inner step uses the client captured as a plain pointer, so the client has to stay alive
// until the opening is answered.
void MenuAccount::LoadData() {
    GameServices* client = PlayGamesScript::Client();
    if (!client || !PlayGamesScript::IsUserAuthenticated()) return;
    client->OpenSavedGame(SAVE_NAME_TL2_DATA, SavedGameConflict::KeepBase,
                          [client](SavedGameStatus status, const SavedGameMetadata& slot) {
                              if (status != SavedGameStatus::Success) return;
                              // The slot is read, but nothing of it is applied to the game yet.
                              client->ReadSavedGame(slot, [](SavedGameStatus, const GameServices::Bytes&) {});
                          });
}

void MenuAccount::RestoreOldDragon() {
    FeedbackSound::Button(world());
    AccountRestoreButton::RestoreDragon(world());
}

void MenuAccount::LoadOldTolvane() {
    FeedbackSound::Button(world());
    RestoreTLPanel::Open(world());
}

// Destroys the whole object, widgets and handlers included, so nothing of the panel may be used
// after this call.
void MenuAccount::Close() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
