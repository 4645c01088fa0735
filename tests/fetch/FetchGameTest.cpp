/*
 * Tests the ball-fetching game from the throw arithmetic up to the coin field and its pay-out.
 * ThrowRules and GameDebugOptions are called directly, while the rest runs in a small world with a
 * tagged ground, dragon and camera, built afresh for each test. Balls are put into a chosen state
 * with setBallState and then moved on either by one call to Step or by whole frames, which also
 * lets a delayed grab arrive. Sounds go to a recording player, so a test can check what was heard.
 */
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Layers.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/minigames/fetch/ElementGenerator.h"
#include "game/minigames/fetch/FetchingBallGame.h"
#include "game/minigames/fetch/GameDebugOptions.h"
#include "game/minigames/fetch/ThrowRules.h"
#include "game/minigames/fetch/ThrowableBall.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "game/progression/Coin.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/StatsMemory.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

using namespace tolvane;
using State = ThrowableBall::BallState;

namespace {

// Options 1 to 6 each have their own speed. Everything else tried here, 0, 7 and -3, gives 10000,
// the same as option 3, so a bad option still yields a usable throw.
TEST(ThrowRulesTest, SpeedOptions) {
    const struct {
        int option;
        float speed;
    } cases[] = {{0, 10000}, {1, 5000},  {2, 7500},  {3, 10000}, {4, 12500},
                 {5, 15000}, {6, 20000}, {7, 10000}, {-3, 10000}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ThrowRules::SpeedFor(c.option), c.speed) << c.option;
    // The default option with a flick of a tenth of a second.
    EXPECT_FLOAT_EQ(ThrowRules::SpeedFor(GameDebugOptions::DEFAULT_BALL_SPEED) * 0.1f, 1500.0f);
}

// Each axis has its own rule, and z is forward. Forward, 1000 * 0.5 = 500 is under the limit of
// 750 and becomes 500 * 2.75 = 1375, while 1000 * 2 is cut to 750 before the same factor.
// Sideways, 1000 * 2 comes out as 500, a quarter. Upwards, 1000 comes out as 325, but downwards it
// passes unchanged as -1000. A backward move still gives a small positive push of 13.75.
TEST(ThrowRulesTest, Force) {
    const struct {
        const char* what;
        float speed;
        glm::vec3 moved, force;
    } cases[] = {
        {"towards the camera: a token push away", 1500, {0, 0, -0.2f}, {0, 0, 13.75f}},
        {"forward within the limit", 1000, {0, 0, 0.5f}, {0, 0, 1375}},
        {"forward over the limit", 1000, {0, 0, 2}, {0, 0, 750 * 2.75f}},
        {"sideways damped", 1000, {2, 0, 0}, {500, 0, 0}},
        {"upwards at most", 1000, {0, 1, 0.1f}, {0, 325, 275}},
        {"downwards not limited", 1000, {0, -1, 0}, {0, -1000, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec3 f = ThrowRules::Force(c.speed, c.moved);
        EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.what;
        EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.what;
        EXPECT_NEAR(f.z, c.force.z, 1e-3f) << c.what;
    }
}

// Stores a copy of each clip name, because a string_view may point at text that is gone by the
// time the test looks at it.
struct RecordingPlayer : engine::SoundPlayer {
    std::vector<std::string> played;
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

// Nothing hands the dragon or the camera to a ball. They stand in the world marked only by their
// tags, so changing a tag here changes what the game code can find.
class FetchTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The hit effect has a template that builds nothing: a ball that lands can create it by
        // name without adding colliders that would disturb the scene.
        engine::Templates::Register("test/hit", [](engine::GameObject&) {});
        engine::Templates::Register("test/coin", [](engine::GameObject& root) {
            root.AddComponent<engine::SphereCollider>(1.0f).SetTrigger(true);
            root.AddComponent<Coin>().coinType = CoinType::FETCH;
        });
        ground = &world.CreateObject("Ground");
        ground->SetTag(std::string(Tags::TERRAIN));
        ground->SetLayer(Layers::TERRAIN);
        ground->AddComponent<engine::BoxCollider>(glm::vec3(400, 1, 400), glm::vec3(0, -0.5f, 0));
        dragon = &world.CreateObject("Dragon");
        dragon->SetTag(std::string(Tags::DRAGON));
        dragon->AddComponent<DragonMover>();
        grabber = &dragon->AddComponent<AnimateRegular>();
        camera = &world.CreateObject("Camera");
        camera->SetTag(std::string(Tags::MAIN_CAMERA));
        camera->transform().SetPosition(glm::vec3(0, 3, -24));
    }
    // Time moves in fixed steps of a sixtieth of a second, so Frames(100) is about 1.67 seconds of
    // game time on every machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    // Builds a ball with the sphere, the body and the sound and effect names that the tests rely
    // on. The returned reference is valid only until the ball's object is destroyed.
    ThrowableBall& Ball(const glm::vec3& at) {
        engine::GameObject& o = world.CreateObject(std::string(Names::FETCHING_BALL));
        o.AddComponent<engine::SphereCollider>(ThrowableBall::RADIUS);
        o.AddComponent<engine::Rigidbody>();
        auto& ball = o.AddComponent<ThrowableBall>();
        ball.audioSource = &sound;
        ball.basicSound = "land";
        ball.fxHitEffect = "test/hit";
        // The first frame runs before the position is set, so nothing that happens in that frame
        // can shift the ball away from the place the test asked for.
        Frames(1);
        o.transform().SetPosition(at);
        return ball;
    }
    engine::GameObject* ground = nullptr;
    engine::GameObject* dragon = nullptr;
    engine::GameObject* camera = nullptr;
    AnimateRegular* grabber = nullptr;
    RecordingPlayer sound;
};

// Each state's step hands on to the next within the frame, as far as the ball's distance allows.
TEST_F(FetchTest, ChaseStepsWithinOneFrame) {
    // The dragon stands at the origin and the ball lies on the z axis, so the first number is
    // exactly the distance between them. From THROWN, 30 is too far to change anything, 10 and 9
    // reach TOUCH_GROUND_FETCH, and 2 goes through to PREPARE_PICK in the same call. Starting in
    // TOUCH_GROUND_FETCH, 1 is close enough for the pick and 5 is not. PICK_UP moves on to RETURN
    // even at 5.
    const struct {
        float distance;
        State from, after;
    } cases[] = {
        {30.0f, State::THROWN, State::THROWN},
        {10.0f, State::THROWN, State::TOUCH_GROUND_FETCH},
        {9.0f, State::THROWN, State::TOUCH_GROUND_FETCH},
        {2.0f, State::THROWN, State::PREPARE_PICK},
        {1.0f, State::TOUCH_GROUND_FETCH, State::PREPARE_PICK},
        {5.0f, State::TOUCH_GROUND_FETCH, State::TOUCH_GROUND_FETCH},
        {5.0f, State::PICK_UP, State::RETURN},
    };
    for (const auto& c : cases) {
        dragon->transform().SetPosition(glm::vec3(0));
        ThrowableBall& ball = Ball(glm::vec3(0, 0, c.distance));
        // The state is entered without a call to Throw, so the test frees the body itself.
        ball.GetComponent<engine::Rigidbody>()->SetKinematic(false);
        ball.setBallState(c.from);
        ball.Step();
        EXPECT_EQ(ball.ballState, c.after) << c.distance << " from " << int(c.from);
        // Each case gets a ball of its own. The old one is removed and a frame is run before the
        // next is made, so two balls never compete for the dragon.
        world.Destroy(ball.gameObject());
        Frames(1);
    }
}

// Back near the camera the fetch ends once: a happier dragon, one fetched ball, a new ball coming.
TEST_F(FetchTest, ReturnFinishesOnce) {
    DragonMemory::SetHappiness(50.0f);
    // The camera is at z -24, so the dragon at -13 is 11 units short of it along z, and that
    // already counts as back. The ball is put at the same z as the dragon.
    dragon->transform().SetPosition(glm::vec3(0, 0, -24 + 11));
    ThrowableBall& ball = Ball(glm::vec3(0, 0, -13));
    ball.setBallState(State::RETURN);
    ball.Step();
    // The second step is the point of the test: were the finish to run again, the count would be 2
    // and the happiness would rise twice.
    ball.Step();
    EXPECT_EQ(StatsMemory::GetStat(Stat::FETCHER_FETCHED_BALLS), 1);
    // One finished fetch lifts happiness from 50 to 64.4, a gain of 14.4.
    EXPECT_NEAR(DragonMemory::getHappiness(), 64.4f, 1e-3f);
}

// The grab picks up the ball it grabbed, and only while that ball waits in the jaw: a quick stop and a
// new ball before the grab lands count no fetch.
TEST_F(FetchTest, GrabPicksUpOnlyItsOwnWaitingBall) {
    dragon->transform().SetPosition(glm::vec3(0));
    ThrowableBall& first = Ball(glm::vec3(0, 0, 1));
    first.GetComponent<engine::Rigidbody>()->SetKinematic(false);
    first.setBallState(State::TOUCH_GROUND_FETCH);
    first.Step();
    ASSERT_EQ(first.ballState, State::PREPARE_PICK);
    // The grab has been started but has not landed yet. Destroying the ball now leaves that grab
    // without its target, and it must not turn to the next ball.
    world.Destroy(first.gameObject());
    ThrowableBall& second = Ball(glm::vec3(0, 0, 40));
    // Long enough for the grab to land, as the third ball shows below: after the same 100 frames
    // it has left PREPARE_PICK.
    Frames(100);
    EXPECT_EQ(second.ballState, State::STANDBY);

    // The control case: with its own ball still waiting, the grab does its work. The second ball
    // is still in the world, 40 units away.
    ThrowableBall& third = Ball(glm::vec3(0, 0, 1));
    third.GetComponent<engine::Rigidbody>()->SetKinematic(false);
    third.setBallState(State::TOUCH_GROUND_FETCH);
    third.Step();
    ASSERT_EQ(third.ballState, State::PREPARE_PICK);
    Frames(100);
    EXPECT_NE(third.ballState, State::PREPARE_PICK);
    // A ball not being picked up ignores a late grab.
    second.PickUp();
    EXPECT_EQ(second.ballState, State::STANDBY);
}

// A throw needs at least three recorded positions and a ball in STANDBY or DRAGGED. Two positions
// are too few, and five do not help a ball that is already thrown, returning or about to be picked
// up.
TEST_F(FetchTest, FlickCountsOnlyWithEnoughOfADrag) {
    ThrowableBall& ball = Ball(glm::vec3(0, 1, -16));
    const struct {
        State state;
        int positions;
        bool throws;
    } cases[] = {
        {State::STANDBY, 0, false},      {State::DRAGGED, 2, false}, {State::DRAGGED, 3, true},
        {State::STANDBY, 5, true},       {State::THROWN, 5, false},  {State::RETURN, 5, false},
        {State::PREPARE_PICK, 5, false},
    };
    for (const auto& c : cases) {
        ball.setBallState(c.state);
        ball.ballPos.assign(std::size_t(c.positions), glm::vec3(0, 0, -17));
        EXPECT_EQ(ball.Throw(0.1f), c.throws) << int(c.state) << " with " << c.positions;
        // A refused throw must leave the state alone, so the one refused case that still reads
        // THROWN is the one that began there.
        EXPECT_EQ(ball.ballState == State::THROWN, c.throws || c.state == State::THROWN);
        // The same ball serves all the cases, so its body is held still again whatever Throw did
        // to it.
        ball.GetComponent<engine::Rigidbody>()->SetKinematic(true);
    }
}

// The speed of the impact decides: 1.2 is silent, while 3.0 and 5.0 each play the landing clip.
// The state decides too, since 5.0 makes no sound in STANDBY.
TEST_F(FetchTest, LandingSoundAndEffect) {
    ThrowableBall& ball = Ball(glm::vec3(0, 5, 0));
    ball.setBallState(State::THROWN);
    ball.Landed(1.2f);
    EXPECT_TRUE(sound.played.empty());
    ball.Landed(3.0f);
    EXPECT_EQ(sound.played, std::vector<std::string>{"land"});
    ball.Landed(5.0f);
    EXPECT_EQ(sound.played.size(), 2u);
    // Hovering before the throw, a knock makes no sound.
    ball.setBallState(State::STANDBY);
    ball.Landed(5.0f);
    EXPECT_EQ(sound.played.size(), 2u);
}

// Stopping pays 3 trainer experience for each coin gone from the field, and nothing for none.
TEST_F(FetchTest, StopPaysTheTrainerForCollectedCoins) {
    for (int picked : {0, 1, 2}) {
        engine::GameObject& holder = world.CreateObject("FetchingBallGame");
        holder.SetTag(std::string(Tags::FETCHING_BALL_GAME));
        auto& game = holder.AddComponent<FetchingBallGame>();
        engine::GameObject& scatter = world.CreateObject("Coins", &holder.transform());
        auto& generator = scatter.AddComponent<ElementGenerator>();
        generator.element = "test/coin";
        game.elementGenerators.push_back(&generator);
        Frames(1);
        // Experience carries over from one round of this loop to the next, so only the difference
        // is compared.
        const int before = PetTrainer::GetTrainerExp();
        game.StartTrowingBall();
        ASSERT_EQ(generator.Remaining(), 2);
        // Coins are reached by index, so a touched coin has to stay among the children until the
        // next frame. With two picked, the second is still child 1 after the first has been
        // touched.
        for (int i = 0; i < picked; ++i)
            generator.transform().GetChild(std::size_t(i))->gameObject().GetComponent<Coin>()->OnContact(*dragon);
        game.StopThrowingBall();
        EXPECT_EQ(PetTrainer::GetTrainerExp() - before, 3 * picked) << picked;
        // Coins that were left lying are cleared as well as the collected ones, but the child
        // count is read only after a frame has passed.
        Frames(1);
        EXPECT_EQ(generator.transform().childCount(), 0u);
        world.Destroy(holder);
        Frames(1);
    }
}

// A coin whose spot has no ground under it is left out.
TEST_F(FetchTest, NoCoinWithoutGround) {
    engine::GameObject& scatter = world.CreateObject("Coins");
    // The ground box reaches no further than 400 units from the origin along x or z, so at 1000
    // there is nothing beneath either coin.
    scatter.transform().SetPosition(glm::vec3(1000, 0, 1000));
    auto& generator = scatter.AddComponent<ElementGenerator>();
    generator.element = "test/coin";
    generator.Generate();
    EXPECT_EQ(generator.transform().childCount(), 0u);
    // The same generator over the ground yields its two coins, which shows that the empty result
    // came from the place and not from the setup.
    scatter.transform().SetPosition(glm::vec3(0));
    generator.Generate();
    EXPECT_EQ(generator.transform().childCount(), 2u);
}

TEST_F(FetchTest, SpeedOptionStoredWithinRange) {
    EXPECT_EQ(GameDebugOptions::GetBallSpeed(), 5);
    for (int option : {1, 6}) {
        GameDebugOptions::SetBallSpeed(option);
        EXPECT_EQ(GameDebugOptions::GetBallSpeed(), option);
    }
    // The option stored just before is 6, so reading 5 shows that an out-of-range value falls back
    // to the default. It is neither clamped to 6 nor ignored.
    GameDebugOptions::SetBallSpeed(9);
    EXPECT_EQ(GameDebugOptions::GetBallSpeed(), 5);
}

} // namespace
