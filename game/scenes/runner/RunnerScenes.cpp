/*
 * Builds the runner's two scenes, the menu and the run, in code, and registers their builders with
 * the scene manager. The run is set up in two steps: BuildGame makes the course, the camera and a
 * starter object at once, and leaves the runner and its HUD to a callback held by the starter.
 * That second step looks up the course made in the first to hand it the lives label, so the order
 * matters. Effects and panels are passed to components as template names, which Register makes
 * known before it registers the scenes. Score, coins and lives reach the screen through label
 * pointers given to the components that own the numbers.
 */
#include "game/scenes/runner/RunnerScenes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftShadow.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/UiElement.h"
#include "game/care/RadialProgressBar.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceLabel.h"
#include "game/minigames/runner/InvincibleButton.h"
#include "game/minigames/runner/MagnetButton.h"
#include "game/minigames/runner/RunnerCamera.h"
#include "game/minigames/runner/RunnerDragon.h"
#include "game/minigames/runner/RunnerFrameLock.h"
#include "game/minigames/runner/RunnerGameStarter.h"
#include "game/minigames/runner/RunnerGameUI.h"
#include "game/minigames/runner/RunnerMainMenu.h"
#include "game/minigames/runner/RunnerPlayer.h"
#include "game/minigames/runner/RunnerScore.h"
#include "game/minigames/runner/RunnerSound.h"
#include "game/minigames/runner/RunnerTimeManager.h"
#include "game/models/DragonBody.h"
#include "game/models/DragonColours.h"
#include "game/models/DragonModel.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonPoseDriver.h"
#include "game/progression/ProgressionTemplates.h"
#include "game/scenes/runner/RunnerScenarioCommands.h"
#include "game/scenes/runner/RunnerTemplates.h"

#ifndef TOLVANE_ASSET_DIR
// Fallback for builds that don't define the directory. It is a relative path, so the animation
// controller is then looked for from the working directory.
#define TOLVANE_ASSET_DIR "assets"
#endif

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::World;

namespace {

// Services that both scenes need, added before anything of their own.
void Common(World& world, std::string_view scene) {
    RunnerSound::RegisterClips();
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, scene);
    // Looked up first, so a world that already has a FeedbackSound doesn't get a second one.
    if (!world.FindObjectOfType<FeedbackSound>()) world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    ProgressionTemplates::AddSceneServices(world);
}

// ---- The menu ----

