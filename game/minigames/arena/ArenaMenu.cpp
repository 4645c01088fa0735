/*
 * Builds the arena's menu in code and leads from it to a battle, the stats, the achievements or
 * home. Start lays out the page, wires the buttons and the back key; Update swaps the dragon's two
 * pictures by a running clock. ToGrid builds the monster choice as a separate world object, which
 * the back key, CloseGrid and the next ToGrid find by the name GRID. Picking a monster goes
 * through OpenArena, which checks the progress marker, writes the battle to ArenaMemory and only
 * then changes the scene.
 */
#include "game/minigames/arena/ArenaMenu.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/care/BattleDragon.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/ArenaPictures.h"
#include "game/minigames/arena/MonsterModels.h"
#include "game/minigames/arena/ArenaReturn.h"
#include "game/minigames/arena/ArenaSound.h"
#include "game/minigames/arena/BattleDragonStatsPanelHandler.h"
#include "game/minigames/arena/Stages.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/AchievementsPanel.h"

#include <cmath>

namespace tolvane {

using engine::Color;
using engine::RectTransform;

void ArenaMenu::Start() {
    // The time scale is a global setting, so the menu sets normal speed itself instead of relying
    // on what ran before.
    engine::Time::setTimeScale(1.0f);
    ArenaSound::Register();
    engine::GameObject& owner = gameObject();
    auto& page = owner.AddComponent<engine::UiElement>().Build<engine::Panel>("arena-menu");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(0x3A2458);
    page.bottomColor = Color::FromRgb(0x1A1030);
    page.gradient = true;
    page.raycastTarget = false;
    auto& title = UiKit::KeyText(owner, page, "arena-title", TextKey("gamesBook/arena"),
                                 RectTransform::At({0.5f, 0}, {0, 90}, {960, 140}), 96, 0xFFE58A);
    title.shadowed = true;
    // The dragon as itself, with its battle level.
    const DragonStadium stage = DragonMemory::getDragonStadium();
    dragon_ = &UiKit::Icon(page, "arena-menu-dragon", DragonPortrait::BattleNameOf(stage, "battle_idle"), 560);
    dragon_->transform = RectTransform::At({0.5f, 0}, {0, 250}, {560, 560});
    // Kept from the icon just built, so Update can go back to it after a blow.
    ready_ = dragon_->texture;
    if (auto sprite = engine::Assets::LoadSprite(DragonPortrait::BattleNameOf(stage, "battle_attack")))
        strike_ = sprite->texture;
    auto& level = UiKit::Text(page, "arena-menu-level",
                              Utils::Translate(TextKey("level")) + " " + Utils::FormatNumber(BattleDragon::getLevel()),
                              60, 0xFFFFFF);
    level.transform = RectTransform::At({0.5f, 0}, {0, 830}, {700, 90});
    level.shadowed = true;

    auto self = Weak(this);
    struct Entry {
        const char* name;
        std::string_view key;
        void (ArenaMenu::*press)();
        uint32_t top, bottom;
        const char* icon;
    };
    const Entry entries[] = {
        {"ButtonFight", TextKey("arena/fight"), &ArenaMenu::ToGrid, UiKit::RED, UiKit::RED_DARK, "ui-sword"},
        {"ButtonStats", TextKey("arena/stats"), &ArenaMenu::ToStats, UiKit::PURPLE, UiKit::PURPLE_DARK, "ui-shield"},
        {"ButtonAchievements", TextKey("arena/achievements"), &ArenaMenu::ToAchievements, UiKit::ORANGE,
         UiKit::ORANGE_DARK, "ui-trophy"},
        {"ButtonBack", TextKey("back"), &ArenaMenu::BackButton, UiKit::BLUE, UiKit::BLUE_DARK, "ui-home"},
    };
    float y = 960;
    for (const Entry& e : entries) {
        auto& b = UiKit::KeyButton(owner, page, e.name, e.key, RectTransform::At({0.5f, 0}, {0, y}, {760, 150}), e.top,
                                   e.bottom);
        // Leaves 150 free at the left for the icon, which spans 40 to 140.
        b.GetLabel().transform = RectTransform::Stretch(150, 8, 30, 8);
        UiKit::Icon(b, "icon", e.icon, 100).transform = RectTransform::At({0, 0.5f}, {40, 0}, {100, 100});
        b.onClick = [self, press = e.press] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
        };
        y += 185;
    }
    // Each press takes off one layer: a top panel, else the grid, else the stats; only with none
    // of them open does it lead home.
    BackKeyReturn::AddTo(world(), [self] {
        if (!self) return;
        // The back key closes what is open over the menu first (the achievements, a message).
        if (TopPanelCloser::CloseTopmost(self->world())) return;
        if (engine::GameObject* grid = self->world().Find(GRID)) {
            self->world().Destroy(*grid);
            return;
        }
        if (engine::GameObject* stats = self->world().Find(BattleDragonStatsPanelHandler::NAME)) {
            self->world().Destroy(*stats);
            return;
        }
        self->BackButton();
    });
    // The flag works once: it is cleared as it is used, or a later visit to the menu would open on
    // the grid too.
    if (ArenaReturn::isGettingBackFromArena) {
        ArenaReturn::isGettingBackFromArena = false;
        ToGrid();
    }
}

