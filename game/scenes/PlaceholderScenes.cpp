#include "game/scenes/PlaceholderScenes.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/SceneChanger.h"

#include <string>

namespace tolvane {

namespace {
// The engine's scene names, in the order of the scene enumeration.
const char* const kSceneNames[] = {
    "Arena",        "ArenaMenu",    "ArenaMenu_EnemiesGrid", "GamesBook", "Dresser",  "DragonRunnerMenu",
    "DragonRunnerGame", "GameRegular", "GameEgg",           "FireShooter", "Explorer", "MainMenu",
    "TreasureCave",
};
} // namespace

void PlaceholderScenes::Register() {
    for (const char* name : kSceneNames) {
        // The fire-shooter game is not part of this game: its name loads nothing.
        if (engine::Scenes::Has(name) || std::string_view(name) == "FireShooter") continue;
        std::string scene = name;
        engine::Scenes::Register(scene, [scene](engine::World& world) {
            world.CreateObject(scene);
            // Every scene fades in and out through its scene changer.
            SceneChanger::AddTo(world);
            BackgroundMusic::AddTo(world, scene);
        });
    }
}

} // namespace tolvane