void BuildMenu(World& world) {
    // The time scale is set through a static call, not per world, so each scene sets normal speed
    // itself instead of relying on what the last one left.
    engine::Time::setTimeScale(1.0f);
    Common(world, TlSceneManager::DRAGON_RUNNER_MENU);
    GameObject& owner = world.CreateObject(std::string(TlSceneManager::DRAGON_RUNNER_MENU));
    auto& menu = owner.AddComponent<RunnerMainMenu>();
    menu.upgradesShopPrefab = std::string(RunnerTemplates::UPGRADES_SHOP);
    auto& page = owner.AddComponent<engine::UiElement>().Build<engine::Panel>("runner-menu");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(0x5FC3F0);
    page.bottomColor = Color::FromRgb(0x3E8E3A);
    page.gradient = true;
    // The page is only a background, so it leaves touches to the buttons on it.
    page.raycastTarget = false;
    auto& title = UiKit::KeyText(owner, page, "runner-title", TextKey("gamesBook/runner"),
                                 RectTransform::At({0.5f, 0}, {0, 150}, {960, 150}), 104, 0xFFF2B0);
    title.shadowed = true;
    // The dragon as itself, at its stage and in its colours.
    UiKit::Icon(page, "runner-menu-dragon", DragonPortrait::NameOf(DragonMemory::getDragonStadium()), 520).transform =
        RectTransform::At({0.5f, 0}, {0, 320}, {520, 520});
    auto& best = UiKit::Text(page, "runner-best-score", "", 58, 0xFFFFFF);
    best.transform = RectTransform::At({0.5f, 0}, {0, 860}, {900, 90});
    best.shadowed = true;
    // The label is built empty; RunnerBestScore gets its address and sits on the same object as
    // the page that holds it.
    owner.AddComponent<RunnerBestScore>().label = &best;
    auto& wallet = page.Add<engine::Panel>("runner-menu-wallet");
    wallet.transform = RectTransform::At({0.5f, 0}, {0, 970}, {320, 100});
    wallet.Card(Color::FromRgb(0x3A2458).WithAlpha(0.8f), 50.0f);
    UiKit::Icon(wallet, "runner-menu-coin",
                ResourceCatalogue::Find(ResourceCatalogue::Default(), Resource::RUNNER_COIN).sprite, 70)
        .transform = RectTransform::At({0, 0.5f}, {18, 0}, {70, 70});
    auto& coins =
        wallet.Add<ResourceLabel>(Resource::RUNNER_COIN, 50.0f, [](int32_t n) { return Utils::FormatNumber(n); });
    coins.SetName("runner-menu-coins");
    coins.transform = RectTransform::Stretch(96, 0, 16, 0);
    coins.style.color = Color::FromRgb(0xFFE58A);

    // The buttons and the back key share this weak reference and test it on each call, so a call
    // that comes after the menu is gone does nothing instead of using a dead pointer.
    auto self = menu.Weak(&menu);
    // One button of the menu. The action is a member function pointer, so a single loop can wire
    // buttons that call different methods.
    struct Entry {
        const char* name;
        std::string_view key;
        void (RunnerMainMenu::*press)();
        uint32_t top, bottom;
        const char* icon;
    };
    const Entry entries[] = {
        {"runner-play", TextKey("runner/run"), &RunnerMainMenu::ToGame, UiKit::GREEN, UiKit::GREEN_DARK, "ui-fast"},
        {"runner-upgrades", TextKey("runner/upgrades"), &RunnerMainMenu::OpenUpgradesShop, UiKit::PURPLE,
         UiKit::PURPLE_DARK, "ui-shop"},
        {"runner-achievements", TextKey("runner/achievements"), &RunnerMainMenu::OpenAchievements, UiKit::ORANGE,
         UiKit::ORANGE_DARK, "ui-trophy"},
        {"runner-home", TextKey("runner/home"), &RunnerMainMenu::ExitGame, UiKit::BLUE, UiKit::BLUE_DARK, "ui-home"},
    };
    // Buttons start at 1130 and step by 185, which is 150 of height and 35 of gap. The fourth and
    // last is at 1130 + 3 * 185 = 1685; a fifth entry would land at 1870.
    float y = 1130;
    for (const Entry& e : entries) {
        auto& b = UiKit::KeyButton(owner, page, e.name, e.key, RectTransform::At({0.5f, 0}, {0, y}, {760, 150}), e.top,
                                   e.bottom);
        // The wide left inset keeps the caption off the icon that is added next.
        b.GetLabel().transform = RectTransform::Stretch(150, 8, 30, 8);
        UiKit::Icon(b, std::string(e.name) + "-icon", e.icon, 100).transform =
            RectTransform::At({0, 0.5f}, {40, 0}, {100, 100});
        // The method pointer is copied into the callback. Capturing e itself by reference would
        // leave it pointing into the local entries array, which is gone once the menu is built.
        b.onClick = [self, press = e.press] {
            if (self) (self.get()->*press)();
        };
        y += 185;
    }
    // Runner coins to try the shop with, in debug runs only.
    if (engine::CommandLine::Has("--debug")) {
        auto& cheat = UiKit::TextButton(page, "runner-debug-coins", "+1000", UiKit::GREY, UiKit::GREY_DARK, {240, 110});
        cheat.transform = RectTransform::At({0, 0}, {30, 60}, {240, 110});
        cheat.onClick = [self] {
            if (self) self->DebugAddCoins();
        };
    }
    BackKeyReturn::AddTo(world, [self] {
        if (self) self->OnBackKey();
    });
}

