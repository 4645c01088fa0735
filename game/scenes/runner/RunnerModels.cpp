/*
 * Builds the runner's models from simple shapes with colours in their vertices, so no asset files
 * are read here. Each public method wraps its building code in Cached, which runs it on the first
 * request and afterwards hands out the same shared, read-only model. Tree, Bush and Lantern append
 * to the caller's builder, so scenery becomes part of one model instead of separate objects. The
 * track surface lies at height 0, and lanes are 1.6 wide, centred at -1.6, 0 and 1.6; the obstacle
 * sizes depend on those numbers.
 */
#include "game/scenes/runner/RunnerModels.h"

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelBuilder.h"

#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;
using ModelPtr = RunnerModels::ModelPtr;

namespace {

const Color kStone = Color::FromRgb(0xB9A88E), kStoneDark = Color::FromRgb(0x8E7F69), kLine = Color::FromRgb(0xF4E9C8);
const Color kGrass = Color::FromRgb(0x6DBB4A), kGrassDark = Color::FromRgb(0x4E9A38), kSoil = Color::FromRgb(0x8A6A44);
const Color kWood = Color::FromRgb(0x9A6A3C), kWoodDark = Color::FromRgb(0x6B4424);
const Color kRed = Color::FromRgb(0xE23A2E), kWhite = Color::FromRgb(0xFFF8EE), kYellow = Color::FromRgb(0xFFC928);
const Color kBlack = Color::FromRgb(0x2A2424), kGold = Color::FromRgb(0xF6C542), kGoldDeep = Color::FromRgb(0xD89A1E);
const Color kRock = Color::FromRgb(0x8C8790), kRockDark = Color::FromRgb(0x66616B);

// The key alone identifies a model, so two pieces with the same key would return whichever was
// built first. Tiles use 100 plus their variant and the other pieces use 1 to 8, which keeps them
// apart for variants from 0 up.
ModelPtr Cached(int key, const std::function<ModelPtr()>& make) {
    static std::map<int, ModelPtr> cache;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make()).first;
    return it->second;
}

// The seed does not drive a random generator; its remainder by 3 picks one of three greens. The
// trunk is 1.4 tall and raised by half of that, so `at` is the foot of the tree at any size.
void Tree(ModelBuilder& b, const glm::vec3& at, float size, uint32_t seed) {
    const Color leaf = (seed % 3 == 0)   ? Color::FromRgb(0x3E8E3A)
                       : (seed % 3 == 1) ? Color::FromRgb(0x4FA544)
                                         : Color::FromRgb(0x2F7A3C);
    b.Add(Geometry::Cylinder(0.18f * size, 1.4f * size, 6, 0.0f, kWoodDark), at + glm::vec3(0, 0.7f * size, 0));
    b.Add(Geometry::Cone(1.1f * size, 2.2f * size, 7, leaf), at + glm::vec3(0, 2.2f * size, 0));
    b.Add(Geometry::Cone(0.8f * size, 1.7f * size, 7, leaf), at + glm::vec3(0, 3.2f * size, 0));
}

void Bush(ModelBuilder& b, const glm::vec3& at, float size) {
    b.Add(Geometry::Sphere(0.6f * size, 7, 5, kGrassDark), at + glm::vec3(0, 0.35f * size, 0));
    b.Add(Geometry::Sphere(0.45f * size, 7, 5, kGrass), at + glm::vec3(0.45f * size, 0.3f * size, 0.2f));
}

// Heights are stacked by hand: the post ends at 2.2, the lamp spans 2.1 to 2.6 so that it grips
// the post, and the roof starts at 2.6.
void Lantern(ModelBuilder& b, const glm::vec3& at) {
    b.Add(Geometry::Cylinder(0.08f, 2.2f, 6, 0.0f, kWoodDark), at + glm::vec3(0, 1.1f, 0));
    b.Add(Geometry::RoundedBox({0.4f, 0.5f, 0.4f}, 0.06f, 2, kYellow), at + glm::vec3(0, 2.35f, 0));
    b.Add(Geometry::Cone(0.34f, 0.3f, 6, kRed), at + glm::vec3(0, 2.75f, 0));
}

} // namespace

