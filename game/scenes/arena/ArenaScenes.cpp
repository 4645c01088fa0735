/*
 * Builds the arena's menu, its battle and a gallery of monster pictures, and registers them by
 * name along with the scenario commands and templates. Menu and battle both start with the shared
 * services from Common and then add their own root object. The battle creates its page before the
 * GameSystem, which is handed a pointer to it. The gallery takes none of those services and only
 * lays out pictures with captions.
 */
#include "game/scenes/arena/ArenaScenes.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/FeedbackSound.h"
#include "game/core/SceneChanger.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/core/UiKit.h"
#include "game/minigames/arena/ArenaDebug.h"
#include "game/minigames/arena/ArenaMenu.h"
#include "game/minigames/arena/BattleResultPanelHandler.h"
#include "game/minigames/arena/GameSystem.h"
#include "game/minigames/arena/LevelUpPanelHandler.h"
#include "game/minigames/arena/MonsterModels.h"
#include "game/minigames/arena/PausePanelHandler.h"
#include "game/progression/ProgressionTemplates.h"
#include "game/scenes/arena/ArenaScenarioCommands.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

namespace {

void Common(engine::World& world, std::string_view scene) {
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, scene);
    // Added only when the world has none, so a world that already has the sound does not get a
    // second one.
    if (!world.FindObjectOfType<FeedbackSound>()) world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    ProgressionTemplates::AddSceneServices(world);
}

void BuildMenu(engine::World& world) {
    Common(world, TlSceneManager::ARENA_MENU);
    world.CreateObject(std::string(TlSceneManager::ARENA_MENU)).AddComponent<ArenaMenu>();
    if (engine::CommandLine::Has("--debug")) world.CreateObject("ArenaDebug").AddComponent<ArenaDebug>();
}

void BuildBattle(engine::World& world) {
    Common(world, TlSceneManager::ARENA);
    engine::GameObject& root = world.CreateObject(std::string(TlSceneManager::ARENA));
    root.SetTag(std::string(GameSystem::TAG));
    auto& page = root.AddComponent<engine::UiElement>().Build<engine::Panel>("arena-battle");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(0x6A3FA0);
    page.bottomColor = Color::FromRgb(0x24143C);
    page.gradient = true;
    page.raycastTarget = false;
    auto& system = root.AddComponent<GameSystem>();
    system.root = &page;
    // Read once, while the scene is being built: a seed given later reaches only a battle built
    // after it.
    system.seed = ArenaScenarioCommands::Seed();
    // The back key closes what is open over the result first (the level-up and stat panels), then
    // pauses a running battle, resumes a paused one and leaves the result panel.
    auto ref = system.Weak(&system);
    BackKeyReturn::AddTo(world, [ref] {
        // The handler holds a weak reference because it may be called after the system is gone;
        // every line below relies on this test.
        if (!ref) return;
        if (TopPanelCloser::CloseTopmost(ref->world())) return;
        // While a result panel exists it takes the key alone: neither pausing nor resuming is
        // considered, even if its handler is not found.
        if (engine::GameObject* result = ref->world().Find(BattleResultPanelHandler::NAME)) {
            if (auto* panel = result->GetComponent<BattleResultPanelHandler>()) panel->HandleBackKey();
        } else if (ref->IsStarted())
            ref->PauseGame();
        else if (ref && ref->IsPaused()) {
            // Resuming goes through the pause panel's own handler; without that panel or handler
            // the key does nothing.
            if (engine::GameObject* panel = ref->world().Find("PausePanel"))
                if (auto* handler = panel->GetComponent<PausePanelHandler>()) handler->HandleResumeButton();
        }
    });
}

// Every monster, and one in its four moments: `--scene GalleryMonsters` (the picture in docs/screens/).
void BuildMonsterGallery(engine::World& world) {
    auto& page =
        world.CreateObject("GalleryMonsters").AddComponent<engine::UiElement>().Build<engine::Panel>("monster-gallery");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(0x6A3FA0);
    page.bottomColor = Color::FromRgb(0x24143C);
    page.gradient = true;
    const auto cell = [&](const std::string& picture, const std::string& caption, int i, float top) {
        // Four to a row: entry 5 falls in column 1 of row 1, so x = 285 and y = top + 290. The
        // caption ends at y + 276, which leaves 14 before the next row.
        const float x = 30.0f + 255.0f * float(i % 4), y = top + 290.0f * float(i / 4);
        UiKit::Icon(page, "monster", picture, 230).transform = RectTransform::At({0, 0}, {x, y}, {230, 230});
        auto& label = UiKit::Text(page, "monster-name", caption, 26, 0xFFFFFF);
        label.transform = RectTransform::At({0, 0}, {x, y + 232}, {230, 44});
        label.style.wrap = false;
        label.style.minSize = 16;
    };
    for (int k = 0; k < kEnemyKindCount; ++k)
        cell(MonsterModels::PictureName(static_cast<Enemies>(k)), std::string(EnemyName(static_cast<Enemies>(k))), k,
             40.0f);
    // Paired with MonsterModels::State by number through the cast below, so the captions must keep
    // the enum's order. This row starts at y = 1490, the sixth, which leaves five rows or twenty
    // places for the kinds above.
    const char* moments[] = {"IDLE", "ATTACK", "DAMAGE", "DIE"};
    for (int s = 0; s < 4; ++s)
        cell(MonsterModels::PictureName(Enemies::BAT_YELLOW, static_cast<MonsterModels::State>(s)), moments[s], s,
             40.0f + 290.0f * 5);
}

} // namespace

void ArenaScenes::Register() {
    ArenaScenarioCommands::Register();
    LevelUpPanelHandler::RegisterTemplate();
    MonsterModels::Register();
    TlSceneManager::RegisterScene(TlScenes::ARENA_MENU, BuildMenu);
    TlSceneManager::RegisterScene(TlScenes::ARENA, BuildBattle);
    engine::Scenes::Register("GalleryMonsters", BuildMonsterGallery);
}

} // namespace tolvane