// ---- The run ----

std::shared_ptr<const engine::AnimatorController> DragonController() {
    // Loaded on the first call and kept until the program ends, so later runs share one controller
    // instead of loading it again.
    static const auto c = engine::AnimatorController::Load(std::string(TOLVANE_ASSET_DIR) + "/" +
                                                           std::string(Animations::CONTROLLER_ASSET));
    return c;
}

// The player's dragon at its stage and in its colours, running under the runner.
GameObject& RunnerDragonModel(GameObject& runner) {
    World& world = runner.world();
    const DragonModel::Form form = DragonModel::FormOf(DragonMemory::getDragonStadium());
    const DragonRig& rig = DragonModel::Get(form);
    // Parented to the runner, so the dragon follows it without any movement code of its own here.
    GameObject& root = world.CreateObject("RunnerDragon", &runner.transform());
    // Grown dragons are scaled to the track so every stage fits a lane and the bars.
    const float fit = form == DragonModel::Form::ADULT ? 0.5f : form == DragonModel::Form::TEEN ? 0.62f : 0.8f;
    // The scale goes on the root, so the body and the shadow shrink together. An adult at 0.5 has
    // its shadow's lift of 0.03 reduced to 0.015 above the runner's origin, still enough to lie
    // over it rather than in it.
    root.transform().SetLocalScale(glm::vec3(fit));
    root.SetTag(std::string(Tags::DRAGON));
    DragonBody::Build(root, rig, DragonModel::Materials(DragonColours::Scales(), DragonColours::Belly()));
    GameObject& shadow = world.CreateObject("Shadow", &root.transform());
    // The disc is sized from the rig's collider, by 1.3 across and 0.9 along, and centred on it in
    // z, so each form gets a shadow of its own proportions.
    shadow.transform().SetLocalScale(glm::vec3(rig.colliderSize.x * 1.3f, 1.0f, rig.colliderSize.z * 0.9f));
    shadow.transform().SetLocalPosition(glm::vec3(0.0f, 0.03f, rig.colliderCenter.z));
    shadow.AddComponent<engine::MeshRenderer>(engine::SoftShadow::DiscModel(),
                                              std::vector<engine::Material>{engine::SoftShadow::DiscMaterial(0.45f)});
    root.AddComponent<engine::Animator>(DragonController());
    root.AddComponent<DragonPoseDriver>(&rig);
    auto& dragon = root.AddComponent<RunnerDragon>();
    dragon.slideEffect = std::string(RunnerTemplates::SLIDE_EFFECT);
    dragon.magnetEffect = std::string(RunnerTemplates::MAGNET_EFFECT);
    dragon.invincibleEffect = std::string(RunnerTemplates::SHIELD_EFFECT);
    return root;
}

// Builds one HUD counter and returns its text label, so the caller can hand it to the component
// that updates the number. The label carries the given name itself, while the chip and the icon
// add a suffix to it.
engine::Label& Counter(engine::Widget& hud, const char* name, const char* icon, glm::vec2 at) {
    auto& chip = hud.Add<engine::Panel>(std::string(name) + "-chip");
    chip.transform = RectTransform::At({0, 0}, at, {330, 110});
    chip.Card(Color::FromRgb(UiTheme::HUD_PILL).WithAlpha(UiTheme::HUD_PILL_ALPHA), 55.0f);
    // The chip ignores touches, so it can't hold up input that starts on top of it.
    chip.raycastTarget = false;
    UiKit::Icon(chip, std::string(name) + "-icon", icon, 80).transform =
        RectTransform::At({0, 0.5f}, {18, 0}, {80, 80});
    auto& text = UiKit::Text(chip, name, "0", 62, 0xFFFFFF);
    text.transform = RectTransform::Stretch(110, 0, 20, 0);
    text.style.align = engine::TextAlign::LEFT;
    text.shadowed = true;
    return text;
}

