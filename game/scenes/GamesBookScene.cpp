#include "game/scenes/GamesBookScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizedText.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/ButtonAction.h"
#include "game/core/ButtonBackToMainMenu.h"
#include "game/core/GamesBook.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/SceneChanger.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"

#include <string>

namespace tolvane {

namespace {

// A button object with its label's text key and its action.
engine::GameObject& MakeButton(engine::World& world, engine::Transform* parent, std::string name, std::string key,
                               AdditionalAction action) {
    engine::GameObject& button = world.CreateObject(std::move(name), parent);
    button.AddComponent<engine::LocalizedText>(std::move(key));
    button.AddComponent<ButtonAction>(std::move(action));
    return button;
}

void Build(engine::World& world) {
    SceneChanger::AddTo(world);
    world.CreateObject("MusicAndSounds").AddComponent<MusicAndSounds>();
    world.CreateObject("Music").AddComponent<BackgroundMusic>("music-home");
    engine::GameObject& root = world.CreateObject("GamesBook");
    GamesBook& book = root.AddComponent<GamesBook>();
    world.CreateObject(GamesBookScene::TITLE_OBJECT, &root.transform())
        .AddComponent<engine::LocalizedText>("gamesBook/title");

    engine::GameObject& list = world.CreateObject("GamesList", &root.transform());
    book.list = list.Weak();
    auto self = book.Weak(&book);
    auto call = [self](void (GamesBook::*press)()) {
        return [self, press] {
            if (self) (self.get()->*press)();
        };
    };
    // The fire-shooter game does not exist, so the book offers no button for it.
    MakeButton(world, &list.transform(), "ButtonHome", std::string(TextKey("gamesBook/home")), call(&GamesBook::ToMainGame));
    MakeButton(world, &list.transform(), "ButtonRunner", std::string(TextKey("gamesBook/runner")), call(&GamesBook::ToDragonRunner));
    MakeButton(world, &list.transform(), "ButtonArena", std::string(TextKey("gamesBook/arena")), call(&GamesBook::ToArenaMenu));
    MakeButton(world, &list.transform(), "ButtonExplorer", std::string(TextKey("gamesBook/explorer")), call(&GamesBook::ToExplorer));

    engine::GameObject& back = MakeButton(world, &root.transform(), "ButtonBack", std::string(TextKey("back")), {});
    ButtonBackToMainMenu& toMenu = back.AddComponent<ButtonBackToMainMenu>();
    auto menu = toMenu.Weak(&toMenu);
    back.GetComponent<ButtonAction>()->onClick = [menu] {
        if (menu) menu->ToMainMenu();
    };
}

} // namespace

void GamesBookScene::Register() { engine::Scenes::Register(std::string(TlSceneManager::GAMES_BOOK), Build); }

} // namespace tolvane
