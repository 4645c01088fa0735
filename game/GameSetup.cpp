/*
 * Runs the registration steps of the game and the engine parts it uses, then names the start
 * scene. Each step is a static call that takes no data from the one before, so what this function
 * really fixes is the order: the foundation first, placeholder scenes after the real ones, the HUD
 * after all scenes. A static flag lets the sequence run once per process.
 */
#include "game/GameSetup.h"

#include "engine/core/Scenes.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/UiScenarioCommands.h"
#include "game/core/FoundationSetup.h"
#include "game/models/GameAssets.h"
#include "game/minigames/GamesBookPanel.h"
#include "game/core/TlSceneManager.h"
#include "game/pet/MessagePanel.h"
#include "game/core/WidgetScenarioCommands.h"
#include "game/models/DragonPortrait.h"
#include "game/scenes/GalleryScene.h"
#include "game/care/CareTemplates.h"
#include "game/care/ExperienceRouting.h"
#include "game/minigames/fetch/FetchTemplates.h"
#include "game/scenes/EggScene.h"
#include "game/scenes/BuildingsGalleryScene.h"
#include "game/scenes/dresser/DresserScene.h"
#include "game/scenes/GamesBookScene.h"
#include "game/scenes/HomeHud.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/home/HomeScene.h"
#include "game/scenes/home/HomeScenarioCommands.h"
#include "game/economy/ads/Ads.h"
#include "game/scenes/PlaceholderScenes.h"
#include "game/scenes/WidgetGallery.h"
#include "game/scenes/cave/TreasureCaveScene.h"
#include "game/scenes/explorer/ExplorerScene.h"
#include "game/scenes/runner/RunnerScenes.h"
#include "game/scenes/arena/ArenaScenes.h"
#include "game/minigames/arena/ArenaStatsPage.h"
#include "game/progression/ProgressionTemplates.h"
#include "game/services/GameServicesSetup.h"

namespace tolvane {

void GameSetup::Register() {
    static bool done = false;
    if (done) return;
    // Set before the steps run, so a call made from inside one of them returns at once instead of
    // registering everything again. The flag is a plain bool, so calls should come from one
    // thread.
    done = true;
    FoundationSetup::Register();
    ExperienceRouting::Install();
    ArenaStatsPage::Install();
    GameAssets::Register();
    GamesBookPanel::RegisterTemplates();
    DragonPortrait::Register();
    GalleryScene::Register();
    // Real scenes register first; the placeholders fill in the names still missing.
    GamesBookScene::Register();
    BuildingsGalleryScene::Register();
    MainMenuScene::Register();
    EggScene::Register();
    DresserScene::Register();
    CareTemplates::Register();
    FetchTemplates::Register();
    WidgetGallery::Register();
    HomeScene::Register();
    TreasureCaveScene::Register();
    ExplorerScene::Register();
    RunnerScenes::Register();
    ArenaScenes::Register();
    // A new scene's Register call belongs above this line; below it, the scene's name would
    // already have been filled by a placeholder.
    PlaceholderScenes::Register();
    // A button that asks for a scene not built yet says so, and the player stays.
    TlSceneManager::SetComingSoonNotice([](engine::World& world) { MessagePanel::ShowComingSoon(world); });
    HomeScenarioCommands::Register();
    engine::UiScenarioCommands::Register();
    GameServicesSetup::Register();
    Ads::Register();
    WidgetScenarioCommands::Register();
    ProgressionTemplates::Register();
    // The option may already be registered by this point; then the earlier registration stands and
    // this one is skipped.
    if (!engine::CommandLine::IsRegistered("--debug"))
        engine::CommandLine::Register("--debug", false, "debug and cheat controls");
    // The HUD joins the home scene once every scene has its builder.
    HomeHud::Attach();
    // The scene is chosen by its text name, so the compiler won't notice if the scene is renamed
    // and this line is not.
    engine::Scenes::SetStartScene("MainMenu");
}

} // namespace tolvane
