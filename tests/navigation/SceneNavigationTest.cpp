/*
 * Checks how the game moves between scenes: by fade, by direct load, after a sound, through the
 * book's buttons and back along the player's way. A load asked of TlSceneManager takes effect in a
 * later frame, so tests step before they read the scene name, whereas LoadSceneNow on the world
 * switches at once. A fade also needs a SceneChanger in the current scene and takes time to cover
 * the screen. The previous-scene name, the history and the notice are static state in
 * TlSceneManager, which the fixture clears around each test.
 */
#include "NavigationFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/core/BackButton.h"
#include "game/core/ButtonBackToMainMenu.h"
#include "game/minigames/GamesBook.h"
#include "game/minigames/explorer/ExplorerMemory.h"

#include <functional>
#include <memory>
#include <vector>

using namespace tolvane;

// Runs without the fixture, since turning a value into a name needs no world. The names are
// spelled out because they don't all follow the enumerators: TREASURY_CAVE gives "TreasureCave".
TEST(TlSceneManagerNames, EveryValueHasItsSceneAndOthersGiveTheMainMenu) {
    const std::pair<TlScenes, const char*> table[] = {
        {TlScenes::ARENA, "Arena"},
        {TlScenes::ARENA_MENU, "ArenaMenu"},
        {TlScenes::ARENA_MENU_ENEMIES_GRID, "ArenaMenu_EnemiesGrid"},
        {TlScenes::GAMES_BOOK, "GamesBook"},
        {TlScenes::DRESSER, "Dresser"},
        {TlScenes::DRAGON_RUNNER_MENU, "DragonRunnerMenu"},
        {TlScenes::DRAGON_RUNNER_GAME, "DragonRunnerGame"},
        {TlScenes::GAME_REGULAR, "GameRegular"},
        {TlScenes::GAME_EGG, "GameEgg"},
        {TlScenes::FIRE_SHOOTER, "FireShooter"},
        {TlScenes::EXPLORER, "Explorer"},
        {TlScenes::MAIN_MENU, "MainMenu"},
        {TlScenes::TREASURY_CAVE, "TreasureCave"},
    };
    for (const auto& [scene, name] : table) EXPECT_EQ(TlSceneManager::GetSceneName(scene), name);
    // The table's values run from 0 to 12, so 13 and -1 lie just outside on either side.
    EXPECT_EQ(TlSceneManager::GetSceneName(static_cast<TlScenes>(13)), "MainMenu");
    EXPECT_EQ(TlSceneManager::GetSceneName(static_cast<TlScenes>(-1)), "MainMenu");
}

using SceneNavigation = NavigationFixture;

TEST_F(SceneNavigation, EverySceneLoadsThroughTheFadeAndFadesIn) {
    // The first fade needs a scene to start from, as the changer lives in the scene and not in the
    // manager.
    ASSERT_TRUE(world->LoadSceneNow("MainMenu"));
    for (int value = 0; value <= 12; ++value) {
        const auto scene = static_cast<TlScenes>(value);
        if (scene == TlScenes::FIRE_SHOOTER) continue;
        const std::string before = world->sceneName();
        StepFor(0.6); // the current scene has faded in
        ASSERT_TRUE(TlSceneManager::PlayFadeOut(scene)) << value;
        // A single long frame stops midway through the fade: the screen is partly dark and the
        // load has not happened yet.
        Step(0.25);
        EXPECT_EQ(world->sceneName(), before) << "loads only once the screen is covered";
        EXPECT_GT(Changer()->Opacity(), 0.0f);
        // About 0.55 s after the request the old scene must be gone. The load thus falls between
        // 0.25 s and this point.
        StepFor(0.3);
        EXPECT_EQ(world->sceneName(), TlSceneManager::GetSceneName(scene));
        // The new scene starts covered and clears.
        Step();
        EXPECT_EQ(Changer()->animator.state(), ScreenFade::State::FadingIn);
        StepFor(0.6);
        EXPECT_EQ(Changer()->Opacity(), 0.0f);
    }
}

