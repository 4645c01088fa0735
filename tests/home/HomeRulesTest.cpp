// The home scene's rules that the scenarios cannot pin down exactly: turning, cameras, the mover's
// cancel and arrival, droppings' placement and dice, the evolution offer and the stage statistics.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/models/DragonModel.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonController.h"
#include "game/pet/DragonLoader.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "game/pet/Game.h"
#include "game/pet/GameCamera.h"
#include "game/pet/IzoCamera.h"
#include "game/pet/TouchCamera.h"
#include "game/pet/VerticalSafeBoundaries.h"
#include "game/progression/StatsMemory.h"
#include "game/scenes/home/HomeLayout.h"
#include "game/scenes/home/HomeTemplates.h"
#include "game/scenes/home/HomeTerrain.h"
#include "support/StoreFixture.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

using namespace tolvane;

namespace {

// The static local loads the controller on the first call and hands the same pointer to later
// calls, so the tests share one parsed asset. The path starts from the source folder, so the
// working directory does not matter.
std::shared_ptr<const engine::AnimatorController> Controller() {
    static const auto c = engine::AnimatorController::Load(std::string(TOLVANE_SOURCE_DIR) + "/assets/" +
                                                           std::string(Animations::CONTROLLER_ASSET));
    return c;
}

// A world with a bare dragon (animator, box, movers) and the droppings' container.
class HomeWorld : public StoreFixture {
protected:
    // The world is a member, so each test gets a new one and objects left behind by one test
    // cannot be found by another.
    engine::World world;
    engine::GameObject* dragon = nullptr;
    // The templates are registered here because the tests refer to droppings and dragons by
    // template name alone. The dragon gets its tag as well as its name, since a tag search is how
    // loaded dragons are recognised too.
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Time::Reset();
        HomeTemplates::Register();
        dragon = &world.CreateObject("Dragon");
        dragon->SetTag(std::string(Tags::DRAGON));
        dragon->AddComponent<engine::Animator>(Controller());
        dragon->AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        dragon->AddComponent<DragonMover>();
        dragon->AddComponent<DragonController>();
        // Droppings become children of this object, as the test of the stored droppings checks, so
        // it exists before any Game component draws them.
        world.CreateObject(std::string(Names::POOPS));
    }
    // Runs whole frames of 0.05 s. A time between two multiples is rounded up: 0.12 s takes three
    // frames, at t = 0, 0.05 and 0.1. The sum is kept in a float, so leave a margin around any
    // moment a test wants to pin down.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) world.Frame(0.05);
    }
};

} // namespace