void ArenaMenu::Update() {
    clock_ += engine::Time::deltaTime();
    if (!dragon_) return;
    // phase runs from 0 up to 5 again and again, and the blow shows for its first 0.8 seconds. The
    // test on clock_ leaves out the first round: at 0.3 the dragon stands ready, at 5.3 it
    // strikes, at 5.9 it is ready again.
    const float phase = std::fmod(clock_, RANDOM_IDLE_DELAY);
    dragon_->texture = clock_ >= RANDOM_IDLE_DELAY && phase < 0.8f ? strike_ : ready_;
}

void ArenaMenu::ToGrid() {
    FeedbackSound::Button(world());
    // A grid that is already open is replaced, so the new one shows the locks as the marker stands
    // now.
    if (engine::GameObject* old = world().Find(GRID)) world().Destroy(*old);
    engine::GameObject& owner = world().CreateObject(std::string(GRID));
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("enemies-grid");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "grid-card", RectTransform::Stretch(30, 100, 30, 100));
    UiKit::KeyText(owner, card, "grid-title", TextKey("arena/chooseMonster"),
                   RectTransform::At({0.5f, 0}, {0, 30}, {900, 110}), 64);
    auto& scroll = card.Add<engine::ScrollView>("grid-scroll");
    // Starts at 160, below the title that ends at 140, and stops 200 above the card's end, clear
    // of the back button that reaches up to 170.
    scroll.transform = RectTransform::Stretch(20, 160, 20, 200);
    scroll.clipChildren = true;
    auto& grid = scroll.MakeContent<engine::GridLayout>("grid-content");
    grid.cellSize = {230, 260};
    grid.spacing = {14, 14};
    grid.columns = 4;
    grid.fitContent = true;
    // Four cells and the three gaps between them: 920 + 42 = 962 wide. The height is left to
    // fitContent.
    grid.transform.sizeDelta = {4 * 230 + 3 * 14, 0};

    const ArenaStage stage = Stages::GetArenaStage(ArenaMemory::GetStage());
    const int32_t progress = ArenaMemory::GetLastDefeatedEnemyNr();
    auto self = Weak(this);
    for (const Enemy& e : stage.enemies) {
        // Monsters count from 0 inside and from 1 on screen: a marker of 3 opens numbers 0 to 3,
        // shown as 1 to 4.
        const bool open = progress >= e.enemyNr;
        auto& item = grid.Add<engine::Button>("enemy-" + std::to_string(e.enemyNr + 1));
        item.color = open ? Color::FromRgb(0xFFFFFF) : Color::FromRgb(0x8D8D9C);
        item.bottomColor = open ? Color::FromRgb(0xF0E2C8) : Color::FromRgb(0x6A6A78);
        item.gradient = true;
        item.cornerRadius = 34;
        if (open) {
            UiKit::Icon(item, "picture", MonsterModels::PictureName(e.enemyType), 150).transform =
                RectTransform::At({0.5f, 0}, {0, 20}, {150, 150});
            auto& number = UiKit::Text(item, "number", Utils::FormatNumber(e.enemyNr + 1), 54);
            number.transform = RectTransform::At({0.5f, 1}, {0, -10}, {200, 70});
        } else {
            UiKit::Icon(item, "lock", "icon-lock", 120).transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {120, 120});
        }
        // Locked cells get the handler too, since OpenArena answers them with a sound. The number
        // is copied because stage ends with this call.
        item.onClick = [self, nr = e.enemyNr] {
            if (self && DelayedTouch::TryTouch()) self->OpenArena(nr);
        };
    }
    auto& back = UiKit::KeyButton(owner, card, "ButtonGridBack", TextKey("back"),
                                  RectTransform::At({0.5f, 1}, {0, -40}, {500, 130}), UiKit::BLUE, UiKit::BLUE_DARK);
    back.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->CloseGrid();
    };
}

void ArenaMenu::CloseGrid() {
    FeedbackSound::Button(world());
    if (engine::GameObject* grid = world().Find(GRID)) world().Destroy(*grid);
}

// Reads the marker afresh instead of going by how the cell was drawn, so a call from elsewhere is
// held to the same rule.
void ArenaMenu::OpenArena(int32_t enemyNr) {
    if (ArenaMemory::GetLastDefeatedEnemyNr() < enemyNr) {
        ArenaSound::Play(ArenaSound::LOCKED);
        return;
    }
    FeedbackSound::Button(world());
    // The mode is written as well, because an EXPLORATOR left in the store would make this an
    // exploration battle. Both writes come before the scene change, so they are in place when the
    // arena starts.
    ArenaMemory::SetCurrentMode(ArenaMode::ARENA);
    ArenaMemory::SetCurrentEnemy(enemyNr);
    // When PlayFadeOut returns false the scene is loaded directly, so the press leads on either
    // way.
    if (!TlSceneManager::PlayFadeOut(TlScenes::ARENA)) TlSceneManager::Load(TlScenes::ARENA);
}

void ArenaMenu::ToStats() {
    FeedbackSound::Button(world());
    BattleDragonStatsPanelHandler::Open(world());
}

void ArenaMenu::ToAchievements() {
    FeedbackSound::Button(world());
    AchievementsPanel::Open(world());
}

void ArenaMenu::BackButton() {
    FeedbackSound::Button(world());
    if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

} // namespace tolvane
