/*
 * Walks a dragon into area entrances by calling OnObjectEnter and OnObjectExit by hand, presses
 * the button that appears, and checks the outcome after stepped frames. An entrance's button
 * exists once the dragon has entered, so tests place the entrance, step, enter and then click. The
 * outcome shows as a scene name, a count of named objects, or calls on the home HUD, which carries
 * the GAME_UI_ACTIONS tag and is either a recording fake or the real UIGame. Sleep and energy are
 * set through DragonMemory, and the time between clicks comes from the fixture's manual clock.
 */
#include "NavigationFixture.h"

#include "game/core/ButtonAction.h"
#include "game/pet/ChangeSceneAreaEntrance.h"
#include "game/building/DragonEntrance.h"
#include "game/pet/DragonRunnerAreaEntrance.h"
#include "game/pet/DrinkerEntrance.h"
#include "game/pet/FeederEntrance.h"
#include "game/pet/FetchingEntrance.h"
#include "game/core/HomeActions.h"
#include "game/pet/ShopBuildingAreaEntrance.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/UIGame.h"

using namespace tolvane;

namespace {

// The home HUD as the entrances see it.
struct FakeHud : engine::Component, HomeActions {
    // Kept in call order, so a test can compare the whole sequence and not just which calls were
    // made.
    std::vector<std::string> calls;
    void OpenNotEnoughEnergyPanel() override { calls.push_back("noEnergy"); }
    void StartFeeding() override { calls.push_back("feed"); }
    void StopExplorationMode() override { calls.push_back("stopExploration"); }
    void StartPlayBallMode() override { calls.push_back("playBall"); }
    void OpenTrainerPage() override { calls.push_back("trainerPage"); }
};

class EntranceTest : public NavigationFixture {
protected:
    // The base SetUp has to run first: it clears the templates and creates the world, so anything
    // registered earlier would be lost.
    void SetUp() override {
        NavigationFixture::SetUp();
        // The builder adds no component. The ButtonAction that Click fetches therefore has to be
        // attached by the entrance code itself.
        engine::Templates::Register("ActivationButton", [](engine::GameObject&) {});
        engine::Templates::Register("ShopPanel", [](engine::GameObject&) {});
        world->LoadSceneNow("GameRegular");
        dragon = &world->CreateObject("dragon");
        dragon->SetTag(std::string(Tags::DRAGON));
        stone = &world->CreateObject("stone");
    }
    // The template name is filled in before OnObjectEnter, which is when the entrance builds its
    // button from it. A test may still replace the name before that call.
    template <class T> T& Place() {
        auto& e = world->CreateObject("entrance").AddComponent<T>();
        e.activationButton = "ActivationButton";
        return e;
    }
    // Tests that skip this helper run without a HUD, which changes what a tired dragon's entrance
    // does.
    FakeHud& InstallHud() {
        engine::GameObject& o = world->CreateObject("hud");
        o.SetTag(std::string(Tags::GAME_UI_ACTIONS));
        return o.AddComponent<FakeHud>();
    }
    // Dereferences the button and its ButtonAction unchecked, so the dragon must have entered and
    // the button must not have been taken away.
    void Click(AreaEntranceBase& e) { e.ActivationButton()->GetComponent<ButtonAction>()->Click(); }
    // Matches the exact name, so a panel made from a template is counted under its name with
    // "(Clone)" appended. Tests step a frame after a change before they count.
    size_t Count(std::string_view name) {
        size_t n = 0;
        for (auto* o : world->Objects(true))
            if (o->name() == name) ++n;
        return n;
    }

    // Both objects belong to the world and are created after GameRegular is loaded. Only the
    // dragon is tagged; the stone stands for anything else that might enter.
    engine::GameObject* dragon = nullptr;
    engine::GameObject* stone = nullptr;
};

} // namespace

TEST_F(EntranceTest, ButtonFollowsTheDragonAndHidesWhileItSleeps) {
    auto& e = Place<ChangeSceneAreaEntrance>();
    Step();
    e.OnObjectEnter(*stone); // anything else entering makes no button
    EXPECT_EQ(e.ActivationButton(), nullptr);

    e.OnObjectEnter(*dragon);
    engine::GameObject* button = e.ActivationButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), AreaEntranceBase::ACTIVATION_BUTTON_NAME);
    EXPECT_TRUE(button->activeSelf());

    DragonMemory::putDragonToSleep();
    // The entrance picks up the sleep state during a frame, so the change is visible after this
    // step.
    Step();
    EXPECT_EQ(e.ActivationButton(), button); // hidden, not destroyed
    EXPECT_FALSE(button->activeSelf());
    DragonMemory::wakeUpDragon();
    Step();
    EXPECT_EQ(e.ActivationButton(), button);
    EXPECT_TRUE(button->activeSelf());

    e.OnObjectEnter(*dragon); // entering again replaces the button
    Step();
    EXPECT_EQ(Count(AreaEntranceBase::ACTIVATION_BUTTON_NAME), 1u);
    e.OnObjectExit(*dragon);
    Step();
    EXPECT_EQ(e.ActivationButton(), nullptr);
    EXPECT_EQ(Count(AreaEntranceBase::ACTIVATION_BUTTON_NAME), 0u);
}

