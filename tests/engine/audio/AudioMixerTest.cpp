/*
 * Tests mixing by pulling short blocks and comparing single samples with values worked out by
 * hand. Most mixers run at 1000 Hz, so one frame is one millisecond. Time moves only when frames
 * are pulled.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {
// A clip of one repeated value, so each output sample shows directly which sources contributed to
// it.
ClipPtr Constant(float value, int samples, int rate = 1000) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = rate;
    c->samples.assign(size_t(samples), value);
    return c;
}
// Output is stereo, interleaved: frame f has its left sample at 2 * f. The buffer starts at 99, so
// a sample the mixer failed to write would stand out.
std::vector<float> Pull(AudioMixer& m, int frames) {
    std::vector<float> out(size_t(frames) * 2, 99.0f);
    m.Mix(out.data(), frames);
    return out;
}
} // namespace

TEST(AudioMixer, MixesSourcesAndOneShotsAndStopsWhenClipsEnd) {
    AudioMixer mixer(1000);
    auto music = mixer.CreateSource();
    music->SetClip(Constant(0.25f, 100));
    music->SetVolume(0.5f);
    music->Play();
    mixer.PlayOneShot(Constant(0.1f, 30), 1.0f);
    auto out = Pull(mixer, 50);
    EXPECT_FLOAT_EQ(out[0], 0.125f + 0.1f);
    EXPECT_FLOAT_EQ(out[1], out[0]) << "mono clips land on both channels";
    EXPECT_FLOAT_EQ(out[2 * 40], 0.125f) << "the one-shot ended after 30 frames";
    EXPECT_NEAR(music->Time(), 0.05f, 1e-6);
    // The music has 50 of its 100 frames left: frame 49 of this block is its last, and the rest is
    // silence.
    out = Pull(mixer, 60);
    EXPECT_FLOAT_EQ(out[2 * 49], 0.125f);
    EXPECT_FLOAT_EQ(out[2 * 51], 0.0f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixer, LoopsPitchAndResampling) {
    AudioMixer mixer(1000);
    auto src = mixer.CreateSource();
    auto ramp = std::make_shared<AudioClip>();
    ramp->sampleRate = 500; // half the output rate: every sample lasts two frames
    for (int i = 0; i < 10; ++i) ramp->samples.push_back(float(i) / 10.0f);
    src->SetClip(ramp);
    src->SetLoop(true);
    src->Play();
    // Frame f reads the ramp at f / 2, so frame 3 falls between 0.1 and 0.2. The ten samples last
    // 20 frames, and frame 40 starts the third pass.
    auto out = Pull(mixer, 45);
    EXPECT_FLOAT_EQ(out[2 * 2], 0.1f);
    EXPECT_FLOAT_EQ(out[2 * 3], 0.15f) << "linear interpolation between samples";
    EXPECT_FLOAT_EQ(out[2 * 40], 0.0f) << "wrapped to the start";
    EXPECT_TRUE(src->IsPlaying());
    src->SetPitch(2.0f);
    // Stop and Play start again from the first sample; at pitch 2 each frame now moves on by one
    // whole sample.
    src->Stop();
    src->Play();
    out = Pull(mixer, 4);
    EXPECT_FLOAT_EQ(out[2 * 1], 0.1f) << "pitch 2 plays the clip at double speed";
}

TEST(AudioMixer, GlobalPauseSilencesAndMusicResumesWhereItStopped) {
    AudioMixer mixer(1000);
    auto music = mixer.CreateSource();
    music->SetClip(Constant(0.5f, 1000));
    music->Play();
    Pull(mixer, 100);
    mixer.SetPaused(true);
    auto out = Pull(mixer, 100);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_NEAR(music->Time(), 0.1f, 1e-6) << "a global pause freezes positions";
    mixer.SetPaused(false);
    // The source's own pause, unlike the global one, is set while the mixer keeps running.
    music->Pause();
    Pull(mixer, 100);
    EXPECT_TRUE(music->IsPaused());
    EXPECT_NEAR(music->Time(), 0.1f, 1e-6);
    music->UnPause();
    out = Pull(mixer, 100);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_NEAR(music->Time(), 0.2f, 1e-6);
}

TEST(AudioMixer, LoudStacksAreLimitedAndInt16Clamps) {
    AudioMixer mixer(1000);
    // The sum would be 7.2, far beyond full scale; it must come out loud but within range, not
    // wrapped round to a negative number.
    for (int i = 0; i < 8; ++i) mixer.PlayOneShot(Constant(0.9f, 10));
    std::vector<int16_t> pcm(20);
    mixer.MixInt16(pcm.data(), 10);
    EXPECT_GT(pcm[0], 30000);
    EXPECT_LE(pcm[0], 32767);
    EXPECT_FLOAT_EQ(Constant(0, 22050, 44100)->LengthSeconds(), 0.5f);
}

// The browser may open its output at another rate than asked for, and says so only once it has started.
TEST(AudioMixer, OutputRateLearnedLateKeepsPitchAndPlace) {
    const double kTau = 6.283185307179586;
    auto tone = std::make_shared<AudioClip>(); // 441 Hz for 0.1 s: 44.1 periods
    // The half-sample offset keeps every sample away from zero, so a zero in the output means that
    // the tone is over.
    for (int i = 0; i < 4410; ++i) tone->samples.push_back(float(std::sin(kTau * 441.0 * (i + 0.5) / 44100.0)));
    for (int rate : {22050, 44100, 48000, 96000}) {
        SCOPED_TRACE(rate);
        AudioMixer mixer(44100);
        auto src = mixer.CreateSource();
        src->SetClip(tone);
        src->Play();
        std::vector<float> played = Pull(mixer, 2205); // the first half at the rate asked for
        mixer.SetOutputRate(0);
        EXPECT_EQ(mixer.OutputRate(), 44100) << "a rate <= 0 is no rate";
        mixer.SetOutputRate(rate);
        EXPECT_NEAR(src->Time(), 0.05f, 1e-4) << "the sound keeps its place";
        // Asks for 0.1 s, twice what is left of the tone, so its end falls inside this block.
        std::vector<float> rest = Pull(mixer, rate / 10);
        played.insert(played.end(), rest.begin(), rest.end());
        int sounding = 0, crossings = 0;
        for (size_t f = 0; f < played.size() / 2; ++f) {
            if (played[2 * f] != 0.0f) sounding = int(f) + 1;
            if (f > 0 && (played[2 * f - 2] < 0.0f) != (played[2 * f] < 0.0f)) ++crossings;
        }
        // At 48000 Hz, for example, that is 2205 + 2400 = 4605 frames.
        EXPECT_NEAR(sounding, 2205 + rate / 20, 2) << "the second half lasts 0.05 s at the real rate";
        // 44.1 periods with two sign changes each make about 88, whatever the rate.
        EXPECT_NEAR(crossings, 88, 2) << "the same number of periods: the pitch is right";
    }
}