// A power-up button: its icon in a ring that fills through the cool-down, its caption under it.
template <class T> T& PowerUp(GameObject& owner, engine::Widget& hud, const char* name, const char* icon,
                              std::string_view caption, glm::vec2 at, uint32_t top, uint32_t bottom) {
    // IconTile fills this through its last argument. If it stays null, the whole caption part
    // below is skipped.
    engine::Label* label = nullptr;
    auto& b = UiKit::IconTile(hud, name, icon, top, bottom, 190, {230, 260}, 34, &label);
    // The tile sits inside a parent, and it is the parent that gets placed. Anchor and pivot are
    // both the bottom right corner, so the offset counts from there and negative values go
    // inwards. The shield at x -40 is 230 wide and ends at -270; the magnet starts at -290, which
    // leaves a gap of 20.
    b.Parent()->transform = RectTransform::At({1, 1}, at, {230, 260});
    b.Parent()->transform.pivot = {1, 1};
    if (label) {
        // The caption lies over the track, whatever its colour: white on a dark pill, as the counters.
        auto& pill = b.Add<engine::Panel>(std::string(name) + "-caption-pill");
        // The pill takes over the label's place while both are children of the tile. This has to
        // come before the label moves into the pill, since its own transform is overwritten then.
        pill.transform = label->transform;
        pill.transform.sizeDelta.x = 200;
        pill.Card(Color::FromRgb(UiTheme::HUD_PILL).WithAlpha(UiTheme::HUD_PILL_ALPHA), 28.0f, Color(0, 0, 0, 0));
        pill.raycastTarget = true;
        // The label is moved, not rebuilt, so the pointer from IconTile stays good for the styling
        // that follows.
        pill.AddChild(b.RemoveChild(label));
        label->transform = RectTransform::Stretch(8, 0, 8, 0);
        label->style.color = Color::FromRgb(UiTheme::WHITE);
        label->style.minSize = 22;
        label->shadowed = true;
        UiKit::Localize(owner.world(), owner, *label, caption);
    }
    auto& ring = b.Add<engine::RadialFill>(std::string(name) + "-ring");
    // Negative insets push the ring 10 beyond the tile on each side, so it frames the icon.
    ring.transform = RectTransform::Stretch(-10, -10, -10, -10);
    ring.thickness = 16;
    ring.fillColor = Color::FromRgb(0xFFE066);
    ring.trackColor = Color(0, 0, 0, 0.35f);
    ring.raycastTarget = false;
    // The power-up and its progress bar live on a child object of their own, so the two buttons
    // don't share one RadialProgressBar on the owner.
    GameObject& o = owner.world().CreateObject(name, &owner.transform());
    auto& bar = o.AddComponent<RadialProgressBar>();
    bar.loadingBar = &ring;
    T& button = o.AddComponent<T>();
    button.progressBar = &bar;
    button.button = &b;
    button.image = &b;
    auto ref = button.Weak(&button);
    // The reference is tested first, so TryTouch isn't even asked once the component is gone.
    b.onClick = [ref] {
        if (ref && DelayedTouch::TryTouch()) ref->OnTap();
    };
    return button;
}

