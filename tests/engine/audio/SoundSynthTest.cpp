/*
 * Takes built-in sounds from the shared SoundLibrary by name and judges them by their samples
 * alone: length, peak and energy for each name, then the join of a looped tune. Repeatability is
 * checked by making the same step sound twice with SoundSynth directly.
 */
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(SoundSynth, EveryBuiltInSoundIsAudibleBoundedAndRepeatable) {
    for (const std::string& name : SoundSynth::Names()) {
        ClipPtr c = SoundLibrary::Instance().Get(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->name, name);
        EXPECT_GT(c->LengthSeconds(), 0.03f) << name;
        float peak = 0, energy = 0;
        bool finite = true;
        for (float v : c->samples) {
            peak = std::max(peak, std::abs(v));
            energy += v * v;
            // std::max keeps the old peak when v is NaN, so the peak bounds alone would miss it.
            finite &= std::isfinite(v);
        }
        EXPECT_TRUE(finite) << name;
        EXPECT_GT(peak, 0.2f) << name << " is silent";
        EXPECT_LE(peak, 0.75f) << name << " leaves no headroom";
        EXPECT_GT(energy / float(c->samples.size()), 1e-4f) << name;
    }
    EXPECT_EQ(SoundSynth::Make("step-3")->samples, SoundSynth::Make("step-3")->samples);
    EXPECT_NE(SoundSynth::Make("step-3")->samples, SoundSynth::Make("step-4")->samples) << "steps vary";
    EXPECT_EQ(SoundLibrary::Instance().Get("no-such-sound"), nullptr);
}

TEST(SoundSynth, TunesLoopWithoutAClick) {
    ClipPtr tune = SoundLibrary::Instance().Get("music-home");
    ASSERT_NE(tune, nullptr);
    EXPECT_GT(tune->LengthSeconds(), 15.0f);
    const auto& s = tune->samples;
    float jump = std::abs(s.back() - s.front());
    float typical = 0;
    for (size_t i = 1; i < 2000; ++i) typical = std::max(typical, std::abs(s[i] - s[i - 1]));
    // Treats the wrap from end to start as one more step between samples: with a largest early
    // step of 0.02, a jump of up to 0.04 passes.
    EXPECT_LE(jump, typical * 1.5f + 0.01f);
}