TEST_F(SceneNavigation, FadeRunsWhilePausedAndTheNewSceneRunsAtNormalSpeed) {
    world->LoadSceneNow("GameRegular");
    Step();
    engine::Time::setTimeScale(0.0f); // a pause panel is open
    TlSceneManager::PlayFadeOut(TlScenes::MAIN_MENU);
    // At time scale 0 game time stands still, so the fade can only finish if it counts real
    // seconds.
    StepFor(0.6);
    EXPECT_EQ(world->sceneName(), "MainMenu");
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    engine::Time::setTimeScale(3.0f); // the HUD's acceleration
    // Goes straight to the world, without a fade, to show that the speed is also reset on this
    // path. The first frame does the load and the second lets the new scene run.
    world->LoadScene("GameRegular");
    Step();
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneNavigation, FireShooterAndScenesWithoutChangerKeepTheCurrentScene) {
    world->LoadSceneNow("GamesBook");
    // Waits until the opening fade has cleared. Otherwise an opacity above 0 could come from it
    // and not from the refused request.
    StepFor(0.6);
    TlSceneManager::PlayFadeOut(TlScenes::FIRE_SHOOTER);
    Step();
    EXPECT_EQ(Changer()->Opacity(), 0.0f); // no fade towards a scene that does not exist
    EXPECT_FALSE(TlSceneManager::Load(TlScenes::FIRE_SHOOTER));
    EXPECT_FALSE(TlSceneManager::LoadScene("FireShooter", "GamesBook"));
    engine::GameObject& bookObject = world->CreateObject("book");
    auto& book = bookObject.AddComponent<GamesBook>();
    book.ToFireBallMaster();
    // Longer than a whole fade-out, so a load that was merely late would show up here.
    StepFor(1.0);
    EXPECT_EQ(world->sceneName(), "GamesBook");
    EXPECT_EQ(Changer()->Opacity(), 0.0f);

    engine::Scenes::Register("Bare", [](engine::World& w) { w.CreateObject("nothing"); });
    world->LoadSceneNow("Bare");
    // GameRegular is registered, so the refusal comes from the current scene, which has no changer
    // to run the fade.
    EXPECT_FALSE(TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR));
    StepFor(1.0);
    EXPECT_EQ(world->sceneName(), "Bare");
}

TEST_F(SceneNavigation, BackToMainMenuReturnsToThePreviousSceneOnce) {
    world->LoadSceneNow("GameRegular");
    engine::GameObject& holder = world->CreateObject("back");
    holder.SetTag("kept");
    // The button's holder has to survive the loads, because the same button is pressed again in
    // scene after scene.
    world->DontDestroyOnLoad(holder);
    auto& back = holder.AddComponent<ButtonBackToMainMenu>();

    // No previous scene is remembered yet, so the button falls back to the main menu.
    back.ToMainMenu();
    Step();
    EXPECT_EQ(world->sceneName(), "MainMenu");

    // The main menu opened the dresser and asked to come back to the home scene.
    TlSceneManager::LoadScene("Dresser", "GameRegular");
    Step();
    EXPECT_EQ(world->sceneName(), "Dresser");
    EXPECT_EQ(TlSceneManager::PREVIOUS_SCENE_NAME, "GameRegular");
    back.ToMainMenu();
    Step();
    EXPECT_EQ(world->sceneName(), "GameRegular");
    // Using the remembered name also clears it, which is why the next press leads to the main menu
    // and not to GameRegular again.
    EXPECT_TRUE(TlSceneManager::PREVIOUS_SCENE_NAME.empty());
    back.ToMainMenu();
    Step();
    EXPECT_EQ(world->sceneName(), "MainMenu");

    auto& button = holder.AddComponent<BackButton>();
    // This button takes its target from its own field, not from the remembered scene.
    button.scene = TlScenes::TREASURY_CAVE;
    button.goToScene();
    Step();
    EXPECT_EQ(world->sceneName(), "TreasureCave");
}

TEST_F(SceneNavigation, BookButtonsAndTheExplorerStartFresh) {
    world->LoadSceneNow("GamesBook");
    engine::GameObject& bookObject = world->CreateObject("book");
    bookObject.SetTag("book");
    // One book presses all four buttons, so it must outlive the scene it was created in.
    world->DontDestroyOnLoad(bookObject);
    auto& book = bookObject.AddComponent<GamesBook>();
    // Leaves an unfinished state behind, so that the check at the end can tell a reset from a
    // default.
    ExplorerMemory::SaveState(ExplorerState::ARENA);

    const std::pair<void (GamesBook::*)(), const char*> buttons[] = {
        {&GamesBook::ToMainGame, "GameRegular"},
        {&GamesBook::ToDragonRunner, "DragonRunnerMenu"},
        {&GamesBook::ToArenaMenu, "ArenaMenu"},
        {&GamesBook::ToExplorer, "Explorer"},
    };
    for (const auto& [press, scene] : buttons) {
        (book.*press)();
        Step();
        EXPECT_EQ(world->sceneName(), scene);
    }
    // The Explorer scene registered by the fixture holds nothing but a changer, so the reset has
    // to come from the button's path.
    EXPECT_EQ(ExplorerMemory::LoadState(), ExplorerState::REGULAR);
}

