/*
 * Builds each prop by adding coloured primitives to a ModelBuilder, each with a position, a
 * rotation in degrees and a scale, and keeps the finished model in a static so that later calls
 * return the same pointer. Props with one shape go through Cached; those with variants keep a
 * small static array indexed by the folded variant. Ground level is y = 0, and parts are centred
 * on their position, so an upright part of height h stands at h / 2. Nothing is random:
 * differences come from the loop index and the variant.
 */
#include "game/scenes/home/HomeModels.h"

#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"

#include <cmath>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;

namespace {
const Color kBark = Color::FromRgb(0x8A5A3B);
const Color kBarkDark = Color::FromRgb(0x6E452C);
const Color kLeaf[3] = {Color::FromRgb(0x5DBB4C), Color::FromRgb(0x7ACB54), Color::FromRgb(0x48A85A)};
const Color kPine[3] = {Color::FromRgb(0x2F8F5B), Color::FromRgb(0x3B9E62), Color::FromRgb(0x2A7F55)};
const Color kStone = Color::FromRgb(0xA7A9B0);
const Color kStoneDark = Color::FromRgb(0x8C8F98);
const Color kIron = Color::FromRgb(0x3B3F4A);
const Color kWood = Color::FromRgb(0xC48A55);
const Color kWoodLight = Color::FromRgb(0xE0AE72);
const Color kRoof = Color::FromRgb(0xE8655A);
const Color kCream = Color::FromRgb(0xFFF3DC);
const Color kPoop = Color::FromRgb(0x8B5A2B);
const Color kWhite = Color::FromRgb(0xFFFFFF);

// A unit sphere, so the scale given to Add is the radius on each axis. The second count follows
// from the first in whole numbers: 16 gives 32 / 3 + 2 = 12, and 4 gives 8 / 3 + 2 = 4.
engine::Mesh Ball(const Color& c, int seg = 16) { return Geometry::Sphere(1.0f, seg, seg * 2 / 3 + 2, c); }

// The same surface seen from the other side (the inside of a pot).
engine::Mesh Inverted(engine::Mesh m) {
    // Swapping two corners of each triangle reverses its winding, and the normals are negated to
    // match. Doing only one would leave the facing and the shading in disagreement. The mesh is
    // taken by value, so the caller's copy stays as it was.
    auto& idx = m.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
    for (auto& v : m.Vertices()) v.normal = -v.normal;
    return m;
}

// Every lambda has its own type, so each calling function gets its own instance of this template
// and with it its own static. Passing plain function pointers of one signature would make them
// share a single slot, and the first model built would be returned for all.
template <class F> std::shared_ptr<const engine::Model> Cached(F make) {
    static std::shared_ptr<const engine::Model> m = make();
    return m;
}
} // namespace

std::shared_ptr<const engine::Model> HomeModels::RoundTree(int variant) {
    static std::shared_ptr<const engine::Model> trees[3];
    // Folds any integer into 0 to 2, negatives too: -1 % 3 is -1 in C++, and (-1 + 3) % 3 gives 2.
    const int v = ((variant % 3) + 3) % 3;
    if (trees[v]) return trees[v];
    ModelBuilder b;
    const float h = 3.2f + 0.6f * float(v);
    b.Add(Geometry::Cylinder(0.35f, h, 8, 0.0f, kBark), glm::vec3(0, h * 0.5f, 0));
    b.Add(Geometry::Cone(0.6f, 0.8f, 7, kBarkDark), glm::vec3(0, 0.3f, 0));
    // A fluffy crown of overlapping balls.
    const Color leaf = kLeaf[v];
    // The main ball sits 0.6 r above the trunk's top and so reaches 0.4 r below it, hiding the
    // joint. For variant 0, h is 3.2 and r is 1.9: the centre is at 4.34 and the underside at
    // 2.44.
    const float r = 1.9f + 0.3f * float(v);
    b.Add(Ball(leaf, 12), glm::vec3(0, h + r * 0.6f, 0), glm::vec3(0), glm::vec3(r));
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn in radians, and adding v turns the ring so that the
        // variants don't line up. Odd balls are a quarter lighter, and the height factor cycles
        // through 0.3, 0.45 and 0.6.
        const float a = float(i) * 1.2566f + float(v);
        const Color c = Color::Lerp(leaf, Color::FromRgb(0x9AD96B), 0.25f * float(i % 2));
        b.Add(Ball(c, 9),
              glm::vec3(std::cos(a) * r * 0.75f, h + r * (0.3f + 0.15f * float(i % 3)), std::sin(a) * r * 0.75f),
              glm::vec3(0), glm::vec3(r * 0.62f));
    }
    if (v == 1) // a few red apples
        for (int i = 0; i < 4; ++i) {
            // At 1.1 r the apples lie outside the main ball. Steps of 1.7 radians leave a narrower
            // gap between the last and the first, so the spacing looks uneven.
            const float a = float(i) * 1.7f;
            b.Add(Ball(Color::FromRgb(0xE84B4B), 8),
                  glm::vec3(std::cos(a) * r * 1.1f, h + r * 0.4f, std::sin(a) * r * 1.1f), glm::vec3(0),
                  glm::vec3(0.22f));
        }
    trees[v] = b.Build();
    return trees[v];
}

