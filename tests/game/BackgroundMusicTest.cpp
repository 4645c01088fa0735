/*
 * Tests music and the dragon's voice through a real mixer and real scenes. Scenes are registered
 * by name and loaded, a step lets their components start, and the mixer is then asked what is
 * sounding. Tests that want sound install the fixture's mixer first, while the others run with
 * none. The last tests look up assets and scene tunes by name.
 */
#include "navigation/NavigationFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/MusicAndSounds.h"

using namespace tolvane;

class BackgroundMusicTest : public NavigationFixture {
protected:
    // The order matters. The world goes first, while the mixer its sources play on is still
    // installed. Left to the base class, the world would outlive the mixer, since members of a
    // derived class are destroyed before those of its base.
    void TearDown() override {
        world.reset();
        engine::SetAudioMixer(nullptr);
        NavigationFixture::TearDown();
    }
    engine::AudioMixer mixer;
};

TEST_F(BackgroundMusicTest, SceneTuneLoopsFollowsTheSwitchAndStopsWithTheScene) {
    engine::SetAudioMixer(&mixer);
    // Stored before the scene loads, so it is the scene's own MusicAndSounds that has to pick it
    // up.
    MusicAndSounds::SetSoundPaused(true); // the player turned sound off last time
    engine::Scenes::Register("Home", [](engine::World& w) {
        w.CreateObject("sound").AddComponent<MusicAndSounds>();
        w.CreateObject("music").AddComponent<BackgroundMusic>("music-home");
    });
    world->LoadSceneNow("Home");
    Step();
    auto* music = world->FindObjectOfType<BackgroundMusic>();
    ASSERT_NE(music->Source(), nullptr);
    EXPECT_TRUE(music->Source()->IsPlaying());
    EXPECT_TRUE(music->Source()->Loop());
    // The source counts as playing although the mixer is paused: the switch silences the mixer and
    // does not stop the tune, which goes on once sound is turned on.
    EXPECT_TRUE(mixer.Paused());
    MusicAndSounds::TurnSoundsOn();
    EXPECT_FALSE(mixer.Paused());
    music->SetRelativeVolume(0.5f);
    // Half volume reads as 0.3, so the tune's full level is 0.6 and the relative volume multiplies
    // it.
    EXPECT_FLOAT_EQ(music->Source()->Volume(), 0.3f);
    EXPECT_EQ(mixer.ActiveVoices(), 1);

    world->LoadSceneNow("MainMenu");
    // No step is run in between: loading another scene must itself release the voice. The music
    // pointer belongs to the old scene and is not used after the load.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

// No mixer is installed here, and TearDown removes the one an earlier test may have set. The
// component then simply has no source.
TEST_F(BackgroundMusicTest, SilentWithoutAnAudioDevice) {
    engine::Scenes::Register(
        "Home", [](engine::World& w) { w.CreateObject("music").AddComponent<BackgroundMusic>("music-home"); });
    world->LoadSceneNow("Home");
    Step();
    EXPECT_EQ(world->FindObjectOfType<BackgroundMusic>()->Source(), nullptr);
}

#include "engine/core/Templates.h"
#include "game/core/Sounds.h"
#include "game/core/Utils.h"

TEST_F(BackgroundMusicTest, DragonVoiceUsesTheBuiltInClipsOnItsOwnSource) {
    engine::SetAudioMixer(&mixer);
    world->LoadSceneNow("GameRegular");
    auto& sounds = world->CreateObject("dragon").AddComponent<Sounds>();
    sounds.UseBuiltInClips();
    Step();
    // The test never assigns a source, so this one was supplied by the component itself.
    ASSERT_NE(sounds.source, nullptr);
    sounds.playStepSound();
    sounds.yawn();
    // The yawn does not cut off the step: both sound at once, each with its own voice.
    EXPECT_EQ(mixer.ActiveVoices(), 2);
}

TEST_F(BackgroundMusicTest, NamedAssetsOrNothing) {
    EXPECT_NE(Utils::LoadClip("step-3"), nullptr);
    EXPECT_EQ(Utils::LoadClip("no-such-clip"), nullptr);
    EXPECT_EQ(Utils::LoadClip(""), nullptr);
    engine::Templates::Register("buildable/appleTree", [](engine::GameObject&) {});
    EXPECT_NE(Utils::LoadPrefab("buildable/appleTree"), nullptr);
    // A prefab is found only if a template of that exact name has been registered. A known folder
    // with an unknown name gives null.
    EXPECT_EQ(Utils::LoadPrefab("buildable/unknown"), nullptr);
    EXPECT_FALSE(Utils::LoadSprite("icon-nothing").has_value());
}

TEST(BackgroundMusicTunes, CalmAtHomeBriskOnAdventuresQuietAroundTheEgg) {
    EXPECT_STREQ(BackgroundMusic::TuneFor("GameRegular"), "music-home");
    EXPECT_STREQ(BackgroundMusic::TuneFor("MainMenu"), "music-home");
    EXPECT_STREQ(BackgroundMusic::TuneFor("Arena"), "music-adventure");
    EXPECT_STREQ(BackgroundMusic::TuneFor("Explorer"), "music-adventure");
    // No tune is a null pointer and not an empty string, so callers have to test for null before
    // using the name.
    EXPECT_EQ(BackgroundMusic::TuneFor("GameEgg"), nullptr);
}