// The runner menu has only its stand-in: every way of asking for it shows the notice and
// leaves the player where they are, until the real scene registers.
TEST_F(SceneNavigation, StandInScenesAreNotBuiltAndEveryWayInShowsTheNotice) {
    // Drops the fixture's scenes, so that what counts as built depends on the registrations below
    // alone.
    engine::Scenes::Clear();
    for (TlScenes built : {TlScenes::MAIN_MENU, TlScenes::GAMES_BOOK})
        TlSceneManager::RegisterScene(built, [](engine::World& w) { tolvane::SceneChanger::AddTo(w); });
    TlSceneManager::RegisterPlaceholder("DragonRunnerMenu", [](engine::World& w) { w.CreateObject("stand-in"); });
    // Registered after the real GamesBook and therefore ignored; the object named "never" must not
    // appear.
    TlSceneManager::RegisterPlaceholder("GamesBook", [](engine::World& w) { w.CreateObject("never"); });
    int notices = 0;
    // The callback refers to a local counter. TearDown removes it, so it does not stay behind in
    // the static manager.
    TlSceneManager::SetComingSoonNotice([&notices](engine::World&) { ++notices; });

    const std::pair<TlScenes, bool> built[] = {
        {TlScenes::MAIN_MENU, true},           {TlScenes::GAMES_BOOK, true}, // a stand-in never replaces a scene
        {TlScenes::DRAGON_RUNNER_MENU, false}, {TlScenes::ARENA, false}, // no builder at all
        {TlScenes::FIRE_SHOOTER, false},
    };
    for (const auto& [scene, expected] : built)
        EXPECT_EQ(TlSceneManager::IsBuilt(scene), expected) << TlSceneManager::GetSceneName(scene);

    // A built scene with a changer, so each refusal below is due to the target and not to the
    // place the player starts from.
    world->LoadSceneNow("GamesBook");
    StepFor(0.6);
    engine::GameObject& bookObject = world->CreateObject("book");
    auto& book = bookObject.AddComponent<GamesBook>();
    // Covers the book's button, the manager's fade, the load by name and the changer itself. They
    // run one after another without a frame between them, and each must give its own notice, hence
    // 4.
    const std::function<void()> ways[] = {
        [&] { book.ToDragonRunner(); },
        [] { TlSceneManager::PlayFadeOut(TlScenes::DRAGON_RUNNER_MENU); },
        [] { TlSceneManager::LoadScene("DragonRunnerMenu", "GamesBook"); },
        [this] { Changer()->FadeToLevel(TlScenes::DRAGON_RUNNER_MENU); },
    };
    for (const auto& way : ways) way();
    StepFor(1.0);
    EXPECT_EQ(notices, 4);
    EXPECT_EQ(world->sceneName(), "GamesBook");
    EXPECT_EQ(Changer()->Opacity(), 0.0f); // no fade to black towards it
    TlSceneManager::PlayFadeOut(TlScenes::FIRE_SHOOTER);
    EXPECT_EQ(notices, 4); // not a scene of this game: nothing to announce

    // The stand-in still opens by name (tests, --scene); the real scene takes over when it registers.
    EXPECT_TRUE(world->LoadSceneNow("DragonRunnerMenu"));
    EXPECT_NE(world->Find("stand-in"), nullptr);
    TlSceneManager::RegisterScene(TlScenes::DRAGON_RUNNER_MENU, [](engine::World& w) { w.CreateObject("runner"); });
    EXPECT_TRUE(TlSceneManager::IsBuilt(TlScenes::DRAGON_RUNNER_MENU));
    EXPECT_TRUE(TlSceneManager::Load(TlScenes::DRAGON_RUNNER_MENU));
    Step();
    EXPECT_NE(world->Find("runner"), nullptr);
}

