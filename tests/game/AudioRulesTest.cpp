/*
 * Tests the rules for sound: which clips play and how often, how the sound switch is stored and
 * applied, and how places in the world change volume and sound space. Sounds runs against a
 * recording player, and its throttles read a clock that moves only when a test advances it. The
 * switch works through two globals, the preference store and the audio pause, which the fixture
 * replaces with its own objects. The muter and the sound space controller need no fixture, as they
 * report through callbacks.
 */
#include "engine/audio/AudioPause.h"
#include "engine/core/Clocks.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Panel.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/MusicAndSoundsSettings.h"
#include "game/core/RangeMusicMuter.h"
#include "game/core/SoundSpaceController.h"
#include "game/core/Sounds.h"

#include <gtest/gtest.h>

#include <map>

using namespace tolvane;

namespace {

// The unnamed namespace keeps this type apart from the one of the same name in the fetch tests, so
// both can be linked into one program.
struct RecordingPlayer : engine::SoundPlayer {
    std::vector<std::string> played;
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

struct FakeAudio : engine::AudioPause {
    bool paused = false;
    void SetPaused(bool p) override { paused = p; }
    bool Paused() const override { return paused; }
};

// The three setters are given the addresses of members of this fixture. They have to be cleared in
// TearDown, before those members are destroyed, or a later test could reach a dead object.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefs(&store);
        engine::SetMonotonicClock(&mono);
        engine::SetAudioPause(&audio);
    }
    void TearDown() override {
        engine::SetPrefs(nullptr);
        engine::SetMonotonicClock(nullptr);
        engine::SetAudioPause(nullptr);
    }
    // The clock counts in seconds, hence the division: 9000 becomes 9.0.
    void AdvanceMs(double ms) { mono.Advance(ms / 1000.0); }

    engine::MemoryStore store;
    engine::ManualMonotonicClock mono;
    FakeAudio audio;
};

std::vector<std::string> Clips(const char* prefix, int n) {
    std::vector<std::string> clips;
    for (int i = 0; i < n; ++i) clips.push_back(prefix + std::to_string(i));
    return clips;
}

} // namespace

using SoundsTest = AudioFixture;

TEST_F(SoundsTest, StepsChooseAmongTheFirstEightClipsOnly) {
    // The four sizes cover more than eight clips, exactly eight, fewer, and a single one. With
    // twelve, step8 to step11 must never be heard.
    for (int n : {12, 8, 3, 1}) {
        RecordingPlayer player;
        Sounds s;
        // A fixed seed makes the choice repeatable. With 800 draws among eight clips or fewer,
        // each is expected at least 100 times, so a clip not heard at all means it cannot be
        // chosen.
        s.Seed(7);
        s.source = &player;
        s.step = Clips("step", n);
        std::map<std::string, int> seen;
        for (int i = 0; i < 800; ++i) s.playStepSound();
        for (const auto& clip : player.played) ++seen[clip];
        EXPECT_EQ(player.played.size(), 800u);
        EXPECT_EQ(seen.size(), size_t(std::min(n, 8))) << n;
        for (int i = 8; i < n; ++i) EXPECT_EQ(seen.count("step" + std::to_string(i)), 0u);
    }
}

TEST_F(SoundsTest, EmptyListsPlayNothing) {
    RecordingPlayer player;
    Sounds s;
    s.source = &player;
    s.snore();
    s.playStepSound();
    s.yawn(); // no clip set in the scene
    EXPECT_TRUE(player.played.empty());
    Sounds silent; // no source at all
    // A clip is set but there is no player. Nothing can be recorded here, and the check is that
    // the call returns.
    silent.snorings = {"snore"};
    silent.snore();
}

TEST_F(SoundsTest, SnoresAndExplorerStepsAreThrottled) {
    RecordingPlayer player;
    Sounds s;
    s.source = &player;
    s.snorings = {"snoreA", "snoreB"};
    // The clock has not moved yet and still the first snore sounds: the wait applies only after a
    // snore that was played.
    s.snore();
    AdvanceMs(9000);
    s.snore(); // 9 s later: still dozing quietly
    EXPECT_EQ(player.played.size(), 1u);
    AdvanceMs(1000);
    // The snore refused at 9 seconds does not restart the wait, and exactly 10 seconds is enough.
    s.snore(); // 10 s after the first
    EXPECT_EQ(player.played.size(), 2u);

    player.played.clear();
    s.step = Clips("step", 8);
    s.playStepSound();
    s.playStepSound(); // at home every step sounds
    EXPECT_EQ(player.played.size(), 2u);
    s.isExplorerMode = true;
    player.played.clear();
    // Two steps have just sounded at this same clock time, yet this one plays too, so steps at
    // home do not start the explorer throttle. Of the three calls the one at 399 ms is dropped and
    // the one at 400 ms plays, which makes two.
    s.playStepSound();
    AdvanceMs(399);
    s.playStepSound();
    AdvanceMs(1);
    s.playStepSound();
    EXPECT_EQ(player.played.size(), 2u);
}