TEST_F(EntranceTest, DragonEnteringWhileAsleepGetsAHiddenButton) {
    DragonMemory::putDragonToSleep();
    auto& e = Place<FeederEntrance>();
    Step();
    // No frame runs between entering and the checks: the button has to be hidden from the moment
    // it is made, not by a later update.
    e.OnObjectEnter(*dragon);
    ASSERT_NE(e.ActivationButton(), nullptr);
    EXPECT_FALSE(e.ActivationButton()->activeSelf());
}

TEST_F(EntranceTest, SceneEntranceFadesToItsScene) {
    auto& e = Place<ChangeSceneAreaEntrance>();
    e.scene = TlScenes::DRESSER;
    // Lets the fade-in of GameRegular finish, so that the click starts a fade-out from a clear
    // screen.
    StepFor(0.6);
    e.OnObjectEnter(*dragon);
    Click(e);
    // The fade-out has to cover the screen before the load happens, and 0.6 s is long enough for
    // both.
    StepFor(0.6);
    EXPECT_EQ(world->sceneName(), "Dresser");
}

TEST_F(EntranceTest, ShopClicksCloserThan100msToThePreviousClickAreIgnored) {
    auto& e = Place<ShopBuildingAreaEntrance>();
    e.shop = "ShopPanel";
    Step();
    e.OnObjectEnter(*dragon);
    Click(e);
    Step(0.05);
    Click(e); // 50 ms later
    Step(0.08);
    Click(e); // 80 ms after the ignored one
    Step();
    EXPECT_EQ(Count("ShopPanel(Clone)"), 1u);
    // With the plain frame before it, about 117 ms have passed since the last ignored click. That
    // exceeds 100 ms, so the next click opens a second panel.
    Step(0.1);
    Click(e);
    Step();
    EXPECT_EQ(Count("ShopPanel(Clone)"), 2u);
}

// A press the shared tap guard refuses still becomes the shop's previous click: a third press
// 110 ms after the first but 80 ms after the refused one opens nothing.
TEST_F(EntranceTest, AClickRefusedByTheTapGuardIsTheShopsPreviousClick) {
    auto& e = Place<ShopBuildingAreaEntrance>();
    e.shop = "ShopPanel";
    Step();
    e.OnObjectEnter(*dragon);
    Click(e);
    Step(0.03);
    Click(e); // refused by the 50 ms guard
    Step(0.08);
    Click(e);
    Step();
    // If the refused press did not count, the third would be 110 ms after its predecessor, clear
    // the 100 ms limit and make this 2.
    EXPECT_EQ(Count("ShopPanel(Clone)"), 1u);
}

// The entrance's press has passed the tap guard: the home's feeding step takes no second test.
TEST_F(EntranceTest, TheCauldronsPressStartsFeedingOnTheHomeHud) {
    engine::GameObject& hudObject = world->CreateObject("hud");
    hudObject.SetTag(std::string(Tags::GAME_UI_ACTIONS));
    auto& hud = hudObject.AddComponent<UIGame>();
    engine::GameObject& feederObject = world->CreateObject("feeder");
    feederObject.SetTag(std::string(Tags::FEEDER));
    auto& feeder = Place<FeederEntrance>();
    Step();
    feeder.OnObjectEnter(*dragon);
    Click(feeder);
    // No time passes between the click and this check. A second guard test at the same instant
    // would refuse the call and the mode would not change.
    EXPECT_EQ(hud.mode(), UIGame::Mode::FEEDING);
    EXPECT_EQ(feeder.ActivationButton(), nullptr);
}