ModelPtr RunnerModels::Tile(int variant) {
    return Cached(100 + variant, [variant] {
        ModelBuilder b;
        // Paving: rows of slabs, alternating shades, and the two lane lines.
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Adding the variant flips the chequer. Because a tile has five rows, the pattern
                // runs on unbroken across a seam when the next tile's variant is one higher.
                const Color c = (row + col + variant) % 2 == 0 ? kStone : kStoneDark;
                // Slabs are slightly smaller than their 1.6 by 3.0 spacing, leaving visible
                // joints. Their centres lie 0.15 down, half their thickness, which puts the
                // walking surface at 0; five rows of 3.0 make up the 15 units.
                b.Add(Geometry::RoundedBox({1.55f, 0.3f, 2.85f}, 0.08f, 1, c),
                      glm::vec3((col - 1) * 1.6f, -0.15f, 1.5f + row * 3.0f));
            }
        }
        // The dashes mark the lane borders at 0.8 either side of the middle. Their tops stand at
        // 0.03, just above the slabs, so the two surfaces do not fight.
        for (float x : {-0.8f, 0.8f})
            for (int d = 0; d < 5; ++d)
                b.Add(Geometry::Box({0.08f, 0.04f, 1.6f}, kLine), glm::vec3(x, 0.01f, 1.5f + d * 3.0f));
        // Kerbs and grass verges.
        for (float side : {-1.0f, 1.0f}) {
            // The kerb covers 2.4 to 2.7 from the centre and the verge starts exactly at 2.7, so
            // changing one width means moving the other.
            b.Add(Geometry::Box({0.3f, 0.4f, 15.0f}, kStoneDark), glm::vec3(side * 2.55f, -0.05f, 7.5f));
            b.Add(Geometry::Box({9.0f, 0.5f, 15.0f}, kGrass), glm::vec3(side * 7.2f, -0.3f, 7.5f));
            b.Add(Geometry::Box({9.0f, 1.2f, 15.0f}, kSoil), glm::vec3(side * 7.2f, -1.15f, 7.5f));
        }
        // This soil block spans -1.5 to -0.3, closing the space directly beneath the slabs.
        b.Add(Geometry::Box({5.4f, 1.2f, 15.0f}, kSoil), glm::vec3(0, -0.9f, 7.5f));
        // Side props by variant: lanterns, bushes and trees, fences.
        std::mt19937 rng(static_cast<uint32_t>(31 + variant));
        std::uniform_real_distribution<float> j(-0.5f, 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            if (variant % 2 == 0)
                Lantern(b, {side * 3.1f, 0.0f, 7.5f});
            else {
                // Posts stand at 1.8, 5.6, 9.4 and 13.2, while the rail runs the full 15 units so
                // that it meets the rail of a following fenced tile.
                for (int p = 0; p < 4; ++p)
                    b.Add(Geometry::Box({0.14f, 0.9f, 0.14f}, kWood), glm::vec3(side * 3.2f, 0.45f, 1.8f + p * 3.8f));
                b.Add(Geometry::Box({0.08f, 0.12f, 15.0f}, kWoodDark), glm::vec3(side * 3.2f, 0.7f, 7.5f));
            }
            Bush(b, {side * (4.2f + j(rng)), 0.0f, 3.0f + j(rng) * 3.0f}, 1.0f + j(rng) * 0.4f);
            // With offsets between -0.5 and 0.5 the tree stands 5.5 to 7.5 from the centre and 8
            // to 12 along the tile, clear of the paving and of both seams.
            Tree(b, {side * (6.5f + j(rng) * 2.0f), 0.0f, 10.0f + j(rng) * 4.0f}, 0.9f + j(rng) * 0.4f,
                 static_cast<uint32_t>(variant * 7 + (side > 0 ? 1 : 2)));
            // Variants 1, 4, 7 and so on get one more tree on each side, larger and further out.
            if (variant % 3 == 1)
                Tree(b, {side * (9.5f + j(rng)), 0.0f, 4.0f + j(rng) * 3.0f}, 1.2f, static_cast<uint32_t>(variant + 5));
        }
        return b.Build();
    });
}

