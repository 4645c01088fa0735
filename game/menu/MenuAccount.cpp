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
#include "game/economy/ResourcesMemory.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/MessagePanel.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/StatsMemory.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane {

using engine::RectTransform;

MenuAccount* MenuAccount::Open(engine::World& world) {
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<MenuAccount>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<MenuAccount>();
}

void MenuAccount::Start() {
    auto* element = GetComponent<engine::UiElement>();
    if (element) {
        engine::World& w = world();
        auto& root = element->Build<engine::Widget>("account-panel");
        root.transform = RectTransform::Stretch();
        UiKit::Backdrop(root);
        auto& card = UiKit::Card(root, "account-card", {900, 1000});
        auto& title = UiKit::Text(card, "account-title", "", 72);
        title.transform = RectTransform::At({0.5f, 0}, {0, 50}, {700, 110});
        title.transform.pivot = {0.5f, 0};
        UiKit::Localize(w, gameObject(), title, TextKey("account/title"));
        auto self = Weak(this);
        UiKit::CloseCross(card).onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->Close();
        };

        auto& signedIn = card.Add<engine::VerticalLayout>("account-buttons");
        signedIn.transform = RectTransform::At({0.5f, 0}, {0, 220}, {640, 700});
        signedIn.transform.pivot = {0.5f, 0};
        signedIn.spacing = 36;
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
            {"account-restore", TextKey("account/restore"), &MenuAccount::LoadOldTolvane, UiKit::PURPLE,
             UiKit::PURPLE_DARK},
            {"account-sign-out", TextKey("account/signOut"), &MenuAccount::LogOut, UiKit::GREY, UiKit::GREY_DARK},
        };
        for (const Entry& e : entries) {
            auto& b = UiKit::TextButton(signedIn, e.name, "", e.top, e.bottom, {640, 140});
            UiKit::Localize(w, gameObject(), b.GetLabel(), e.key);
            b.onClick = [self, press = e.press] {
                if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
            };
        }
        accountButtons = &signedIn;

        auto& signIn = card.Add<engine::Widget>("sign-in-panel");
        signIn.transform = RectTransform::At({0.5f, 0}, {0, 240}, {760, 600});
        signIn.transform.pivot = {0.5f, 0};
        auto& text = UiKit::Text(signIn, "sign-in-text", "", 44);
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

void MenuAccount::Refresh() {
    const bool in = PlayGamesScript::IsUserAuthenticated();
    if (accountButtons) accountButtons->active = in;
    if (signInPanel) signInPanel->active = !in;
}

void MenuAccount::LogIn() {
    FeedbackSound::Button(world());
    auto self = Weak(this);
    PlayGamesScript::SignIn([self] {
        if (self) self->Refresh();
    });
}

void MenuAccount::LogOut() {
    FeedbackSound::Button(world());
    PlayGamesScript::LogOut();
    Refresh();
}

void MenuAccount::ShowAchievements() {
    FeedbackSound::Button(world());
    AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    PlayGamesScript::ShowAchievementsUI();
}

void MenuAccount::ShowLeaderboards() {
    FeedbackSound::Button(world());
    const int64_t now = GameClock::GetTime();
    if (DragonMemory::HasDragon())
        PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::DRAGON_AGE), now - DragonMemory::getBirthDate());
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::TRAINER_LEVEL), PetTrainer::GetTrainerLevel());
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::RUNNER_DISTANCE),
                                           StatsMemory::GetStat(Stat::RUNNER_DISTANCE));
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::RUNNER_RUNS),
                                           StatsMemory::GetStat(Stat::RUNNER_OVERALL_RUNS));
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::DROPPINGS_CLEANED),
                                           StatsMemory::GetStat(Stat::POOPS_CLEANER));
    PlayGamesScript::AddScoreToLeaderboard(
        std::string(LeaderboardIds::WEALTH),
        int64_t(ResourcesMemory::GetResource(Resource::COINS)) + 50 * int64_t(ResourcesMemory::GetResource(Resource::DIAMONDS)));
    PlayGamesScript::AddScoreToLeaderboard(std::string(LeaderboardIds::EXPLORATION_TIME),
                                           int64_t(StatsMemory::GetStat(Stat::EXPLORATOR_DURATION)) * 60000);
    PlayGamesScript::ShowLeaderboardsUI();
}

void MenuAccount::LoadOldTolvane() {
    FeedbackSound::Button(world());
    MessagePanel::ShowComingSoon(world());
}

void MenuAccount::Close() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