// Each method must reach its own clip. The names all differ and the order is compared, so two
// clips swapped by mistake would show up.
TEST_F(SoundsTest, VoiceClipsPlayOnce) {
    RecordingPlayer player;
    Sounds s;
    s.source = &player;
    s.wingsSound = "wings";
    s.yawnSound = "yawn";
    s.shakeHead = "shake";
    s.refuseSound = "no";
    s.angry = "grr";
    s.playWingSound();
    s.yawn();
    s.ShakeHead();
    s.SayNo();
    s.PlayAngry();
    EXPECT_EQ(player.played, (std::vector<std::string>{"wings", "yawn", "shake", "no", "grr"}));
}

using MusicAndSoundsTest = AudioFixture;

TEST_F(MusicAndSoundsTest, SwitchIsStoredAndAppliedOnTheNextStart) {
    MusicAndSounds::ConfigSound();
    EXPECT_FALSE(audio.paused); // a fresh installation plays sound
    MusicAndSounds::TurnSoundsOff();
    EXPECT_TRUE(audio.paused);
    // The stored number means paused, so 1 is sound off. A missing entry counts as sound on.
    EXPECT_EQ(store.GetInt(MusicAndSounds::KEY), 1);

    FakeAudio restarted; // a new run of the app: its mixer starts unpaused
    // Only the mixer is replaced and the store is kept, so the pause seen after ConfigSound can
    // only come from the stored switch.
    engine::SetAudioPause(&restarted);
    MusicAndSounds::ConfigSound();
    EXPECT_TRUE(restarted.paused);
    MusicAndSounds::TurnSoundsOn();
    EXPECT_FALSE(restarted.paused);
    // SetSoundPaused changes the stored value without touching the mixer, so the two differ until
    // something applies it. TurnSoundsOff does both.
    MusicAndSounds::SetSoundPaused(true);
    EXPECT_FALSE(restarted.paused); // stores only
    EXPECT_TRUE(MusicAndSounds::IsSoundPaused());
}

TEST_F(MusicAndSoundsTest, SettingsButtonCrossFollowsTheSwitch) {
    MusicAndSoundsSettings button;
    engine::Panel cross("cross");
    button.crossObject = &cross;
    int updates = 0;
    button.setCrossVisible = [&](bool) { ++updates; };
    button.OnEnable();
    EXPECT_FALSE(button.CrossVisible());
    button.ToggleSounds();
    EXPECT_TRUE(audio.paused);
    EXPECT_TRUE(button.CrossVisible());
    EXPECT_TRUE(cross.active);
    EXPECT_TRUE(MusicAndSounds::IsSoundPaused());
    button.ToggleSounds();
    EXPECT_FALSE(cross.active);
    EXPECT_FALSE(audio.paused);
    EXPECT_FALSE(button.CrossVisible());
    // One update comes from OnEnable and one from each of the two toggles, so the view is told
    // once per change.
    EXPECT_EQ(updates, 3);

    // Without an audio pause there is nothing to silence, but the player's choice must still be
    // kept for a later run.
    engine::SetAudioPause(nullptr); // headless: the stored switch still flips
    button.ToggleSounds();
    EXPECT_TRUE(MusicAndSounds::IsSoundPaused());
}

// The volume is 0.1 at the centre and full outside the radius. At 6 of 10 it is 0.5, less than the
// 0.64 a straight line between those ends would give. A negative radius mutes nothing.
TEST(RangeMusicMuterTest, VolumeFallsTowardsTheCentre) {
    EXPECT_FLOAT_EQ(RangeMusicMuter::VolumeAt(0.0f, 10.0f), 0.1f);
    EXPECT_NEAR(RangeMusicMuter::VolumeAt(6.0f, 10.0f), 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(RangeMusicMuter::VolumeAt(30.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(RangeMusicMuter::VolumeAt(1.0f, -2.0f), 1.0f);

    RangeMusicMuter muter;
    muter.centre = {5.0f, 0.0f, 0.0f};
    muter.radius = 10.0f;
    // The start value of -1 lies outside the volumes used here, so a callback that was never
    // called would be noticed.
    float volume = -1.0f;
    muter.setMusicVolume = [&](float v) { volume = v; };
    // Centre and dragon share x = 5, so the distance is 6 along z, the same 0.5 as above.
    muter.OnDragonStay({5.0f, 0.0f, 6.0f});
    EXPECT_NEAR(volume, 0.5f, 0.001f);
    muter.OnDragonExit();
    EXPECT_FLOAT_EQ(volume, 1.0f);
}

TEST(SoundSpaceControllerTest, CaveWhileInsideOutdoorAfter) {
    SoundSpaceController cave;
    cave.soundSpace = SoundSpace::CAVE;
    SoundSpace current = SoundSpace::OUTDOOR;
    cave.setCurrentSoundSpace = [&](SoundSpace s) { current = s; };
    cave.OnDragonEnter();
    EXPECT_EQ(current, SoundSpace::CAVE);
    cave.OnDragonExit();
    EXPECT_EQ(current, SoundSpace::OUTDOOR);
}