// The back key goes back the way the player came, never round in circles; the main menu
// starts the way anew, and with no way known it leads to the main menu.
TEST_F(SceneNavigation, TheWayBackFollowsThePlayer) {
    struct Case {
        std::vector<TlScenes> path; // loaded one after the other from the main menu
        std::string_view cameFrom;
    };
    // Returning to a scene already on the way cuts off what came after it: GameRegular, GamesBook,
    // GameRegular leaves GameRegular with MainMenu before it, not GamesBook. Passing through the
    // main menu drops everything earlier, so the dresser's way back is the main menu. An empty
    // path gives the main menu as well.
    const Case cases[] = {
        {{}, "MainMenu"},
        {{TlScenes::GAME_REGULAR}, "MainMenu"},
        {{TlScenes::GAME_REGULAR, TlScenes::GAMES_BOOK}, "GameRegular"},
        {{TlScenes::GAME_REGULAR, TlScenes::GAMES_BOOK, TlScenes::ARENA_MENU, TlScenes::ARENA}, "ArenaMenu"},
        {{TlScenes::GAME_REGULAR, TlScenes::GAMES_BOOK, TlScenes::GAME_REGULAR}, "MainMenu"},
        {{TlScenes::GAME_REGULAR, TlScenes::GAMES_BOOK, TlScenes::MAIN_MENU, TlScenes::DRESSER}, "MainMenu"},
    };
    for (const Case& c : cases) {
        world->LoadSceneNow("MainMenu");
        // The history is static and still holds the previous case's path, so it is emptied once
        // the starting scene is in place.
        TlSceneManager::ResetHistory();
        for (TlScenes scene : c.path) {
            ASSERT_TRUE(TlSceneManager::Load(scene));
            // The load happens in this frame. Without it the next request would come before the
            // scene had changed.
            Step();
        }
        EXPECT_EQ(TlSceneManager::CameFrom(), c.cameFrom) << c.path.size() << " scenes";
    }

    // Going back takes the step back and keeps the rest of the way.
    world->LoadSceneNow("MainMenu");
    TlSceneManager::ResetHistory();
    for (TlScenes scene : {TlScenes::GAME_REGULAR, TlScenes::ARENA_MENU, TlScenes::ARENA}) {
        TlSceneManager::Load(scene);
        StepFor(0.6); // settled: faded in
    }
    // Starts in Arena and takes one step back each time. If going back were recorded as a new step
    // forward, the second round would return to Arena instead of reaching GameRegular.
    for (std::string_view expected : {"ArenaMenu", "GameRegular", "MainMenu"}) {
        EXPECT_TRUE(TlSceneManager::GoBack());
        StepFor(1.2); // the fade out and in
        EXPECT_EQ(world->sceneName(), expected);
    }
}

TEST_F(SceneNavigation, SoundThenSceneWaitsForTheClipInRealTime) {
    world->LoadSceneNow("MainMenu");
    engine::AudioMixer mixer;
    auto source = mixer.CreateSource();
    auto clip = std::make_shared<engine::AudioClip>();
    // 22050 samples last half a second at 44100 samples per second. The waits below fall on either
    // side of that length.
    clip->samples.assign(22050, 0.0f); // half a second
    source->SetClip(clip);
    engine::GameObject& button = world->CreateObject("play");
    auto& changer = *Changer();
    engine::Time::setTimeScale(0.0f); // real seconds count even in a pause
    TlSceneManager::LoadScene(changer, TlScenes::GAME_EGG, source.get());
    EXPECT_TRUE(source->IsPlaying());
    // At 0.4 s the clip still has 0.1 s to go. The next 0.2 s carry the time past its end, and the
    // scene changes without a further fade-out.
    StepFor(0.4);
    EXPECT_EQ(world->sceneName(), "MainMenu");
    StepFor(0.2);
    EXPECT_EQ(world->sceneName(), "GameEgg");
    (void)button;
}

#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"

TEST_F(SceneNavigation, FadeCoversTheWholeInterfaceAndTakesTapsWhileItShows) {
    engine::Scenes::Register("Menu", [](engine::World& w) {
        // Added before the button on purpose: in plain creation order the button would lie on top,
        // so the fade has to put itself last.
        SceneChanger::AddTo(w);
        auto& button = w.CreateObject("ui").AddComponent<engine::UiElement>().Build<engine::Button>("play", "Play");
        // Fills the whole canvas, so the tested point lies on the button as well as on the fade
        // and the order alone decides which one is hit.
        button.transform = engine::RectTransform::Stretch();
        button.onClick = [&w] { w.CreateObject("pressed"); };
    });
    world->LoadSceneNow("Menu");
    engine::UiCanvas& canvas = engine::UiRoot::Of(*world).Canvas();
    Step();
    engine::Widget* fade = canvas.FindByName(SceneChanger::FADE_WIDGET);
    ASSERT_NE(fade, nullptr);
    // Later children lie over earlier ones, so the last child of the root covers the rest and
    // receives the tap.
    EXPECT_EQ(canvas.Root().Children().back().get(), fade); // over the menu built before it
    canvas.Layout();
    EXPECT_EQ(canvas.HitTest({540, 960}), fade); // a tap on "Play" hits the black screen

    StepFor(0.6);
    // Positions are worked out again before the hit test, now that the fade no longer takes part.
    canvas.Layout();
    EXPECT_EQ(canvas.FindByName(SceneChanger::FADE_WIDGET), nullptr); // cleared: hidden
    EXPECT_NE(canvas.HitTest({540, 960}), nullptr);
    EXPECT_EQ(canvas.HitTest({540, 960})->Name(), "play");

    TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR);
    StepFor(0.6);
    EXPECT_EQ(world->sceneName(), "GameRegular");
    Step();
    // The old scene's black screen went with it; the new scene has its own.
    int fades = 0;
    for (const auto& child : canvas.Root().Children())
        if (child->Name() == SceneChanger::FADE_WIDGET) ++fades;
    // None would mean the new scene brought no fade of its own; two would mean the old one stayed
    // on the canvas, which outlives the scene.
    EXPECT_EQ(fades, 1);
}
