#include "game/scenes/GamesBookScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/ButtonBackToMainMenu.h"
#include "game/core/DelayedTouch.h"
#include "game/core/GamesBook.h"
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
    world.CreateObject(name, parent).AddComponent<LocalizedText>(std::string(key)).SetLabel(&label);
}

Button& BookButton(Widget& parent, const std::string& name, uint32_t top, uint32_t bottom) {
    auto& b = parent.Add<Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.cornerRadius = 40;
    b.transform.sizeDelta = {720, 150};
    b.GetLabel().style.size = 52;
    b.GetLabel().style.color = Color(1, 1, 1, 1);
    b.GetLabel().shadowed = true;
    return b;
}

void Build(World& world) {
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, TlSceneManager::GAMES_BOOK);

    GameObject& root = world.CreateObject("GamesBook");
    GamesBook& book = root.AddComponent<GamesBook>();
    auto& page = root.AddComponent<UiElement>().Build<Panel>("games-book");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(0xF6E7C8);
    page.bottomColor = Color::FromRgb(0xE2C592);
    page.gradient = true;
    page.raycastTarget = false;

    auto& title = page.Add<Label>(GamesBookScene::TITLE_OBJECT, "", 84);
    title.style.color = Color::FromRgb(0x6B3F1D);
    title.transform = RectTransform::At({0.5f, 0}, {0, 120}, {960, 140});
    title.transform.pivot = {0.5f, 0};
    Localize(world, &root.transform(), title, GamesBookScene::TITLE_OBJECT, TextKey("gamesBook/title"));

    auto& column = page.Add<VerticalLayout>("games-list");
    column.transform = RectTransform::At({0.5f, 0}, {0, 340}, {760, 760});
    column.transform.pivot = {0.5f, 0};
    column.spacing = 36;
    GameObject& list = world.CreateObject("GamesList", &root.transform());
    book.list = list.Weak();

    auto self = book.Weak(&book);
    struct Entry {
        const char* name;
        std::string_view key;
        void (GamesBook::*press)();
        uint32_t top, bottom;
        const char* icon;
    };
    // The fire-shooter game does not exist, so the book offers no button for it.
    const Entry entries[] = {
        {"ButtonHome", TextKey("gamesBook/home"), &GamesBook::ToMainGame, 0x6EDB6E, 0x34B24A, "ui-home"},
        {"ButtonRunner", TextKey("gamesBook/runner"), &GamesBook::ToDragonRunner, 0xFFB347, 0xF0802C, "house-runner"},
        {"ButtonArena", TextKey("gamesBook/arena"), &GamesBook::ToArenaMenu, 0xFF7A7A, 0xE04848, "house-arena"},
        {"ButtonExplorer", TextKey("gamesBook/explorer"), &GamesBook::ToExplorer, 0x5DA9FF, 0x3F7FE8, "house-explorer"},
    };
    for (const Entry& e : entries) {
        Button& button = BookButton(column, e.name, e.top, e.bottom);
        UiKit::Icon(button, "icon", e.icon, 110).transform = RectTransform::At({0, 0.5f}, {40, 0}, {110, 110});
        Localize(world, &list.transform(), button.GetLabel(), e.name, e.key);
        button.onClick = [self, press = e.press] {
            if (!DelayedTouch::TryTouch() || !self) return;
            (self.get()->*press)();
        };
    }

    Button& back = BookButton(page, "ButtonBack", 0xB48CFF, 0x7E5BEF);
    back.transform = RectTransform::At({0.5f, 1}, {0, -120}, {480, 130});
    back.transform.pivot = {0.5f, 1};
    Localize(world, &root.transform(), back.GetLabel(), "ButtonBack", TextKey("back"));
    ButtonBackToMainMenu& toMenu = root.AddComponent<ButtonBackToMainMenu>();
    auto menu = toMenu.Weak(&toMenu);
    back.onClick = [menu] {
        if (DelayedTouch::TryTouch() && menu) menu->ToMainMenu();
    };
}

} // namespace

void GamesBookScene::Register() { engine::Scenes::Register(std::string(TlSceneManager::GAMES_BOOK), Build); }

} // namespace tolvane