ModelPtr RunnerModels::Terrain() {
    return Cached(1, [] {
        ModelBuilder b;
        // Rolling hills either side, rising away from the track, and woods on them.
        constexpr int kX = 25, kZ = 51;
        constexpr float kCell = 10.0f;
        for (float side : {-1.0f, 1.0f}) {
            std::vector<float> heights(kX * kZ);
            for (int z = 0; z < kZ; ++z) {
                for (int x = 0; x < kX; ++x) {
                    const float away = static_cast<float>(x) * kCell; // 0 at the track side
                    const float wave = std::sin(static_cast<float>(z) * 0.45f + side) * 3.0f +
                                       std::cos(static_cast<float>(x * 3 + z) * 0.3f) * 2.0f;
                    // The left side is written with its columns reversed, so that its
                    // zero-distance column also faces the track: at x = 0 it fills column 24
                    // instead of 0.
                    heights[static_cast<size_t>(z * kX + (side < 0 ? kX - 1 - x : x))] =
                        std::max(0.0f, away * 0.22f + wave) - 2.5f;
                }
            }
            auto colour = [](float h, float slope) {
                // The order of the tests matters: snow comes first, so a steep slope above 40 is
                // still white.
                if (h > 40.0f) return Color::FromRgb(0xF2F4F8);
                if (h > 26.0f || slope > 0.6f) return Color::FromRgb(0x8C8A92);
                return h > 8.0f ? Color::FromRgb(0x5FA447) : Color::FromRgb(0x74C152);
            };
            const float width = (kX - 1) * kCell;
            // The grid is centred on its position, so a shift of 12 + 120 = 132 puts its inner
            // edge 12 units from the middle of the track.
            b.Add(Geometry::Terrain(heights, kX, kZ, kCell, colour),
                  glm::vec3(side * (12.0f + width / 2.0f), 0.0f, 250.0f));
        }
        // A meadow under and beside the track, seen past the tiles' edges.
        b.Add(Geometry::Box({26.0f, 0.5f, 500.0f}, Color::FromRgb(0x5FA447)), glm::vec3(0.0f, -2.75f, 250.0f));
        std::mt19937 rng(99u);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (int i = 0; i < 90; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float x = side * (14.0f + u(rng) * 40.0f);
            const float z = u(rng) * 500.0f;
            // The foot uses the hills' general slope without their waves: at 42 units out it is 30
            // * 0.22 - 2.5 = 4.1.
            Tree(b, {x, std::max(0.0f, (std::fabs(x) - 12.0f) * 0.22f) - 2.5f, z}, 1.6f + u(rng) * 1.2f,
                 static_cast<uint32_t>(i));
        }
        return b.Build();
    });
}

// The base is the widest part at 1.35, which leaves the pillar inside a single 1.6 lane.
ModelPtr RunnerModels::Pillar() {
    return Cached(2, [] {
        ModelBuilder b;
        b.Add(Geometry::RoundedBox({1.35f, 0.5f, 1.2f}, 0.12f, 2, kRockDark), glm::vec3(0, 0.25f, 0));
        b.Add(Geometry::RoundedBox({1.2f, 1.4f, 1.05f}, 0.2f, 2, kRock), glm::vec3(0, 1.2f, 0));
        b.Add(Geometry::RoundedBox({1.3f, 0.45f, 1.15f}, 0.12f, 2, kRockDark), glm::vec3(0, 2.1f, 0));
        // A red band with a white stripe: a block to steer round.
        b.Add(Geometry::Box({1.24f, 0.22f, 1.09f}, kRed), glm::vec3(0, 1.35f, 0));
        // The stripe is a hair larger than the red band, and the band larger than the stone, so
        // each shows without flickering against the one beneath.
        b.Add(Geometry::Box({1.25f, 0.07f, 1.1f}, kWhite), glm::vec3(0, 1.35f, 0));
        return b.Build();
    });
}

// The wagon is 3.0 wide against 3.2 for two lanes and is centred on its own origin, so that origin
// belongs on the border between the two lanes it fills.
ModelPtr RunnerModels::Wagon() {
    return Cached(3, [] {
        ModelBuilder b;
        b.Add(Geometry::RoundedBox({2.9f, 0.9f, 1.8f}, 0.1f, 2, kWood), glm::vec3(0, 1.0f, 0));
        b.Add(Geometry::Box({3.0f, 0.12f, 1.9f}, kWoodDark), glm::vec3(0, 0.55f, 0));
        for (float x : {-1.0f, 1.0f})
            for (float z : {-0.75f, 0.75f}) {
                // The quarter turn about x lays the cylinder on its side with its axle along z. A
                // radius of 0.5 at height 0.5 makes the wheels touch the ground.
                b.Add(Geometry::Cylinder(0.5f, 0.16f, 12, 0.03f, kWoodDark),
                      ModelBuilder::Trs({x, 0.5f, z * 1.15f}, {90, 0, 0}) * ModelBuilder::Trs({0, 0, 0}, {0, 0, 0}));
            }
        // Hay and barrels on top.
        b.Add(Geometry::RoundedBox({1.3f, 0.8f, 1.4f}, 0.3f, 2, kYellow), glm::vec3(-0.6f, 1.85f, 0));
        b.Add(Geometry::Cylinder(0.4f, 0.9f, 10, 0.05f, kWoodDark), glm::vec3(0.7f, 1.9f, 0));
        b.Add(Geometry::Box({2.92f, 0.16f, 1.82f}, kRed), glm::vec3(0, 1.3f, 0));
        return b.Build();
    });
}