std::shared_ptr<const engine::Model> HomeModels::PineTree(int variant) {
    static std::shared_ptr<const engine::Model> trees[3];
    const int v = ((variant % 3) + 3) % 3;
    if (trees[v]) return trees[v];
    ModelBuilder b;
    b.Add(Geometry::Cylinder(0.3f, 2.0f, 7, 0.0f, kBarkDark), glm::vec3(0, 1.0f, 0));
    // Only the cones grow with s; the trunk always ends at 2.0. The lowest cone starts at (2.4 -
    // 1.3) s, which is 1.43 for the largest tree, so the trunk still reaches into it. Raising s
    // much further would open a gap.
    const float s = 1.0f + 0.15f * float(v);
    for (int i = 0; i < 3; ++i) {
        const float rr = (2.3f - 0.55f * float(i)) * s;
        // Each cone is 2.6 s tall but only 1.45 s above the one before, so they overlap. The
        // shades are the same three in every variant, shifted by v: variant 1 uses 1, 2, 0 from
        // the bottom up.
        b.Add(Geometry::Cone(rr, 2.6f * s, 9, kPine[(v + i) % 3]), glm::vec3(0, (2.4f + 1.45f * float(i)) * s, 0));
    }
    trees[v] = b.Build();
    return trees[v];
}

