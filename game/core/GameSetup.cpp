/*
 * Registers the game's services, scenes and commands with the engine, then names the scene to
 * start in. The order of the calls matters, since the placeholders take only the scene names left
 * over and the HUD attaches to a home scene that is already registered.
 */
#include "game/core/GameSetup.h"

#include "engine/core/Scenes.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/UiScenarioCommands.h"
#include "game/core/FoundationSetup.h"
#include "game/core/GameAssets.h"
#include "game/core/WidgetScenarioCommands.h"
#include "game/scenes/GalleryScene.h"
#include "game/care/CareTemplates.h"
#include "game/scenes/EggScene.h"
#include "game/scenes/GamesBookScene.h"
#include "game/scenes/HomeHud.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/home/HomeScene.h"
#include "game/scenes/home/HomeScenarioCommands.h"
#include "game/economy/ads/Ads.h"
#include "game/scenes/PlaceholderScenes.h"
#include "game/scenes/WidgetGallery.h"
#include "game/progression/ProgressionTemplates.h"
#include "game/services/GameServicesSetup.h"

namespace tolvane {

void GameSetup::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a repeated call, even one made from within a registration
    // below, returns at once and nothing is registered twice.
    done = true;
    FoundationSetup::Register();
    GameAssets::Register();
    GalleryScene::Register();
    // Real scenes register first; the placeholders fill in the names still missing.
    GamesBookScene::Register();
    MainMenuScene::Register();
    EggScene::Register();
    CareTemplates::Register();
    WidgetGallery::Register();
    HomeScene::Register();
    PlaceholderScenes::Register();
    HomeScenarioCommands::Register();
    engine::UiScenarioCommands::Register();
    GameServicesSetup::Register();
    Ads::Register();
    WidgetScenarioCommands::Register();
    ProgressionTemplates::Register();
    // If the switch is already registered, that registration stands and this one is skipped.
    if (!engine::CommandLine::IsRegistered("--debug"))
        engine::CommandLine::Register("--debug", false, "debug and cheat controls");
    // The HUD joins the home scene once every scene has its builder.
    HomeHud::Attach();
    engine::Scenes::SetStartScene("MainMenu");
}

} // namespace tolvane