TEST(DragonTurning, CloserTargetsTurnFaster) {
    struct Case {
        float distance, speed;
    };
    // The rows fit k / (distance + 1) + 1.5, with k falling in steps. At 0.5 that is 9 / 1.5 + 1.5
    // = 7.5, and at 3 it is 5 / 4 + 1.5 = 2.75. The rows at 1.0 and 8.0 sit on borders: 1.0
    // already has the smaller k of 6, and from 8.0 on just the base speed of 1.5 is left.
    const Case cases[] = {{0.5f, 9.0f / 1.5f + 1.5f},
                          {1.0f, 6.0f / 2.0f + 1.5f},
                          {3.0f, 5.0f / 4.0f + 1.5f},
                          {7.9f, 4.0f / 8.9f + 1.5f},
                          {8.0f, 1.5f},
                          {10.0f, 1.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DragonMover::TurnSpeed(c.distance), c.speed) << c.distance;
}

TEST(DragonTurning, TurnsInTheHorizontalPlaneAndKeepsItsRotationWithNoDirection) {
    // The quaternion takes w first, so this is the identity and the dragon starts out facing +z.
    const glm::quat start(1, 0, 0, 0);
    // A full turn towards a target to the right and far above only turns about the vertical axis.
    const glm::quat q = DragonMover::TurnTowards(start, glm::vec3(0), glm::vec3(10, 50, 0), 1.0f);
    // Turning +z by the result shows where the dragon now looks. It must be straight along +x,
    // although the target is five times as far up as it is sideways.
    const glm::vec3 forward = q * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    // A target straight above (or on the spot) gives no direction: the rotation stays.
    const glm::quat turned = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
    // Position and target share x and z, so the horizontal direction has length zero and cannot be
    // normalised. A dot product of 1 between unit quaternions means that they are the same
    // rotation.
    const glm::quat same = DragonMover::TurnTowards(turned, glm::vec3(3, 0, 3), glm::vec3(3, 9, 3), 1.0f);
    EXPECT_NEAR(glm::dot(same, turned), 1.0f, 1e-6f);
}

TEST(HomeCameras, OrbitAnglesStageDistancesAndLimits) {
    GameCamera cam;
    cam.setY(-10.0f);
    cam.setX(-30.0f);
    cam.NormalizeAngles();
    EXPECT_FLOAT_EQ(cam.y, 90.0f); // -10 -> 350 -> clamped to 90
    // The horizontal angle is wrapped into the circle, -30 + 360 = 330, but gets no clamp like the
    // one on y.
    EXPECT_FLOAT_EQ(cam.x, 330.0f);
    struct Case {
        DragonStadium stage;
        float d, min, max, fetch;
    };
    // NEWBORN shares the row of BABY, and ADULT_WITH_EGG that of ADULT. A change to one stage's
    // distances therefore has to be made for its partner too.
    const Case cases[] = {{DragonStadium::BABY, 17.5f, 10, 40, 24},
                          {DragonStadium::NEWBORN, 17.5f, 10, 40, 24},
                          {DragonStadium::TEEN, 22, 15, 40, 28},
                          {DragonStadium::ADULT, 24, 20, 42, 30},
                          {DragonStadium::ADULT_WITH_EGG, 24, 20, 42, 30}};
    for (const Case& c : cases) {
        const auto d = GameCamera::DistancesFor(c.stage);
        EXPECT_EQ(d.distance, c.d);
        EXPECT_EQ(d.distanceMin, c.min);
        EXPECT_EQ(d.distanceMax, c.max);
        EXPECT_EQ(d.fetch, c.fetch);
    }
    IzoCamera izo;
    // Zero and negative distances count as not set and give the default of 45. A positive one is
    // clamped to 30..100, so 10 becomes 30 and not 45.
    EXPECT_EQ(izo.ValidDistance(0.0f), 45.0f);
    EXPECT_EQ(izo.ValidDistance(-3.0f), 45.0f);
    EXPECT_EQ(izo.ValidDistance(120.0f), 100.0f);
    EXPECT_EQ(izo.ValidDistance(10.0f), 30.0f);
}

TEST(HomeCameras, PanStaysWithinTheHomeAndFollowNeverOvershoots) {
    TouchCamera rig;
    // The home is a square around (505, 505) that reaches 665 each way, and its edge belongs to
    // it. The corner (1170, -160) is still inside, while x = 1170.5 or z = -161 is out.
    EXPECT_TRUE(rig.InsideBounds(glm::vec3(505 + 665, 0, 505 - 665)));
    EXPECT_FALSE(rig.InsideBounds(glm::vec3(505 + 665.5f, 0, 505)));
    EXPECT_FALSE(rig.InsideBounds(glm::vec3(505, 0, 505 - 666)));
    // A finger moving right slides the map along with it: the rig goes left, five times the scaled move.
    const glm::vec3 move =
        TouchCamera::PanMove(glm::vec2(100, 0), 10.0f, 1000.0f, glm::vec3(1, 0, 0), glm::vec3(0, 0, 1));
    EXPECT_NEAR(move.x, -10.0f, 1e-4f);
    EXPECT_NEAR(move.z, 0.0f, 1e-4f);
    const glm::vec3 step = TouchCamera::FollowStep(glm::vec3(0), glm::vec3(10, 0, 0), 0.01f);
    EXPECT_NEAR(step.x, 0.25f, 1e-5f);
    // The last argument is a thousand times the one above, so a step that simply grew with it
    // would run far past a target one unit away. The result has to land exactly on the target.
    EXPECT_EQ(TouchCamera::FollowStep(glm::vec3(0), glm::vec3(1, 0, 0), 10.0f), glm::vec3(1, 0, 0));
}

TEST_F(HomeWorld, MoverArrivesOnceAndACancelledWalkNeverRunsItsAction) {
    auto* mover = dragon->GetComponent<DragonMover>();
    auto* animator = dragon->GetComponent<engine::Animator>();
    // A counter and not a flag, so that an action run again on the frames after the arrival would
    // show up.
    int arrived = 0;
    mover->SetDestination(glm::vec3(0, 0, 6), glm::vec3(0, 0, 6), {}, [&] { ++arrived; });
    // The walk flag is up before any frame has run: SetDestination itself starts the motion.
    EXPECT_TRUE(animator->GetBool(Animations::WALK));
    Play(3.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(animator->GetBool(Animations::WALK));
    // The fixture's box is one unit long, so its front face touches z = 6 when the centre is at
    // 5.5. The tolerance leaves room for the length of a frame's step.
    EXPECT_NEAR(dragon->transform().position().z, 5.5f, 0.4f); // the box reaches the point

    // A new command takes over: the old walk's action never runs.
    int first = 0, second = 0;
    // This target lies behind the dragon and far off, so 0.2 s later the walk is certainly still
    // under way when the next command replaces it.
    mover->SetDestination(glm::vec3(0, 0, -20), glm::vec3(0, 0, -20), {}, [&] { ++first; });
    Play(0.2f);
    mover->SetDestination(glm::vec3(0, 0, 8), glm::vec3(0, 0, 8), {}, [&] { ++second; });
    Play(6.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A path walk cancels a straight one without its action, and the other way round.
    int straight = 0;
    mover->SetDestination(glm::vec3(30, 0, 8), glm::vec3(30, 0, 8), {}, [&] { ++straight; });
    dragon->GetComponent<DragonController>()->Cancel();
    dragon->GetComponent<DragonController>()->SetDestination(glm::vec3(0, 0, 0));
    // No frame has run since the path walk was ordered, so the straight walk must be dropped at
    // once and not on the mover's next update.
    EXPECT_FALSE(mover->goToDestination);
    Play(0.2f);
    EXPECT_EQ(straight, 0);
}

TEST_F(HomeWorld, AContactThatStopsTheWalkCountsAsArrival) {
    auto* mover = dragon->GetComponent<DragonMover>();
    int arrived = 0;
    // The target is much too far for half a second of walking, so an arrival counted below cannot
    // come from reaching it.
    mover->SetDestination(glm::vec3(0, 0, 50), glm::vec3(0, 0, 50), {}, [&] { ++arrived; });
    Play(0.5f);
    // Clearing the walk flag from outside has the effect of a contact. The mover finds on a
    // following frame that the walk has stopped, ends it and runs the action.
    dragon->GetComponent<engine::Animator>()->SetBool(Animations::WALK, false);
    Play(0.1f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(mover->goToDestination);
}

TEST_F(HomeWorld, DroppingsFollowTheHungerRuleAndLandBehindTheDragon) {
    auto& game = world.CreateObject("Game").AddComponent<Game>();
    game.poop = std::string(HomeTemplates::POOP);
    dragon->transform().SetPosition(glm::vec3(100, 0, 100));
    dragon->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // facing +x
    // Lets the Game component start while the stored list is still empty, so its first drawing
    // adds nothing to the counts below.
    world.Frame(0.02);
    struct Case {
        float hunger, roll;
        bool drops;
    };
    // The rows fit a rule of hunger times roll reaching 50. With hunger 60, a roll of 0.84 gives
    // 50.4 and drops, while 0.83 gives 49.8 and does not. Below 50 even the highest roll is too
    // little: 49 x 1.0 = 49.
    const Case cases[] = {{49.0f, 1.0f, false}, {100.0f, 0.49f, false}, {100.0f, 0.5f, true},
                          {60.0f, 0.84f, true}, {60.0f, 0.83f, false},  {19.0f, 1.0f, false}};
    // Droppings stay in the world from row to row, so this is a running total, and it ends at two.
    std::size_t expected = 0;
    for (const Case& c : cases) {
        DragonMemory::SetHunger(c.hunger);
        game.random = [roll = c.roll] { return roll; };
        game.MakePoop();
        if (c.drops) ++expected;
        EXPECT_EQ(world.FindGameObjectsWithTag(Tags::POOP).size(), expected) << c.hunger << " " << c.roll;
    }
    const auto stored = DragonMemory::GetPoopsPositions();
    ASSERT_EQ(stored.size(), 2u);
    // The dragon stands at x = 100 facing +x, so 95 is five units behind its back, with z
    // unchanged.
    EXPECT_NEAR(stored[0].x, 95.0f, 1e-3f);
    EXPECT_NEAR(stored[0].z, 100.0f, 1e-3f);
    // Not idle (walking): no dropping whatever the dice.
    DragonMemory::SetHunger(100.0f);
    game.random = [] { return 1.0f; };
    // Hunger 100 with a roll of 1 would pass the dice, so the walk is what holds the dropping
    // back. The frames that follow give the animator time to leave its idle state.
    dragon->GetComponent<engine::Animator>()->SetBool(Animations::WALK, true);
    Play(1.0f);
    game.MakePoop();
    EXPECT_EQ(world.FindGameObjectsWithTag(Tags::POOP).size(), 2u);
}

TEST_F(HomeWorld, StoredDroppingsAreRecreatedInOrder) {
    const std::vector<glm::vec3> spots = {{1, 0, 2}, {5, 0, -3}, {-4, 0.5f, 9}};
    DragonMemory::SetPoopsPositions(spots);
    auto& game = world.CreateObject("Game").AddComponent<Game>();
    game.poop = std::string(HomeTemplates::POOP);
    // Called directly, with no frame run, so the component's own start does not draw the list as
    // well.
    game.redrawPoops();
    const auto made = world.FindGameObjectsWithTag(Tags::POOP);
    // The loop below indexes the found objects by spot, so the test has to end here if the counts
    // differ.
    ASSERT_EQ(made.size(), spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_NEAR(glm::length(made[i]->transform().position() - spots[i]), 0.0f, 1e-4f) << i;
        EXPECT_EQ(made[i]->name(), "Poop");
        EXPECT_EQ(made[i]->transform().parent(), &world.Find(Names::POOPS)->transform());
    }
}

// A store with more droppings than the home holds (damaged or hand-made): the scene shows the
// first ones up to the limit, and no new one falls while it is full.
TEST_F(HomeWorld, StoredDroppingsBeyondTheLimitAreNotShown) {
    std::vector<glm::vec3> spots;
    // Lays the spots out in rows of fifty so that no two coincide: number 123 goes to x = 23, z =
    // 2.
    for (size_t i = 0; i < Game::MAX_POOPS + 100; ++i) spots.emplace_back(float(i % 50), 0.0f, float(i / 50));
    DragonMemory::SetPoopsPositions(spots);
    auto& game = world.CreateObject("Game").AddComponent<Game>();
    game.poop = std::string(HomeTemplates::POOP);
    world.Frame(0.02); // the controller's start draws the stored droppings
    EXPECT_EQ(world.FindGameObjectsWithTag(Tags::POOP).size(), Game::MAX_POOPS);
    EXPECT_EQ(DragonMemory::GetPoopsPositions().size(), spots.size()) << "the stored list is kept as it is";
    // Full hunger and the highest roll satisfy the dice, which leaves the limit as the reason why
    // nothing falls.
    DragonMemory::SetHunger(100.0f);
    game.random = [] { return 1.0f; };
    game.MakePoop();
    EXPECT_EQ(world.FindGameObjectsWithTag(Tags::POOP).size(), Game::MAX_POOPS);
}

TEST_F(HomeWorld, TheEvolutionOfferStartsOnceAndOnlyForAnAwakeBabyOrTeen) {
    auto& button = world.CreateObject("Button");
    button.SetActive(false);
    auto& game = world.CreateObject("Game").AddComponent<Game>();
    // The game gets a weak handle: the world owns the button, and the game just shows it.
    game.dragonEvolutionButton = button.Weak();
    // Progress is high enough for an evolution throughout, so a refusal below comes from the stage
    // or from sleep.
    DragonMemory::setEvolutionProgress(1000.0f);
    for (DragonStadium stage : {DragonStadium::ADULT, DragonStadium::ADULT_WITH_EGG, DragonStadium::NEWBORN}) {
        DragonMemory::setDragonStadium(stage);
        game.TryToEvolveDragon();
        EXPECT_FALSE(world.Find(Names::EVOLUTION_EFFECT)) << DragonStadiumName(stage);
    }
    DragonMemory::setDragonStadium(DragonStadium::TEEN);
    DragonMemory::putDragonToSleep();
    game.TryToEvolveDragon();
    EXPECT_FALSE(world.Find(Names::EVOLUTION_EFFECT));
    DragonMemory::wakeUpDragon();
    game.TryToEvolveDragon();
    game.TryToEvolveDragon(); // a second offer while the first runs does nothing
    // Looking up the name would give a single object even if there were two, so the effects are
    // counted by hand.
    int effects = 0;
    for (engine::GameObject* o : world.Objects())
        if (o->name() == Names::EVOLUTION_EFFECT) ++effects;
    EXPECT_EQ(effects, 1);
    // The button is still hidden after 7.5 s and shown by 8.2 s. The short second wait pins the
    // delay to that gap.
    Play(7.5f);
    EXPECT_FALSE(button.activeSelf());
    Play(0.7f);
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(HomeWorld, LoaderPicksTheStageModelAndCountsEachStageOnce) {
    auto& loader = world.CreateObject("Loader").AddComponent<DragonLoader>();
    loader.babyDragon = std::string(HomeTemplates::BABY_DRAGON);
    loader.teenDragon = std::string(HomeTemplates::TEEN_DRAGON);
    loader.adultDragon = std::string(HomeTemplates::ADULT_DRAGON);
    struct Case {
        DragonStadium stage;
        const char* name;
        Stat stat;
        int after;
    };
    // The rows share one store, so their order matters. The second TEEN row must leave the count
    // at 1. NEWBORN loads the baby model yet leaves the baby count at 0, which is why BABY comes
    // later and finds it unused.
    const Case cases[] = {{DragonStadium::NEWBORN, "BabyDragon", Stat::EVOLUTION_FIRST_BABY, 0},
                          {DragonStadium::TEEN, "TeenDragon", Stat::EVOLUTION_FIRST_TEENAGER, 1},
                          {DragonStadium::TEEN, "TeenDragon", Stat::EVOLUTION_FIRST_TEENAGER, 1},
                          {DragonStadium::BABY, "BabyDragon", Stat::EVOLUTION_FIRST_BABY, 1},
                          {DragonStadium::ADULT, "AdultDragon", Stat::EVOLUTION_FIRST_ADULT, 1}};
    for (const Case& c : cases) {
        DragonMemory::setDragonStadium(c.stage);
        engine::GameObject* made = loader.LoadDragon();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name(), c.name);
        EXPECT_TRUE(made->CompareTag(Tags::DRAGON));
        EXPECT_EQ(StatsMemory::GetStat(c.stat), c.after) << c.name;
        // The model is removed, and a frame run, before the next row loads its own.
        world.Destroy(made);
        world.Frame(0.02);
    }
}

TEST_F(HomeWorld, ADragonOutOfBoundsIsPutBack) {
    // The component is not handed this object, so it has to find it in the world by itself.
    auto& back = world.CreateObject("DragonReturnPoint");
    back.transform().SetPosition(glm::vec3(508, 0.1f, 526));
    dragon->AddComponent<VerticalSafeBoundaries>();
    for (float y : {-30.0f, 200.0f}) {
        dragon->transform().SetPosition(glm::vec3(0, y, 0));
        // The return need not be immediate: it may take up to 5.2 s. Starting from x = 0 makes the
        // jump to 508 plain.
        Play(5.2f);
        EXPECT_NEAR(dragon->transform().position().x, 508.0f, 1e-3f) << y;
    }
    dragon->transform().SetPosition(glm::vec3(0, 150, 0));
    Play(5.2f);
    // A height of 150 lies within the limits, so after the same wait the dragon must be exactly
    // where it was.
    EXPECT_EQ(dragon->transform().position().y, 150.0f);
}

TEST(HomeLayoutData, TheShippedLayoutKeepsTheSpotsTheGameRelies) {
    const HomeLayout& l = HomeLayout::Default();
    EXPECT_EQ(l.centre, DragonMemory::HOME_CENTER);
    EXPECT_EQ(l.dragon.position, DragonMemory::DRAGON_DEFAULT_POSITION);
    EXPECT_EQ(l.fetchSpot, glm::vec3(750, -2, 530));
    EXPECT_EQ(l.buildingSlots.size(), 20u);
    EXPECT_EQ(l.poopsContainer, "Poops");
    const HomeTerrain terrain(l);
    // The terrain is built from the same layout, so these two checks tie the heights of the spots
    // to the ground: 0 under the dragon and -2 at the fetch spot.
    EXPECT_NEAR(terrain.HeightAt(l.dragon.position.x, l.dragon.position.z), 0.0f, 1e-3f);
    EXPECT_NEAR(terrain.HeightAt(l.fetchSpot.x, l.fetchSpot.z), -2.0f, 1e-2f);
    // Every slot and spot stands on dry, fairly level ground, clear of the forests.
    std::vector<glm::vec3> spots = {l.dragon.position, l.cauldron, l.foodShop.position, l.runnerEntrance.position};
    for (const auto& s : l.buildingSlots) spots.push_back(s.position);
    for (const glm::vec3& p : spots) {
        EXPECT_LT(terrain.LakeDepthFactor(p.x, p.z), 0.01f) << p.x << "," << p.z;
        // Compares the ground three units to either side along x. A difference below 1 over six
        // units keeps the slope under about one in six in that direction.
        EXPECT_LT(std::abs(terrain.HeightAt(p.x + 3, p.z) - terrain.HeightAt(p.x - 3, p.z)), 1.0f) << p.x << "," << p.z;
        for (const auto& f : l.forests)
            EXPECT_GT(glm::length(glm::vec2(p.x, p.z) - f.centre), f.radius + 4.0f) << p.x << "," << p.z;
    }
}

TEST_F(HomeWorld, AWalkIntoATreeStopsAtTheTreeAndCountsAsArrival) {
    // The home's dragon as its template makes it: body, kinematic rigid body and contact feeler.
    world.Destroy(dragon);
    world.Frame(0.02);
    engine::GameObject* made = world.Instantiate(HomeTemplates::BABY_DRAGON);
    ASSERT_TRUE(made);
    made->transform().SetPosition(glm::vec3(0, 0.1f, 0));
    auto& tree = world.CreateObject("Tree");
    tree.SetTag(std::string(Tags::FOREST));
    tree.transform().SetPosition(glm::vec3(0, 0, 12));
    // The box is centred at half its height, so it stands on the ground. Its near face is at z =
    // 12 - 1.2 = 10.8.
    tree.AddComponent<engine::BoxCollider>(glm::vec3(2.4f, 7.0f, 2.4f), glm::vec3(0, 3.5f, 0));
    world.Frame(0.02);
    int arrived = 0;
    // The destination lies well beyond the tree. The position checks below therefore show that the
    // one arrival came from the contact and not from reaching z = 30.
    made->GetComponent<DragonMover>()->SetDestination(glm::vec3(0, 0, 30), glm::vec3(0, 0, 30), {}, [&] { ++arrived; });
    Play(6.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(made->transform().position().z, 12.0f);
    EXPECT_GT(made->transform().position().z, 6.0f);
}