ModelPtr RunnerModels::HighBar() {
    return Cached(4, [] {
        ModelBuilder b;
        for (float x : {-2.75f, 2.75f})
            b.Add(Geometry::Cylinder(0.14f, 2.9f, 8, 0.02f, kWoodDark), glm::vec3(x, 1.45f, 0));
        // The beam in red and white bands, with banners hanging to just above a sliding dragon.
        for (int i = 0; i < 11; ++i)
            b.Add(Geometry::Box({0.5f, 0.36f, 0.3f}, i % 2 == 0 ? kRed : kWhite),
                  glm::vec3(-2.5f + i * 0.5f, 2.45f, 0));
        for (int i = 0; i < 3; ++i) {
            // One banner hangs in each lane. Its lower edge is 1.9 - 0.375 = 1.525, the clearance
            // left for a slide, so any change here should be weighed against the slider's height.
            b.Add(Geometry::Box({1.1f, 0.75f, 0.05f}, i == 1 ? kYellow : kRed), glm::vec3((i - 1) * 1.6f, 1.9f, 0));
            b.Add(Geometry::Cone(0.18f, 0.3f, 4, kWhite),
                  ModelBuilder::Trs({(i - 1) * 1.6f, 1.9f, 0.04f}, {-90, 0, 180}));
        }
        return b.Build();
    });
}

ModelPtr RunnerModels::Hurdle() {
    return Cached(5, [] {
        ModelBuilder b;
        for (float x : {-2.6f, 0.0f, 2.6f})
            b.Add(Geometry::Box({0.18f, 0.9f, 0.3f}, kWoodDark), glm::vec3(x, 0.45f, 0));
        // Yellow and black boards, low across every lane: a hurdle to fly over.
        for (int i = 0; i < 10; ++i)
            b.Add(Geometry::Box({0.54f, 0.34f, 0.14f}, i % 2 == 0 ? kYellow : kBlack),
                  glm::vec3(-2.43f + i * 0.54f, 0.62f, 0));
        b.Add(Geometry::Box({5.4f, 0.12f, 0.16f}, kWoodDark), glm::vec3(0, 0.25f, 0));
        return b.Build();
    });
}

ModelPtr RunnerModels::Coin() {
    return Cached(6, [] {
        ModelBuilder b;
        b.Add(Geometry::Cylinder(0.38f, 0.09f, 20, 0.03f, kGold), ModelBuilder::Trs({0, 0, 0}, {90, 0, 0}));
        // The inner disc is thicker than the rim, 0.11 against 0.09, so it stands out by 0.01 on
        // both faces. The turn about x makes the faces look along the track.
        b.Add(Geometry::Cylinder(0.29f, 0.11f, 20, 0.02f, kGoldDeep), ModelBuilder::Trs({0, 0, 0}, {90, 0, 0}));
        // A five-pointed star raised on both faces.
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 72.0f;
            // Each cone is one point of the star. The right-hand transform acts first and moves it
            // 0.1 outwards, then the turn by 0, 72, 144, 216 or 288 degrees swings it into place;
            // swapping the two would only tilt the cones without spreading them.
            for (float face : {1.0f, -1.0f})
                b.Add(Geometry::Cone(0.07f, 0.22f, 3, kGold),
                      ModelBuilder::Trs({0, 0, face * 0.06f}, {0, 0, a}) * ModelBuilder::Trs({0, 0.1f, 0}));
        }
        return b.Build();
    });
}

ModelPtr RunnerModels::Log() {
    return Cached(7, [] {
        ModelBuilder b;
        b.Add(Geometry::Cylinder(0.22f, 0.9f, 10, 0.04f, kWood), ModelBuilder::Trs({0, 0, 0}, {0, 0, 90}));
        // The pale ends are centred at 0.46, just past the log's half length of 0.45, so they show
        // as cut faces.
        for (float x : {-0.46f, 0.46f})
            b.Add(Geometry::Cylinder(0.17f, 0.03f, 10, 0.0f, kYellow), ModelBuilder::Trs({x, 0, 0}, {0, 0, 90}));
        return b.Build();
    });
}

ModelPtr RunnerModels::Rock() {
    return Cached(8, [] {
        ModelBuilder b;
        b.Add(Geometry::Sphere(0.32f, 7, 5, kRock), ModelBuilder::Trs({0, 0, 0}, {10, 20, 0}, {1.2f, 0.8f, 1.0f}));
        b.Add(Geometry::Sphere(0.18f, 6, 4, kRockDark), glm::vec3(0.25f, -0.05f, 0.1f));
        return b.Build();
    });
}

} // namespace tolvane