TEST_F(EntranceTest, RunnerEntranceSendsATiredDragonBack) {
    FakeHud& hud = InstallHud();
    // Exactly 20 still counts as tired, while 20.5 further down is enough: the limit itself is
    // excluded.
    DragonMemory::SetEnergy(20.0f);
    auto& e = Place<DragonRunnerAreaEntrance>();
    Step();
    e.OnObjectEnter(*dragon);
    Click(e);
    Step();
    EXPECT_EQ(hud.calls, std::vector<std::string>{"noEnergy"});
    EXPECT_EQ(world->sceneName(), "GameRegular");

    // The runner's building does the same.
    auto& building = world->CreateObject("runnerBuilding").AddComponent<DragonEntrance>();
    building.SetItemId("ITEM_003_DRAGON_RUNNER_ENTRANCE");
    // GetOnEnterAction returns a callable and the second pair of parentheses runs it, so this call
    // does not go through a button.
    building.GetOnEnterAction()();
    EXPECT_EQ(hud.calls.size(), 2u);

    DragonMemory::SetEnergy(20.5f);
    // Moves the clock past the 50 ms tap guard, so a refused press cannot be mistaken for a
    // refused dragon.
    Step(0.06);
    Click(e);
    Step();
    EXPECT_EQ(world->sceneName(), "DragonRunnerMenu");
}

// With no HUD there is nothing to open the energy panel on, so an energy of 5, well under the
// limit, does not stop the load.
TEST_F(EntranceTest, RunnerEntranceWithoutHudLoadsTheMenuEvenWhenTired) {
    DragonMemory::SetEnergy(5.0f);
    auto& building = world->CreateObject("runnerBuilding").AddComponent<DragonEntrance>();
    Step();
    building.HandleOnEnterButton();
    Step();
    EXPECT_EQ(world->sceneName(), "DragonRunnerMenu");
}

TEST_F(EntranceTest, FeederFetchingAndDrinkerEntrancesAskTheHome) {
    FakeHud& hud = InstallHud();
    auto& feeder = Place<FeederEntrance>();
    auto& fetching = Place<FetchingEntrance>();
    auto& drinker = Place<DrinkerEntrance>();
    int drinks = 0;
    // The drinker entrance reports through this callback and not through the HUD, which is why the
    // expected HUD calls hold no entry for it.
    drinker.drinker = [&] { ++drinks; };
    Step();
    for (AreaEntranceBase* e : std::initializer_list<AreaEntranceBase*>{&feeder, &fetching, &drinker}) {
        e->OnObjectEnter(*dragon);
        Click(*e);
        Step(0.06); // past the shared tap guard
    }
    Step();
    // One press on the fetching entrance yields two calls, and exploration has to stop before ball
    // play starts.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"feed", "stopExploration", "playBall"}));
    EXPECT_EQ(feeder.ActivationButton(), nullptr); // feeding takes the button away
    EXPECT_EQ(drinks, 1);

    drinker.HideButton();
    Step();
    EXPECT_EQ(drinker.ActivationButton(), nullptr);
    // Brings the button back at once, without a new OnObjectEnter and without a frame.
    drinker.ShowButton();
    EXPECT_NE(drinker.ActivationButton(), nullptr);
}

#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"

TEST_F(EntranceTest, ActivationButtonOnTheInterfacePressesTheEntrance) {
    engine::Templates::Register("UiActivationButton", [](engine::GameObject& root) {
        root.AddComponent<engine::UiElement>().Build<engine::Button>("enter-button", "Enter");
    });
    FakeHud& hud = InstallHud();
    auto& feeder = Place<FeederEntrance>();
    // Replaces the name set by Place. This must come before the dragon enters, because the button
    // is built at that point.
    feeder.activationButton = "UiActivationButton";
    Step();
    feeder.OnObjectEnter(*dragon);
    auto* element = feeder.ActivationButton()->GetComponent<engine::UiElement>();
    ASSERT_NE(element, nullptr);
    auto* widget = dynamic_cast<engine::Button*>(element->Root());
    ASSERT_NE(widget, nullptr);
    // Presses the widget itself instead of the ButtonAction, so the entrance must have connected
    // its action to the widget's onClick too.
    widget->onClick();
    EXPECT_EQ(hud.calls, std::vector<std::string>{"feed"});
}

#include "game/pet/UIGame.h"

TEST_F(EntranceTest, TheHomeHudIsWhatTheEntrancesAsk) {
    engine::GameObject& hud = world->CreateObject("hud");
    hud.SetTag(std::string(Tags::GAME_UI_ACTIONS));
    auto& ui = hud.AddComponent<UIGame>();
    // The lookup goes by interface. The cast makes both sides HomeActions pointers, since that
    // base may sit at another address than the UIGame object.
    EXPECT_EQ(hud.GetComponent<HomeActions>(), static_cast<HomeActions*>(&ui));
}
