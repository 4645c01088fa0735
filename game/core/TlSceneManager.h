#pragma once
#include "game/core/TlScenes.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Component;
}

namespace tolvane {

// The one way the game changes scenes: by TlScenes value or scene name, at once
// or through the scene's fade. Remembers where the back button of the main menu returns to.
class TlSceneManager {
public:
    static constexpr std::string_view ARENA = "Arena";
    static constexpr std::string_view ARENA_MENU = "ArenaMenu";
    static constexpr std::string_view ARENA_MENU_ENEMIES_GRID = "ArenaMenu_EnemiesGrid";
    static constexpr std::string_view GAMES_BOOK = "GamesBook";
    static constexpr std::string_view DRESSER = "Dresser";
    static constexpr std::string_view DRAGON_RUNNER_MENU = "DragonRunnerMenu";
    static constexpr std::string_view DRAGON_RUNNER_GAME = "DragonRunnerGame";
    static constexpr std::string_view GAME_REGULAR = "GameRegular";
    static constexpr std::string_view GAME_EGG = "GameEgg";
    static constexpr std::string_view FIRE_SHOOTER = "FireShooter";
    static constexpr std::string_view EXPLORER = "Explorer";
    static constexpr std::string_view MAIN_MENU = "MainMenu";
    static constexpr std::string_view TREASURE_CAVE = "TreasureCave";

    // Every scene name of TlScenes, in value order.
    static constexpr std::array<std::string_view, 13> SCENE_NAMES{
        ARENA,       ARENA_MENU, ARENA_MENU_ENEMIES_GRID, GAMES_BOOK, DRESSER,   DRAGON_RUNNER_MENU, DRAGON_RUNNER_GAME,
        GAME_REGULAR, GAME_EGG,  FIRE_SHOOTER,            EXPLORER,   MAIN_MENU, TREASURE_CAVE};

    // Where the main menu's back button returns; empty at each start, never stored.
    static std::string PREVIOUS_SCENE_NAME;

    // The scene's name; a value outside the table gives "MainMenu".
    static std::string_view GetSceneName(TlScenes scene);
    // This game has no fire-shooter scene: asking for it keeps the current scene.
    static bool IsAvailable(TlScenes scene) { return scene != TlScenes::FIRE_SHOOTER; }
    static bool IsAvailable(std::string_view sceneName) { return sceneName != FIRE_SHOOTER; }

    // Loads the scene at once, without a fade. False when nothing was asked of the engine.
    static bool Load(TlScenes scene);
    static bool LoadScene(TlScenes scene) { return Load(scene); }
    // By names: a non-empty sceneToReturn becomes PREVIOUS_SCENE_NAME, then sceneToLoad loads at once.
    static bool LoadScene(std::string_view sceneToLoad, std::string_view sceneToReturn);
    // Plays the sound and loads the scene once its clip has had its length in real
    // seconds; the wait belongs to `component` and ends with it. No sound: loads next frame.
    static void LoadScene(engine::Component& component, TlScenes scene, engine::AudioSource* audio);
    // Asks the scene's SceneChanger to fade to the scene; without one nothing happens.
    static bool PlayFadeOut(TlScenes scene);
    static void UpdatePreviousScene(std::string_view name) { PREVIOUS_SCENE_NAME = std::string(name); }

private:
    static bool LoadByName(std::string_view name);
};

} // namespace tolvane
