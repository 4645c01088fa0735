#include "game/scenes/PlaceholderScenes.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"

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
        if (engine::Scenes::Has(name)) continue;
        std::string scene = name;
        engine::Scenes::Register(scene, [scene](engine::World& world) { world.CreateObject(scene); });
    }
}

} // namespace tolvane