// Second step of the run's set-up, called through the starter's runnerGameElements and not
// directly by BuildGame. It expects the RunnerTimeManager from BuildCourse in the world; without
// one, the lives label is built but handed to nobody.
void BuildRunnerElements(World& world) {
    // The runner: controller, movement, score, and the dragon model.
    GameObject& runner = world.CreateObject("Runner");
    auto& controller = runner.AddComponent<engine::CharacterController>();
    // A capsule 2 high and centred at y 1 has its foot at the runner's origin. The runner starts
    // at y 0.05, so the foot is just above the ground box, whose top is at 0 in a tile's own
    // space.
    controller.radius = 0.5f;
    controller.height = 2.0f;
    controller.center = {0.0f, 1.0f, 0.0f};
    runner.transform().SetPosition({0.0f, 0.05f, 0.0f});
    auto& score = runner.AddComponent<RunnerScore>();
    score.runOverPanelPrefab = std::string(RunnerTemplates::OVER_PANEL);
    auto& player = runner.AddComponent<RunnerPlayer>();
    player.collectCoinClip = std::string(RunnerSound::COIN);
    player.whooshClip = std::string(RunnerSound::WHOOSH);
    player.flyUpClip = std::string(RunnerSound::FLY_UP);
    player.crashClip = std::string(RunnerSound::CRASH);
    player.wingsClip = std::string(RunnerSound::WINGS);
    player.flyUpEffect = std::string(RunnerTemplates::FLY_UP_EFFECT);
    RunnerDragonModel(runner);

    // The HUD: score, coins, lives, pause and the two power-ups.
    GameObject& owner = world.CreateObject("RunnerGameUI");
    auto& ui = owner.AddComponent<RunnerGameUI>();
    ui.pausePanelPrefab = std::string(RunnerTemplates::PAUSE_PANEL);
    auto& hud = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("runner-hud");
    hud.transform = RectTransform::Stretch();
    // The score component was added before the HUD existed, so its labels are filled in only here.
    score.scoreText = &Counter(hud, "runner-score", "ui-fast", {30, 60});
    score.coinsText = &Counter(
        hud, "runner-coins",
        ResourceCatalogue::Find(ResourceCatalogue::Default(), Resource::RUNNER_COIN).sprite.c_str(), {30, 190});
    auto& lives = Counter(hud, "runner-lives", "icon-heart", {30, 320});
    // Counter starts its text at 0, which would show a runner without a life.
    lives.SetText("1");
    auto& pause = UiKit::IconButton(hud, "runner-pause", "ui-pause", UiKit::GREY, UiKit::GREY_DARK, 140);
    pause.transform = RectTransform::At({1, 0}, {-30, 60}, {140, 140});
    pause.transform.pivot = {1, 0};
    auto uiRef = ui.Weak(&ui);
    pause.onClick = [uiRef] {
        if (uiRef && DelayedTouch::TryTouch()) {
            FeedbackSound::Button(uiRef->world());
            uiRef->OnPausePanel();
        }
    };
    auto& magnet = PowerUp<MagnetButton>(owner, hud, "runner-magnet", "icon-magnet-duration", TextKey("runner/magnet"),
                                         {-290, -60}, UiKit::RED, UiKit::RED_DARK);
    auto& shield = PowerUp<InvincibleButton>(owner, hud, "runner-shield", "ui-shield", TextKey("runner/shield"),
                                             {-40, -60}, UiKit::BLUE, UiKit::BLUE_DARK);
    ui.powerUpButtons = {&magnet, &shield};
    // BuildCourse ran before there was a HUD, so the course gets its lives label only now.
    if (auto* course = world.FindObjectOfType<RunnerTimeManager>()) course->livesCounter = &lives;
}

