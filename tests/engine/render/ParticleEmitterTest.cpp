/*
 * Steps emitters by hand with fixed time steps, so particle counts, ages and positions can be
 * worked out exactly. The first tests follow particles from birth to death, then the quads built
 * from them, and the last ones check the gradient and the sprite atlas that effects draw with.
 */
#include "engine/render/ParticleAtlas.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticlePresets.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

TEST(ParticleEmitter, BurstsLiveTheirLifeAndEnd) {
    ParticleEmitter burst(ParticlePresets::Burst(Color(1, 0, 0)));
    burst.Play();
    burst.Update(1.0f / 60.0f);
    EXPECT_EQ(burst.Particles().size(), 40u);
    // Two seconds of steps must outlast the longest life in the preset.
    for (int i = 0; i < 120; ++i) burst.Update(1.0f / 60.0f);
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_FALSE(burst.IsAlive()); // one-shot effects finish by themselves
}

TEST(ParticleEmitter, LoopingRateAndCapAndWorldSpace) {
    ParticleSettings s;
    s.rate = 100.0f;
    s.maxParticles = 30;
    // Equal limits take chance out of the lifetime, and ten seconds outlasts the whole test, so
    // the count depends only on rate and cap.
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    s.speedMin = s.speedMax = 0.0f;
    ParticleEmitter e(s);
    e.Play();
    e.Update(0.1f, glm::mat4(1.0f));
    // 100 a second for 0.1 seconds.
    EXPECT_EQ(e.Particles().size(), 10u);
    // World-space particles stay where they were born when the emitter moves.
    glm::mat4 moved(1.0f);
    moved[3] = glm::vec4(5, 0, 0, 1);
    e.Update(0.1f, moved);
    // The oldest particle is at the front and the newest at the back, so the two ends show the
    // emitter's old and new place.
    EXPECT_FLOAT_EQ(e.Particles().front().position.x, 0.0f);
    EXPECT_FLOAT_EQ(e.Particles().back().position.x, 5.0f);
    // Uncapped, this would bring the count to 20 + 10 * 10 = 120.
    for (int i = 0; i < 10; ++i) e.Update(0.1f, moved);
    EXPECT_EQ(e.Particles().size(), 30u); // capped
    e.Stop();
    // Stopping ends emission, but the particles still in the air keep the effect alive.
    EXPECT_TRUE(e.IsAlive());
    e.Clear();
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, SameSeedSameEffectAndRainDiesAtTheFloor) {
    auto run = [](std::uint32_t seed) {
        ParticleEmitter e(ParticlePresets::Splash(), seed);
        e.Play();
        for (int i = 0; i < 10; ++i) e.Update(0.02f);
        return e.Particles().front().position;
    };
    // Positions are compared exactly, so equal seeds must give the same numbers bit for bit.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));

    ParticleEmitter rain(ParticlePresets::Rain(4.0f, 3.0f));
    rain.Play();
    for (int i = 0; i < 60; ++i) rain.Update(1.0f / 30.0f);
    ASSERT_FALSE(rain.Particles().empty());
    for (const Particle& p : rain.Particles()) EXPECT_GE(p.position.y, -3.0f);
}

TEST(ParticleEmitter, QuadsCarryColourOverLifetime) {
    ParticleSettings s;
    s.burst = 1;
    s.looping = false;
    s.rate = 0;
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    s.colorOverLifetime = ColorGradient({{0.0f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 0, 1, 1)}});
    ParticleEmitter e(s);
    e.Play();
    // A step of no length gives birth to the burst without ageing it, so the two steps below bring
    // the particle to exactly half its life.
    e.Update(0.0f);
    e.Update(0.25f); // steps are capped at a quarter second
    e.Update(0.25f);
    std::vector<ParticleVertex> out;
    e.AppendQuads({1, 0, 0}, {0, 1, 0}, ParticleAtlas::UvRect(ParticleSprite::Bubble), out);
    // One particle makes two triangles with no shared vertices.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].rgba, Color(0.5f, 0, 0.5f, 1).ToRgba());
    EXPECT_FLOAT_EQ(out[0].uv.x, 0.6f);
}

TEST(ColorGradient, EvaluatesAndRetints) {
    ColorGradient g({{1.0f, Color(0, 0, 0, 0)}, {0.0f, Color(1, 1, 1, 1)}}); // unsorted keys
    // Times before the first key take that key's colour, which is the one at 0 once the keys are
    // in order.
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 1, 1, 1));
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Tinting both ends keeps the fade.
    g.SetColor(Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(g.Evaluate(0.0f), Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(g.Evaluate(1.0f), Color(0.2f, 0.4f, 0.6f, 0.0f));
    // With no keys to recolour, setting a colour must still make the gradient return it.
    ColorGradient empty;
    empty.SetColor(Color(1, 0, 0));
    EXPECT_EQ(empty.Evaluate(0.3f), Color(1, 0, 0));
}

TEST(ParticleAtlas, CellsHaveSoftShapes) {
    const Image atlas = ParticleAtlas::Build();
    ASSERT_EQ(atlas.Width(), ParticleAtlas::kCell * ParticleAtlas::kCells);
    for (int c = 0; c < ParticleAtlas::kCells; ++c) {
        // Cells lie side by side in one row, so this is the left edge of cell c.
        const int cx = c * ParticleAtlas::kCell;
        EXPECT_EQ(atlas.GetPixel(cx, 0) & 0xFFu, 0u) << c; // clear border
        EXPECT_GT(atlas.GetPixel(cx + 32, 32) & 0xFFu, 20u) << c; // something at the centre
    }
}
