// The zones the dragon walks into, driven by the physics layer's trigger callbacks.
#include "NavigationFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/pet/ChangeSceneAreaEntrance.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/RangeMusicMuter.h"
#include "game/core/SoundSpaceController.h"
#include "game/pet/DragonMemory.h"

using namespace tolvane;

namespace {

// Builds a world with one tagged dragon whose kinematic body the tests place by hand, so it moves
// where it is put and not by forces. Zones answer through trigger callbacks, which need physics
// steps to arrive.
class TriggerZones : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The entrance names its button template by string, so a template must exist under that
        // name. An empty builder is enough, since the test looks only at whether the button exists
        // and is active.
        engine::Templates::Register("ActivationButton", [](engine::GameObject&) {});
        world->LoadSceneNow("GameRegular");
        dragon = &world->CreateObject("dragon");
        dragon->SetTag(std::string(Tags::DRAGON));
        dragon->AddComponent<engine::BoxCollider>(glm::vec3(1, 1, 1));
        dragon->AddComponent<engine::Rigidbody>().SetKinematic(true);
        // x = 50 lies outside every zone in these tests: the widest one at the origin reaches 10,
        // and the cave box starts at 95.
        dragon->transform().SetPosition({50, 0, 0});
        Step();
    }
    // Steps after the move so that enter and exit callbacks have run before the caller checks
    // anything.
    void MoveDragon(glm::vec3 p) {
        dragon->transform().SetPosition(p);
        StepFor(0.1);
    }
    engine::GameObject* dragon = nullptr;
};

} // namespace

TEST_F(TriggerZones, EntranceButtonComesWithTheDragonAndSleepsWithIt) {
    engine::GameObject& zone = world->CreateObject("dresserEntrance");
    zone.AddComponent<engine::BoxCollider>(glm::vec3(4, 2, 4)).SetTrigger(true);
    auto& entrance = zone.AddComponent<ChangeSceneAreaEntrance>();
    entrance.activationButton = "ActivationButton";
    entrance.scene = TlScenes::DRESSER;
    StepFor(0.1);
    EXPECT_EQ(entrance.ActivationButton(), nullptr);

    MoveDragon({0.5f, 0, 0});
    engine::GameObject* button = entrance.ActivationButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeInHierarchy());

    // Sleep hides the button but keeps the same object, so waking can show it again. Leaving the
    // zone, further down, is what makes the pointer null.
    DragonMemory::putDragonToSleep();
    StepFor(0.1);
    EXPECT_EQ(entrance.ActivationButton(), button);
    EXPECT_FALSE(button->activeInHierarchy());
    DragonMemory::wakeUpDragon();
    StepFor(0.1);
    EXPECT_TRUE(button->activeInHierarchy());

    MoveDragon({50, 0, 0});
    EXPECT_EQ(entrance.ActivationButton(), nullptr);
}

TEST_F(TriggerZones, FountainMusicFallsAsTheDragonComesCloseAndCavesSoundLikeCaves) {
    engine::GameObject& fountain = world->CreateObject("fountain");
    fountain.transform().SetPosition({0, 0, 0});
    fountain.AddComponent<engine::SphereCollider>(10.0f).SetTrigger(true);
    auto& muter = fountain.AddComponent<RangeMusicMuter>();
    float volume = 1.0f;
    muter.setMusicVolume = [&](float v) { volume = v; };

    engine::GameObject& cave = world->CreateObject("cave");
    cave.transform().SetPosition({100, 0, 0});
    cave.AddComponent<engine::BoxCollider>(glm::vec3(10, 10, 10)).SetTrigger(true);
    auto& space = cave.AddComponent<SoundSpaceController>();
    space.soundSpace = SoundSpace::CAVE;
    SoundSpace heard = SoundSpace::OUTDOOR;
    space.setCurrentSoundSpace = [&](SoundSpace s) { heard = s; };
    StepFor(0.1);
    // The test never sets a radius; the muter takes it from the sphere collider beside it.
    EXPECT_FLOAT_EQ(muter.radius, 10.0f);

    MoveDragon({6, 0, 0});
    EXPECT_NEAR(volume, 0.5f, 0.01f);
    MoveDragon({0.0f, 0, 0});
    EXPECT_NEAR(volume, 0.1f, 0.001f);
    // One jump both leaves the fountain, which restores full volume, and enters the cave.
    MoveDragon({100, 0, 0});
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_EQ(heard, SoundSpace::CAVE);
    MoveDragon({50, 0, 0});
    EXPECT_EQ(heard, SoundSpace::OUTDOOR);
}

// A music spot set in the scene with nothing but its sphere turns the scene's own tune down.
TEST_F(TriggerZones, AMusicSpotTurnsTheScenesTuneDown) {
    // No volume callback is set on the muter here, so the change has to reach the scene's
    // BackgroundMusic by itself.
    auto& music = world->CreateObject("Music").AddComponent<BackgroundMusic>(BackgroundMusic::HOME_TUNE);
    engine::GameObject& spot = world->CreateObject("spot");
    spot.AddComponent<engine::SphereCollider>(10.0f).SetTrigger(true);
    spot.AddComponent<RangeMusicMuter>();
    StepFor(0.1);
    MoveDragon({6, 0, 0});
    EXPECT_NEAR(music.RelativeVolume(), 0.5f, 0.01f);
    MoveDragon({50, 0, 0});
    EXPECT_FLOAT_EQ(music.RelativeVolume(), 1.0f);
}
