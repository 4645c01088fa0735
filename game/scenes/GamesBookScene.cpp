/*
 * Builds the games book page: a title, a column of coloured buttons that each lead to one place,
 * and a way back to the main menu. Build first creates the page's object and its GamesBook
 * component, then makes the buttons from a table whose rows carry a pointer to the GamesBook
 * method to call. Widgets form one tree, while the components that fill their labels sit on world
 * objects beside it. Click handlers hold weak references and test them, because a handler may run
 * after its component is gone.
 */
#include "game/scenes/GamesBookScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/VerticalLayout.h"
#include "game/building/BuildItemLock.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/ButtonBackToMainMenu.h"
#include "game/core/DelayedTouch.h"
#include "game/core/LockCover.h"
#include "game/minigames/GamesBook.h"
#include "game/core/SceneChanger.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

#include <string>

namespace tolvane {

using namespace engine;

namespace {

// Shows the key's text on the label in the current language, from an object of the same name.
void Localize(World& world, Transform* parent, Label& label, const std::string& name, std::string_view key) {
    // The component gets a string of its own, since key is only a view of text held elsewhere.
    world.CreateObject(name, parent).AddComponent<LocalizedText>(std::string(key)).SetLabel(&label);
}

// Leaves the text empty for Localize to fill. The width of 840 matches the column; the back button
// replaces the whole transform afterwards.
Button& BookButton(Widget& parent, const std::string& name, uint32_t top, uint32_t bottom) {
    auto& b = parent.Add<Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.cornerRadius = 40;
    b.transform.sizeDelta = {840, 150};
    b.GetLabel().style.size = UiTheme::LEAD_SIZE;
    b.GetLabel().style.color = Color::FromRgb(UiTheme::WHITE);
    b.GetLabel().shadowed = true;
    return b;
}

// The runner waits for its entrance in the home: until that slot is built a cover takes the tap
// and says so.
void RunnerLock(World& world, GameObject& root, Button& runner) {
    GameObject& holder = world.CreateObject("RunnerBuildLock", &root.transform());
    auto& lock = holder.AddComponent<BuildItemLock>();
    engine::Label* text = nullptr;
    Panel& cover = LockCover::Over(runner, "build-lock", &text);
    lock.overlay = &cover;
    lock.message = text;
    auto ref = lock.Weak(&lock);
    cover.onClick = [ref] {
        if (ref && DelayedTouch::TryTouch()) ref->HandleOnClick();
    };
    // Comes last, when the overlay and the message are already set, so the lock has both at hand
    // once it knows its item.
    lock.SetBuildableItemId(BuildableItemIds::ITEM_003_DRAGON_RUNNER_ENTRANCE);
}

void Build(World& world) {
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, TlSceneManager::GAMES_BOOK);

    GameObject& root = world.CreateObject("GamesBook");
    GamesBook& book = root.AddComponent<GamesBook>();
    auto& page = root.AddComponent<UiElement>().Build<Panel>("games-book");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(UiTheme::PAGE);
    page.bottomColor = Color::FromRgb(UiTheme::PAGE_DARK);
    page.gradient = true;
    // The background covers the whole screen but takes no touches itself.
    page.raycastTarget = false;

    auto& title = page.Add<Label>(GamesBookScene::TITLE_OBJECT, "", UiTheme::BIG_TITLE_SIZE);
    title.style.color = Color::FromRgb(UiTheme::LEATHER_INK);
    title.transform = RectTransform::At({0.5f, 0}, {0, 120}, {960, 140});
    title.transform.pivot = {0.5f, 0};
    Localize(world, &root.transform(), title, GamesBookScene::TITLE_OBJECT, TextKey("gamesBook/title"));

    auto& column = page.Add<VerticalLayout>("games-list");
    // Five buttons of 150 and four gaps of 30 take 870 of the 900 in height, so a sixth button
    // would not fit without a change here.
    column.transform = RectTransform::At({0.5f, 0}, {0, 320}, {840, 900});
    column.transform.pivot = {0.5f, 0};
    column.spacing = 30;
    // This object holds the text components of the buttons; the buttons themselves are widgets in
    // the column.
    GameObject& list = world.CreateObject("GamesList", &root.transform());
    book.list = list.Weak();

    auto self = book.Weak(&book);
    // One row for each button. The method pointer lets a single loop and a single click handler
    // serve them all.
    struct Entry {
        const char* name;
        std::string_view key;
        void (GamesBook::*press)();
        uint32_t top, bottom;
        const char* icon;
    };
    // The fire-shooter game does not exist, so the book offers no button for it.
    const Entry entries[] = {
        {"ButtonHome", TextKey("gamesBook/home"), &GamesBook::ToMainGame, UiTheme::GREEN, UiTheme::GREEN_DARK,
         "ui-home"},
        {"ButtonRunner", TextKey("gamesBook/runner"), &GamesBook::ToDragonRunner, UiTheme::ORANGE, UiTheme::ORANGE_DARK,
         "house-runner"},
        {"ButtonArena", TextKey("gamesBook/arena"), &GamesBook::ToArenaMenu, UiTheme::RED, UiTheme::RED_DARK,
         "house-arena"},
        {"ButtonExplorer", TextKey("gamesBook/explorer"), &GamesBook::ToExplorer, UiTheme::BLUE, UiTheme::BLUE_DARK,
         "house-explorer"},
        {"ButtonCave", TextKey("gamesBook/cave"), &GamesBook::ToTreasureCave, UiTheme::TEAL, UiTheme::TEAL_DARK,
         "house-cave"},
    };
    for (const Entry& e : entries) {
        Button& button = BookButton(column, e.name, e.top, e.bottom);
        UiKit::Icon(button, "icon", e.icon, 110).transform = RectTransform::At({0, 0.5f}, {40, 0}, {110, 110});
        // The title keeps clear of the icon at the left, in every language.
        button.GetLabel().transform = RectTransform::Stretch(170, 8, 40, 8);
        button.GetLabel().style.minSize = 40;
        Localize(world, &list.transform(), button.GetLabel(), e.name, e.key);
        // The method pointer is copied into the handler because e refers to the local table, which
        // is gone once Build returns.
        button.onClick = [self, press = e.press] {
            if (!DelayedTouch::TryTouch() || !self) return;
            (self.get()->*press)();
        };
        // Comparing the method pointer finds the runner whatever its name or place in the table.
        if (e.press == &GamesBook::ToDragonRunner) RunnerLock(world, root, button);
    }

    // A child of the page and not of the column, so it can be anchored to the lower edge, 120
    // above it.
    Button& back = BookButton(page, "ButtonBack", UiTheme::PURPLE, UiTheme::PURPLE_DARK);
    back.transform = RectTransform::At({0.5f, 1}, {0, -120}, {480, 130});
    back.transform.pivot = {0.5f, 1};
    Localize(world, &root.transform(), back.GetLabel(), "ButtonBack", TextKey("back"));
    ButtonBackToMainMenu& toMenu = root.AddComponent<ButtonBackToMainMenu>();
    auto menu = toMenu.Weak(&toMenu);
    back.onClick = [menu] {
        if (DelayedTouch::TryTouch() && menu) menu->ToMainMenu();
    };
    // The back key leaves as the back button does.
    BackKeyReturn::AddTo(world, [menu] {
        // The key does not go through DelayedTouch, which the button asks before it leaves.
        if (menu) menu->ToMainMenu();
    });
}

} // namespace

void GamesBookScene::Register() { TlSceneManager::RegisterScene(TlScenes::GAMES_BOOK, Build); }

} // namespace tolvane