// First step of the run's set-up: fog, sun, tiles and camera. None of it needs the runner, which
// doesn't exist yet.
void BuildCourse(World& world) {
    engine::RenderSettings& look = engine::RenderSettings::Current();
    // Fog thickens from 70 and is full at 190, well short of the camera's far plane at 320, so the
    // track fades out before it is cut off. Keep the fog's end below the far plane when changing
    // either.
    look.fog.enabled = true;
    look.fog.color = Color::FromRgb(0xBFE6FF);
    look.fog.start = 70.0f;
    look.fog.end = 190.0f;
    GameObject& sun = world.CreateObject("RunnerSun");
    // LookAt takes a point, so the direction is added to the sun's own position to make one.
    sun.transform().LookAt(sun.transform().position() + look.sun.direction);
    auto& light = sun.AddComponent<engine::Light>();
    light.color = look.sun.color;
    light.intensity = look.sun.intensity;

    GameObject& manager = world.CreateObject("RunnerTimeManager");
    auto& course = manager.AddComponent<RunnerTimeManager>();
    course.initialTiles = RunnerTemplates::InitialTiles();
    course.tilesSet = RunnerTemplates::Tiles();
    course.terrainPrefabs = {std::string(RunnerTemplates::TERRAIN)};
    // Enough tiles for the track on screen: tiles go back to their own pool, so none is made later.
    course.initialPoolSize = 6;
    course.tilesPoolSize = 6;
    // A test course replaces the start tiles as well, because those carry coins. One assignment
    // sets both lists to the plain tile; tilesSet keeps the normal ones.
    if (RunnerScenarioCommands::TakeTestCourse()) {
        course.isInTestMode = true;
        course.initialTiles = course.testTiles = {"runner/tile-test"};
    }
    course.magnetClip = std::string(RunnerSound::MAGNET);
    course.invincibleClip = std::string(RunnerSound::SHIELD);

    GameObject& camera = world.CreateObject("RunnerCamera");
    camera.SetTag(std::string(Tags::MAIN_CAMERA));
    camera.transform().SetPosition({0.0f, 5.0f, -9.0f});
    // The same point as the lookOffset given to RunnerCamera below, as the runner starts at x 0
    // and z 0. Change them together, or the first view and the following one aim differently.
    camera.transform().LookAt(glm::vec3(0.0f, 1.2f, 5.0f));
    auto& lens = camera.AddComponent<engine::CameraComponent>();
    lens.lens.fieldOfViewDegrees = 68.0f;
    lens.lens.farPlane = 320.0f;
    // It looks a little ahead of the dragon, at what is coming.
    camera.AddComponent<RunnerCamera>().lookOffset = {0.0f, 1.2f, 5.0f};
}

// The course is built before the starter, so BuildRunnerElements finds it whenever the starter
// calls back.
void BuildGame(World& world) {
    engine::Time::setTimeScale(1.0f);
    Common(world, TlSceneManager::DRAGON_RUNNER_GAME);
    world.CreateObject("RunnerFrameLock").AddComponent<RunnerFrameLock>();
    BuildCourse(world);
    GameObject& starter = world.CreateObject(std::string(TlSceneManager::DRAGON_RUNNER_GAME));
    auto& start = starter.AddComponent<RunnerGameStarter>();
    start.helperPanelPrefab = std::string(RunnerTemplates::HELP_PANEL);
    // A plain pointer, not a weak reference, so both callbacks below may be called only while this
    // world exists.
    World* w = &world;
    start.runnerGameElements = [w] { BuildRunnerElements(*w); };
    // During a run the back key pauses (or answers the open panel); before it, it leaves for the menu.
    BackKeyReturn::AddTo(world, [w] {
        // The HUD is made by BuildRunnerElements, so finding it means that the run's elements are
        // in place; the key is then the HUD's to handle.
        if (auto* ui = w->FindObjectOfType<RunnerGameUI>()) {
            ui->OnBackKey();
            return;
        }
        // If PlayFadeOut returns false, the menu is loaded directly, so the key still leaves the
        // scene without a fade.
        if (!TlSceneManager::PlayFadeOut(TlScenes::DRAGON_RUNNER_MENU))
            TlSceneManager::Load(TlScenes::DRAGON_RUNNER_MENU);
    });
}

} // namespace

// Templates go first, since the scenes refer to them by name. The two builders are only handed
// over here, not called.
void RunnerScenes::Register() {
    RunnerTemplates::Register();
    RunnerScenarioCommands::Register();
    TlSceneManager::RegisterScene(TlScenes::DRAGON_RUNNER_MENU, BuildMenu);
    TlSceneManager::RegisterScene(TlScenes::DRAGON_RUNNER_GAME, BuildGame);
}

} // namespace tolvane
