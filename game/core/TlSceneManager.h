#pragma once
#include "game/core/TlScenes.h"

#include "engine/core/Scenes.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Component;
class World;
}

namespace tolvane {

// The one way the game changes scenes: by TlScenes value or scene name, at once
// or through the scene's fade. Remembers where the back button of the main menu returns to,
// the way the player came (for the back key), and which scenes are really built: a button
// that asks for a scene not built yet shows the "coming soon" message and the scene stays.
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
    static constexpr std::array<std::string_view, 13> SCENE_NAMES{ARENA,
                                                                  ARENA_MENU,
                                                                  ARENA_MENU_ENEMIES_GRID,
                                                                  GAMES_BOOK,
                                                                  DRESSER,
                                                                  DRAGON_RUNNER_MENU,
                                                                  DRAGON_RUNNER_GAME,
                                                                  GAME_REGULAR,
                                                                  GAME_EGG,
                                                                  FIRE_SHOOTER,
                                                                  EXPLORER,
                                                                  MAIN_MENU,
                                                                  TREASURE_CAVE};

    // Where the main menu's back button returns; empty at each start, never stored.
    static std::string PREVIOUS_SCENE_NAME;

    // The scene's name; a value outside the table gives "MainMenu".
    static std::string_view GetSceneName(TlScenes scene);
    // This game has no fire-shooter scene: asking for it keeps the current scene.
    static bool IsAvailable(TlScenes scene) { return scene != TlScenes::FIRE_SHOOTER; }
    static bool IsAvailable(std::string_view sceneName) { return sceneName != FIRE_SHOOTER; }

    // A scene counts as built once its real builder is registered (here, or with the engine's
    // Scenes); registering it replaces the scene's stand-in, whenever that happens.
    static void RegisterScene(TlScenes scene, engine::Scenes::Builder builder);
    // A stand-in for a scene still to be built: it loads when asked by name (tests, --scene),
    // but the game's buttons treat it as not built. A scene that has a builder stays as it is.
    static void RegisterPlaceholder(std::string_view sceneName, engine::Scenes::Builder builder);
    static bool IsBuilt(TlScenes scene) { return IsBuilt(GetSceneName(scene)); }
    static bool IsBuilt(std::string_view sceneName);
    // What a button asking for a scene not built yet shows (the game sets the message panel).
    static void SetComingSoonNotice(std::function<void(engine::World&)> notice);
    // True when the scene may be entered; otherwise shows the "coming soon" notice (for a
    // scene of the game not built yet) and the caller stays where it is.
    static bool CanEnter(TlScenes scene);
    static std::optional<TlScenes> SceneOf(std::string_view sceneName);

    // Where the back key goes in a scene without a rule of its own: the scene the player came
    // from (the main menu when the way back is unknown), through the scene's fade when it has one.
    static std::string_view CameFrom();
    static bool GoBack();
    // Forgets the way back (a fresh run; tests).
    static void ResetHistory();

    // Loads the scene at once, without a fade. False when nothing was asked of the engine.
    static bool Load(TlScenes scene);
    static bool LoadScene(TlScenes scene) { return Load(scene); }
    // By names: a non-empty sceneToReturn becomes PREVIOUS_SCENE_NAME, then sceneToLoad loads at once.
    static bool LoadScene(std::string_view sceneToLoad, std::string_view sceneToReturn);
    // Plays the sound and loads the scene once its clip has had its length in real
    // seconds; the wait belongs to `component` and ends with it. No sound: loads next frame.
    static void LoadScene(engine::Component& component, TlScenes scene, engine::AudioSource* audio);
    // Asks the scene's SceneChanger to fade to the scene; without one nothing happens (false).
    // A scene not built yet shows the notice instead, and that counts as answered (true).
    static bool PlayFadeOut(TlScenes scene);
    static void UpdatePreviousScene(std::string_view name) { PREVIOUS_SCENE_NAME = std::string(name); }

private:
    static bool LoadByName(std::string_view name);
    // The way back: loading a scene already on it returns there, the main menu starts it anew.
    static void Remember(const std::string& from, std::string_view to);
};

} // namespace tolvane