std::shared_ptr<const engine::Model> HomeModels::Rock() {
    return Cached([] {
        ModelBuilder b;
        // Half of the height is 0.7 around a centre at 0.35, so the stone is sunk into the ground
        // and shows no gap on uneven terrain. The flat green ball below lies on top like moss.
        b.Add(Ball(kStone, 12), glm::vec3(0, 0.35f, 0), glm::vec3(0, 0, 8), glm::vec3(1.0f, 0.7f, 0.85f));
        b.Add(Ball(kStoneDark, 10), glm::vec3(0.7f, 0.2f, 0.3f), glm::vec3(0), glm::vec3(0.5f, 0.4f, 0.45f));
        b.Add(Ball(Color::FromRgb(0x7FBF5A), 8), glm::vec3(-0.2f, 0.85f, 0.1f), glm::vec3(0),
              glm::vec3(0.45f, 0.12f, 0.4f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::Cauldron() {
    return Cached([] {
        ModelBuilder b;
        // A ring of stones with logs and the empty pot on three legs: the soup and the ladle come with cooking.
        for (int i = 0; i < 10; ++i) {
            // 0.628 is a tenth of a turn. The even count lets the two greys alternate all the way
            // round without two equal neighbours.
            const float a = float(i) * 0.628f;
            b.Add(Ball(i % 2 ? kStone : kStoneDark, 10), glm::vec3(std::cos(a) * 2.2f, 0.2f, std::sin(a) * 2.2f),
                  glm::vec3(0), glm::vec3(0.45f, 0.32f, 0.4f));
        }
        b.Add(Geometry::Capsule(0.18f, 2.2f, 10, 3, kBark), glm::vec3(0, 0.25f, 0), glm::vec3(0, 30, 90));
        b.Add(Geometry::Capsule(0.18f, 2.2f, 10, 3, kBarkDark), glm::vec3(0, 0.25f, 0), glm::vec3(0, -40, 90));
        for (int i = 0; i < 3; ++i) {
            const float a = float(i) * 2.094f;
            // The 12 degree tilt is split between x and z by the leg's angle, so its axis stays at
            // right angles to the direction from the centre and each leg leans in its own radial
            // plane. The legs end near 1.1, a little above the pot's base at 0.9.
            b.Add(Geometry::Cylinder(0.09f, 1.2f, 8, 0.0f, kIron),
                  glm::vec3(std::cos(a) * 1.0f, 0.5f, std::sin(a) * 1.0f),
                  glm::vec3(std::sin(a) * 12, 0, -std::cos(a) * 12));
        }
        const std::vector<engine::LathePoint> pot = {{0.3f, 0.0f, 0.2f, -1.0f},
                                                     {1.1f, 0.25f, 0.8f, -0.6f},
                                                     {1.45f, 0.8f, 1.0f, 0.0f},
                                                     {1.35f, 1.45f, 0.9f, 0.4f},
                                                     {1.5f, 1.6f, 0.3f, 1.0f}};
        b.Add(Geometry::Lathe(pot, 24, kIron), glm::vec3(0, 0.9f, 0));
        // The inside of the pot: the same outline a little smaller, facing inwards, darker.
        const std::vector<engine::LathePoint> inside = {{0.05f, 0.12f, 0.0f, -1.0f},
                                                        {1.0f, 0.35f, 0.8f, -0.6f},
                                                        {1.33f, 0.8f, 1.0f, 0.0f},
                                                        {1.24f, 1.45f, 0.9f, 0.4f},
                                                        {1.4f, 1.6f, 0.3f, 1.0f}};
        b.Add(Inverted(Geometry::Lathe(inside, 24, Color::FromRgb(0x2A2D36))), glm::vec3(0, 0.9f, 0));
        // The rim covers the open edge between the two outlines: they end at 1.5 and 1.4, and the
        // ring spans 1.33 to 1.57. Its height is the pot's 0.9 plus the outline's 1.6, so these
        // numbers must change together.
        b.Add(Geometry::Torus(1.45f, 0.12f, 24, 8, Color::FromRgb(0x4A4F5C)), glm::vec3(0, 2.5f, 0));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::FoodShop() {
    return Cached([] {
        ModelBuilder b;
        // A round cottage with a striped awning and a counter full of fruit.
        b.Add(Geometry::Cylinder(4.2f, 5.0f, 28, 0.3f, kCream), glm::vec3(0, 2.5f, 0));
        b.Add(Geometry::Cylinder(4.35f, 0.5f, 28, 0.15f, kWood), glm::vec3(0, 0.25f, 0));
        // The cone is 4.0 tall around 7.0, so it starts at 5.0, exactly the top of the wall, and
        // ends at 9.0 just under the golden ball.
        b.Add(Geometry::Cone(5.4f, 4.0f, 28, kRoof), glm::vec3(0, 7.0f, 0));
        b.Add(Ball(Color::FromRgb(0xFFD65C), 10), glm::vec3(0, 9.1f, 0), glm::vec3(0), glm::vec3(0.45f));
        b.Add(engine::Geometry::RoundedBox(glm::vec3(1.6f, 2.8f, 0.3f), 0.25f, 3, kWood), glm::vec3(0, 1.4f, 4.15f));
        b.Add(Ball(Color::FromRgb(0xFFD65C), 6), glm::vec3(0.5f, 1.4f, 4.35f), glm::vec3(0), glm::vec3(0.12f));
        for (int i = 0; i < 2; ++i) {
            const float side = i ? 1.0f : -1.0f;
            // The windows sit on the round wall: (2.5, 3.4) is about 4.22 from the axis against a
            // wall radius of 4.2, and the 36 degree turn matches their direction from the centre.
            b.Add(Geometry::RoundedBox(glm::vec3(1.2f, 1.2f, 0.3f), 0.2f, 3, Color::FromRgb(0x8FD3FF)),
                  glm::vec3(side * 2.5f, 3.0f, 3.4f), glm::vec3(0, side * 36.0f, 0));
        }
        // Awning stripes over the counter.
        for (int i = 0; i < 7; ++i) {
            // Seven stripes, each 0.9 wide and 0.9 apart, touch without gaps and cover -3.15 to
            // 3.15, nearly the counter's 6.4. The odd number puts red at both ends.
            const Color c = i % 2 ? kWhite : Color::FromRgb(0xF46B5E);
            b.Add(Geometry::RoundedBox(glm::vec3(0.9f, 0.12f, 2.2f), 0.05f, 2, c),
                  glm::vec3(-2.7f + 0.9f * float(i), 4.3f, 5.2f), glm::vec3(-22, 0, 0));
        }
        b.Add(Geometry::RoundedBox(glm::vec3(6.4f, 1.2f, 1.4f), 0.2f, 3, kWood), glm::vec3(0, 0.6f, 5.4f));
        const Color fruit[4] = {Color::FromRgb(0xE84B4B), Color::FromRgb(0xFFB23F), Color::FromRgb(0x9BD66B),
                                Color::FromRgb(0xB06BE8)};
        // The fruit centres are at 1.45 with a radius of 0.3, so they dip slightly into the
        // counter top at 1.2 and don't seem to float.
        for (int i = 0; i < 9; ++i)
            b.Add(Ball(fruit[i % 4], 8), glm::vec3(-2.6f + 0.65f * float(i), 1.45f, 5.3f + 0.2f * float(i % 2)),
                  glm::vec3(0), glm::vec3(0.3f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::NestStick() {
    return Cached([] {
        ModelBuilder b;
        // Capsules stand upright by default, so the 90 about z lays the stick down; the turn about
        // y then only changes its heading.
        b.Add(Geometry::Capsule(0.09f, 1.6f, 8, 3, kBark), glm::vec3(0, 0.1f, 0), glm::vec3(0, 20, 90));
        b.Add(Geometry::Capsule(0.05f, 0.6f, 6, 2, kBark), glm::vec3(0.3f, 0.2f, 0.1f), glm::vec3(0, 60, 50));
        b.Add(Ball(kLeaf[1], 6), glm::vec3(0.55f, 0.38f, 0.25f), glm::vec3(0), glm::vec3(0.14f, 0.05f, 0.1f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::Poop() {
    return Cached([] {
        // Made lying on its back (templates are turned -90 degrees about x): the swirl points along -z... up.
        ModelBuilder b;
        // Between Push and Pop the parts are placed as if upright, with y as height, and the
        // pushed turn of 90 degrees cancels the template's -90. Parts added after Pop would not be
        // turned.
        b.Push(ModelBuilder::Trs(glm::vec3(0), glm::vec3(90, 0, 0)));
        b.Add(Ball(kPoop, 14), glm::vec3(0, 0.25f, 0), glm::vec3(0), glm::vec3(0.7f, 0.3f, 0.7f));
        b.Add(Ball(kPoop, 12), glm::vec3(0, 0.55f, 0), glm::vec3(0), glm::vec3(0.5f, 0.25f, 0.5f));
        b.Add(Geometry::Cone(0.32f, 0.45f, 10, kPoop), glm::vec3(0, 0.85f, 0));
        b.Add(Ball(kWhite, 6), glm::vec3(0.2f, 0.62f, 0.3f), glm::vec3(0), glm::vec3(0.07f));
        b.Pop();
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::Campfire() {
    return Cached([] {
        ModelBuilder b;
        // Each log passes through the centre and shows at both ends, so 0, 60 and 120 degrees
        // already make a six-armed star.
        for (int i = 0; i < 3; ++i)
            b.Add(Geometry::Capsule(0.14f, 1.4f, 8, 3, kBark), glm::vec3(0, 0.15f, 0),
                  glm::vec3(0, float(i) * 60.0f, 90));
        for (int i = 0; i < 7; ++i) {
            // Seven steps of 0.9 make 6.3, close enough to a full turn of 6.283 to close the ring.
            const float a = float(i) * 0.9f;
            b.Add(Ball(kStoneDark, 8), glm::vec3(std::cos(a) * 0.85f, 0.1f, std::sin(a) * 0.85f), glm::vec3(0),
                  glm::vec3(0.22f, 0.16f, 0.2f));
        }
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::DreamMist() {
    return Cached([] {
        ModelBuilder b;
        // A thought cloud with two little puffs leading to it.
        b.Add(Ball(kWhite, 10), glm::vec3(0.35f, 0.6f, 0), glm::vec3(0), glm::vec3(0.12f));
        b.Add(Ball(kWhite, 10), glm::vec3(0.65f, 0.95f, 0), glm::vec3(0), glm::vec3(0.2f));
        // Five balls on a small ellipse, 0.35 wide and 0.22 high, overlap into one cloud. All
        // parts have z = 0, so the shape is meant to be seen from the front.
        for (int i = 0; i < 5; ++i)
            b.Add(Ball(kWhite, 12),
                  glm::vec3(0.9f + 0.35f * std::cos(float(i) * 1.25f), 1.6f + 0.22f * std::sin(float(i) * 1.25f), 0),
                  glm::vec3(0), glm::vec3(0.34f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::MarkerRing() {
    return Cached([] {
        ModelBuilder b;
        b.Add(Geometry::Torus(1.0f, 0.12f, 32, 8, kWhite), glm::vec3(0, 0.05f, 0));
        // Turned upside down, the cone becomes an arrow whose tip points at the ground, 0.65 above
        // it.
        b.Add(Geometry::Cone(0.35f, 0.7f, 12, kWhite), glm::vec3(0, 1.0f, 0), glm::vec3(180, 0, 0));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::DrinkingSpot() {
    return Cached([] {
        ModelBuilder b;
        // A little wooden jetty reaching into the lake, with flat stones to stand on.
        for (int i = 0; i < 5; ++i)
            b.Add(Geometry::RoundedBox(glm::vec3(3.2f, 0.2f, 0.75f), 0.08f, 2, i % 2 ? kWood : kWoodLight),
                  glm::vec3(0, 0.15f, 0.85f * float(i)));
        // i % 2 picks the side and i / 2 the end, which gives the four corners. The posts run from
        // -1.3 to 0.3, so they reach below the water and just above the planks.
        for (int i = 0; i < 4; ++i)
            b.Add(Geometry::Cylinder(0.14f, 1.6f, 8, 0.03f, kBarkDark),
                  glm::vec3(i % 2 ? 1.45f : -1.45f, -0.5f, i / 2 ? 3.4f : 0.0f));
        for (int i = 0; i < 5; ++i)
            b.Add(Ball(i % 2 ? kStone : kStoneDark, 10),
                  glm::vec3(-2.6f + 1.3f * float(i), 0.08f, -1.2f - 0.3f * float(i % 2)), glm::vec3(0),
                  glm::vec3(0.6f, 0.16f, 0.5f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::BallFieldGoal() {
    return Cached([] {
        ModelBuilder b;
        b.Add(Geometry::Cylinder(0.15f, 3.0f, 8, 0.03f, kWhite), glm::vec3(-2.5f, 1.5f, 0));
        b.Add(Geometry::Cylinder(0.15f, 3.0f, 8, 0.03f, kWhite), glm::vec3(2.5f, 1.5f, 0));
        // Laid across the posts, the bar spans -2.6 to 2.6 and so runs past their centres at 2.5
        // on both sides.
        b.Add(Geometry::Cylinder(0.15f, 5.2f, 8, 0.03f, kWhite), glm::vec3(0, 3.0f, 0), glm::vec3(0, 0, 90));
        // The flag's lower edge is at 3.1, just inside the crossbar, whose top is at 3.15.
        b.Add(Geometry::Box(glm::vec3(0.05f, 1.0f, 0.7f), Color::FromRgb(0xF46B5E)), glm::vec3(-2.5f, 3.6f, 0.4f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::Lantern() {
    return Cached([] {
        ModelBuilder b;
        // Only the post and its arm are modelled here; the model has no lamp or glow of its own.
        b.Add(Geometry::Cylinder(0.1f, 2.6f, 8, 0.02f, kBarkDark), glm::vec3(0, 1.3f, 0));
        b.Add(Geometry::Capsule(0.06f, 0.7f, 6, 2, kBarkDark), glm::vec3(0.25f, 2.55f, 0), glm::vec3(0, 0, 90));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> HomeModels::Mushroom(int variant) {
    static std::shared_ptr<const engine::Model> m[2];
    // The lowest bit picks the variant, which also holds for negative numbers: -1 gives 1. Odd is
    // the red cap, even the orange one.
    const int v = variant & 1;
    if (m[v]) return m[v];
    ModelBuilder b;
    b.Add(Geometry::Cylinder(0.12f, 0.5f, 8, 0.04f, kCream), glm::vec3(0, 0.25f, 0));
    b.Add(Ball(v ? Color::FromRgb(0xE84B4B) : Color::FromRgb(0xFFB23F), 9), glm::vec3(0, 0.52f, 0), glm::vec3(0),
          glm::vec3(0.38f, 0.22f, 0.38f));
    // At 0.22 from the axis the cap's surface is about 0.70 high, so spots centred at 0.66 with a
    // radius of 0.06 stand out by only a sliver. Changing the cap's scale means moving them.
    for (int i = 0; i < 4; ++i)
        b.Add(Ball(kWhite, 4), glm::vec3(0.22f * std::cos(float(i) * 1.6f), 0.66f, 0.22f * std::sin(float(i) * 1.6f)),
              glm::vec3(0), glm::vec3(0.06f));
    m[v] = b.Build();
    return m[v];
}

std::shared_ptr<const engine::Model> HomeModels::Bush(int variant) {
    static std::shared_ptr<const engine::Model> m[2];
    const int v = variant & 1;
    if (m[v]) return m[v];
    ModelBuilder b;
    // Odd variants get a different green and pink blossoms; even ones stay plain.
    const Color c = v ? kLeaf[0] : kLeaf[2];
    b.Add(Ball(c, 9), glm::vec3(0, 0.6f, 0), glm::vec3(0), glm::vec3(1.0f, 0.8f, 1.0f));
    b.Add(Ball(c, 7), glm::vec3(0.8f, 0.45f, 0.2f), glm::vec3(0), glm::vec3(0.7f, 0.55f, 0.7f));
    b.Add(Ball(c, 7), glm::vec3(-0.7f, 0.4f, -0.1f), glm::vec3(0), glm::vec3(0.6f, 0.5f, 0.6f));
    if (v)
        for (int i = 0; i < 5; ++i)
            b.Add(Ball(Color::FromRgb(0xFF8FB5), 4),
                  glm::vec3(0.8f * std::cos(float(i) * 1.3f), 0.75f + 0.2f * float(i % 2),
                            0.8f * std::sin(float(i) * 1.3f)),
                  glm::vec3(0), glm::vec3(0.14f));
    m[v] = b.Build();
    return m[v];
}

std::shared_ptr<const engine::Model> HomeModels::Nest() {
    return Cached([] {
        ModelBuilder b;
        // A round bed of straw with a soft cushion and a few twigs poking out.
        const Color straw = Color::FromRgb(0xE3C16F), strawDark = Color::FromRgb(0xC99E4E);
        b.Add(Geometry::Torus(3.0f, 0.6f, 32, 10, strawDark), glm::vec3(0, 0.3f, 0), glm::vec3(0),
              glm::vec3(1.0f, 0.7f, 1.0f));
        b.Add(Geometry::Cylinder(2.9f, 0.16f, 28, 0.08f, strawDark), glm::vec3(0, 0.08f, 0));
        // Tufts of straw round the rim make it look woven.
        for (int i = 0; i < 26; ++i) {
            // 0.2417 is a 26th of a full turn, so changing the count means changing the step. The
            // sine moves each tuft between 2.75 and 3.25 from the centre to break up the circle.
            const float a = float(i) * 0.2417f;
            const float r = 3.0f + 0.25f * std::sin(float(i) * 2.3f);
            // The yaw is the negated angle in degrees, which points each tuft's long axis outwards
            // from the centre; the position uses the same angle in radians.
            b.Add(Ball(i % 3 ? straw : strawDark, 10),
                  glm::vec3(std::cos(a) * r, 0.5f + 0.12f * float(i % 2), std::sin(a) * r),
                  glm::vec3(0, -glm::degrees(a), 0), glm::vec3(0.75f, 0.42f, 0.5f));
        }
        b.Add(Ball(Color::FromRgb(0xEBD59A), 16), glm::vec3(0, 0.2f, 0), glm::vec3(0), glm::vec3(2.4f, 0.15f, 2.4f));
        for (int i = 0; i < 14; ++i) {
            // Fourteen steps of 0.449 close the circle. The tilt cycles through 70, 80, 90 and 100
            // degrees and the height through three levels, so neighbouring twigs don't look alike.
            const float a = float(i) * 0.449f;
            b.Add(Geometry::Capsule(0.05f, 1.4f, 5, 2, i % 2 ? kBark : strawDark),
                  glm::vec3(std::cos(a) * 3.3f, 0.65f + 0.1f * float(i % 3), std::sin(a) * 3.3f),
                  glm::vec3(0, -glm::degrees(a) + 90.0f, 70.0f + 10.0f * float(i % 4)));
        }
        return b.Build();
    });
}

} // namespace tolvane
