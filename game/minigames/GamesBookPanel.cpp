/*
 * Registers the templates for the book of games and its rows, and fills an opened book with a row
 * for each listed game whose scene is available. The panel's template callback builds the card and
 * sets the fields that Start later reads, so the templates must be registered before a book is
 * opened. A row has two halves: an object under `listContent` that carries the logic, and a widget
 * that its MiniGameItem builds in `listWidget`.
 */
#include "game/minigames/GamesBookPanel.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/VerticalLayout.h"
#include "game/building/BuildItemLock.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Names.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/progression/TrainerLock.h"
#include "game/minigames/MiniGameItem.h"
#include "game/core/TlSceneManager.h"
#include "game/minigames/explorer/ExplorerMemory.h"

namespace tolvane {

// Without a content object no rows are made, but the opening sound still plays.
void GamesBookPanel::Start() {
    engine::GameObject* content = listContent.get();
    if (content) {
        // Old rows go first so the list is not doubled; the copy keeps the loop valid if
        // destroying a child alters the children.
        for (engine::Transform* child : std::vector<engine::Transform*>(content->transform().children()))
            world().Destroy(child->gameObject());
        for (const MiniGame& game : miniGames) {
            // A game whose scene is unavailable is left out altogether, not shown as locked.
            if (!TlSceneManager::IsAvailable(game.scene)) continue;
            engine::GameObject* row = world().Instantiate(listItem, &content->transform());
            if (!row) continue;
            row->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            row->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            if (auto* item = row->GetComponent<MiniGameItem>()) {
                // The description is set before BuildWidget so that the item already knows its
                // game when its widget is made.
                item->description = game;
                if (listWidget) item->BuildWidget(*listWidget);
            }
        }
    }
    if (audioSource && !openSound.empty()) audioSource->PlayOneShot(openSound);
}

// Closing plays the same sound as opening, after the base class has done its part.
void GamesBookPanel::OnDisable() {
    GameplayBasePanel::OnDisable();
    if (audioSource && !openSound.empty()) audioSource->PlayOneShot(openSound);
}

void GamesBookPanel::ToDragonRunner() { TlSceneManager::LoadScene(TlScenes::DRAGON_RUNNER_MENU); }
void GamesBookPanel::ToArenaMenu() { TlSceneManager::LoadScene(TlScenes::ARENA_MENU); }
void GamesBookPanel::ToFireBallMaster() { TlSceneManager::LoadScene(TlScenes::FIRE_SHOOTER); }

void GamesBookPanel::ToExplorer() {
    // Stored before the load request, so the explorer scene finds the regular state.
    ExplorerMemory::SaveState(ExplorerState::REGULAR);
    TlSceneManager::LoadScene(TlScenes::EXPLORER);
}

} // namespace tolvane

namespace tolvane {

void GamesBookPanel::RegisterTemplates() {
    engine::Templates::Register(ROW_TEMPLATE, [](engine::GameObject& row) {
        // Rows made from this template carry the item itself and two child objects with the locks
        // for trainer level and built item.
        row.AddComponent<MiniGameItem>();
        row.world().CreateObject("trainerLock", &row.transform()).AddComponent<TrainerLock>();
        row.world().CreateObject("buildLock", &row.transform()).AddComponent<BuildItemLock>();
    });
    engine::Templates::Register(std::string(Names::BOOK_OF_GAMES_PANEL), [](engine::GameObject& root) {
        auto& screen = root.AddComponent<engine::UiElement>().Build<engine::Widget>("book-of-games");
        screen.transform = engine::RectTransform::Stretch();
        UiKit::Backdrop(screen);
        engine::Panel& card = UiKit::Card(screen, "book-card", {900, 1250});
        engine::Label& title = UiKit::Text(card, "book-title", "", UiKit::DIALOG_TITLE_SIZE);
        title.transform = engine::RectTransform::At({0.5f, 0}, {0, 50}, {800, 100});
        title.transform.pivot = {0.5f, 0};
        UiKit::Localize(root.world(), root, title, TextKey("gamesBook/title"));
        auto& list = card.Add<engine::VerticalLayout>("book-list");
        list.transform = engine::RectTransform::At({0.5f, 0}, {0, 200}, {760, 1000});
        list.transform.pivot = {0.5f, 0};
        list.spacing = 30;

        GamesBookPanel& panel = root.AddComponent<GamesBookPanel>();
        panel.listItem = ROW_TEMPLATE;
        // The rows' objects hang under the panel's root and go away with it; the reference is
        // weak, so Start checks it before use.
        panel.listContent = root.world().CreateObject("Rows", &root.transform()).Weak();
        panel.listWidget = &list;
        // The games of the book; the runner needs its entrance built in the home scene first.
        MiniGame runner;
        runner.title = TextKey("gamesBook/runner");
        runner.icon = "house-runner";
        runner.isDependentOnBuiltItem = true;
        runner.dependentItemId = "ITEM_003_DRAGON_RUNNER_ENTRANCE";
        runner.scene = TlScenes::DRAGON_RUNNER_MENU;
        MiniGame arena;
        arena.title = TextKey("gamesBook/arena");
        arena.icon = "house-arena";
        // The arena and the explorer carry a trainer level, 3 and 5, where the runner names a
        // built item.
        arena.trainerLevel = 3;
        arena.scene = TlScenes::ARENA_MENU;
        MiniGame explorer;
        explorer.title = TextKey("gamesBook/explorer");
        explorer.icon = "house-explorer";
        explorer.trainerLevel = 5;
        explorer.scene = TlScenes::EXPLORER;
        // Start walks this list in order, so its order is the order of the rows.
        panel.miniGames = {runner, arena, explorer};

        engine::Button& close = UiKit::CloseCross(card);
        // The handler keeps a weak reference to the root and destroys the whole object, taking the
        // card and the rows with it.
        auto ref = root.Weak();
        close.onClick = [ref] {
            if (ref && DelayedTouch::TryTouch()) ref->world().Destroy(ref.get());
        };
    });
}

} // namespace tolvane
