/*
 * Generates the cave's rock, water, props and treasure heaps from formulas instead of loading
 * them. Each public method hands a recipe to Cached, which runs it on the first request and
 * returns the same shared model from then on. Simple surfaces are one mesh whose vertices are
 * moved or coloured in place, while the others are put together from parts in a ModelBuilder.
 * Random placement uses fixed seeds, so the result repeats from run to run. Heap takes its data
 * from CaveHeaps and sets its objects at the heights given there.
 */
#include "game/scenes/cave/CaveModels.h"

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ModelBuilder.h"
#include "game/scenes/cave/CaveHeaps.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;
using ModelPtr = std::shared_ptr<const engine::Model>;

namespace {

const Color kRock = Color::FromRgb(0x5B4A5E), kRockDark = Color::FromRgb(0x3A2F40),
            kRockWarm = Color::FromRgb(0x7A5A48);
const Color kGold = Color::FromRgb(0xF6C542), kGoldDeep = Color::FromRgb(0xD89A1E),
            kGoldPale = Color::FromRgb(0xFFE58A);
const Color kWood = Color::FromRgb(0x8A5A34), kWoodDark = Color::FromRgb(0x5E3A20);
const Color kGems[] = {Color::FromRgb(0xFF3B5C), Color::FromRgb(0x3BE07A), Color::FromRgb(0x3B9BFF),
                       Color::FromRgb(0xB45CFF), Color::FromRgb(0x5CF0F0)};

// The key alone identifies a model, so two recipes sharing one would both yield whichever was
// built first. Single models use 0 to 7 and heaps start at 100. The map keeps its own reference,
// so a model stays alive after its users drop it.
ModelPtr Cached(int key, const std::function<ModelPtr()>& make) {
    static std::map<int, ModelPtr> cache;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make()).first;
    return it->second;
}

// The weights 0.5, 0.3 and 0.2 add up to 1, which keeps the result between -1 and 1; the blends
// and bulges below count on that range. It depends on the position alone, so vertices that share a
// place move together and open no crack.
float Noise(float x, float y, float z) {
    return 0.5f * std::sin(x * 0.9f + z * 0.4f) * std::cos(y * 0.7f - z * 0.3f) +
           0.3f * std::sin(x * 2.3f - y * 1.7f + z * 1.1f) + 0.2f * std::sin(z * 3.1f + x * 0.5f);
}

// Turns a closed mesh inside out: it is then seen and lit from within.
void Invert(engine::Mesh& mesh) {
    for (auto& v : mesh.Vertices()) v.normal = -v.normal;
    auto& idx = mesh.Indices();
    // Swapping two corners reverses each triangle's winding, to match the flipped normals. Writing
    // the test as i + 2 < size also holds for an empty list, where size - 2 would wrap around.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
}

ModelPtr FromMesh(engine::Mesh mesh) {
    mesh.MarkChanged();
    return engine::Model::FromMesh(std::move(mesh));
}

// A faceted gem: a low-poly ball.
engine::Mesh Gem(const Color& c) { return Geometry::Sphere(0.26f, 6, 4, c); }

// Parts are placed in the chest's own space with its bottom at y = 0, and Push and Pop confine the
// transform to them. The last number given to Add groups the parts: 0 for gold, 1 for gems, 2 for
// wood. Goblet, Crown and Heap follow the same numbering, since they all add to one builder.
void Chest(ModelBuilder& b, const glm::mat4& at) {
    b.Push(at);
    b.Add(Geometry::RoundedBox({1.6f, 0.9f, 1.0f}, 0.08f, 2, kWood), glm::vec3(0, 0.45f, 0), glm::vec3(0), glm::vec3(1),
          2);
    // The bands are 0.04 taller and deeper than the box, so they stand 0.02 proud of it; at equal
    // size their faces would coincide and flicker.
    for (float x : {-0.55f, 0.55f})
        b.Add(Geometry::Box({0.12f, 0.94f, 1.04f}, kGoldDeep), glm::vec3(x, 0.45f, 0), glm::vec3(0), glm::vec3(1), 0);
    // The lid stands open, the chest brimming with coins.
    b.Add(Geometry::Box({1.5f, 0.2f, 0.9f}, kGoldPale), glm::vec3(0, 0.88f, 0), glm::vec3(0), glm::vec3(1), 0);
    b.Add(Geometry::RoundedBox({1.6f, 0.22f, 1.0f}, 0.08f, 2, kWoodDark), glm::vec3(0, 1.3f, -0.62f),
          glm::vec3(-70, 0, 0), glm::vec3(1), 2);
    b.Add(Gem(kGems[0]), glm::vec3(0.2f, 1.02f, 0.1f), glm::vec3(0), glm::vec3(0.8f), 1);
    b.Add(Gem(kGems[2]), glm::vec3(-0.35f, 1.0f, -0.15f), glm::vec3(0), glm::vec3(0.7f), 1);
    b.Pop();
}

void Goblet(ModelBuilder& b, const glm::mat4& at) {
    const std::vector<engine::LathePoint> profile = {
        {0.38f, 0.0f, 0.3f, -1.0f}, {0.4f, 0.06f, 1.0f, 0.0f},   {0.1f, 0.14f, 1.0f, 0.6f}, {0.08f, 0.6f, 1.0f, 0.0f},
        {0.2f, 0.7f, 1.0f, -0.8f},  {0.42f, 0.95f, 1.0f, -0.2f}, {0.46f, 1.3f, 1.0f, 0.0f}, {0.4f, 1.32f, -0.3f, 1.0f},
    };
    b.Push(at);
    b.Add(Geometry::Lathe(profile, 18, kGold), glm::vec3(0), glm::vec3(0), glm::vec3(1), 0);
    // The profile is 0.42 wide at height 0.95, so this places the gem's centre right on the side
    // of the bowl.
    b.Add(Gem(kGems[3]), glm::vec3(0, 0.95f, 0.42f), glm::vec3(0), glm::vec3(0.55f), 1);
    b.Pop();
}

void Crown(ModelBuilder& b, const glm::mat4& at) {
    b.Push(at);
    b.Add(Geometry::Cylinder(0.55f, 0.35f, 20, 0.03f, kGold), glm::vec3(0, 0.18f, 0), glm::vec3(0), glm::vec3(1), 0);
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * 6.2832f / 7.0f;
        b.Add(Geometry::Cone(0.13f, 0.4f, 8, kGold), glm::vec3(std::cos(a) * 0.5f, 0.5f, std::sin(a) * 0.5f),
              glm::vec3(0), glm::vec3(1), 0);
        // The gems sit at 0.56, just outside the band's radius of 0.55, so about half of each
        // shows. With five colours for seven places, the last two repeat the first two.
        b.Add(Gem(kGems[i % 5]), glm::vec3(std::cos(a) * 0.56f, 0.2f, std::sin(a) * 0.56f), glm::vec3(0),
              glm::vec3(0.4f), 1);
    }
    b.Pop();
}

} // namespace

ModelPtr CaveModels::Shell() {
    return Cached(0, [] {
        engine::Mesh dome = Geometry::Sphere(1.0f, 48, 28, kRock);
        for (auto& v : dome.Vertices()) {
            // Copied before the vertex is moved: noise and colour both need the point on the unit
            // sphere, where y runs from -1 to 1, not the stretched one.
            const glm::vec3 p = v.position;
            const float n = Noise(p.x * 6.0f, p.y * 6.0f, p.z * 6.0f);
            v.position = p * glm::vec3(25.0f, 15.0f, 25.0f) * (1.0f + 0.07f * n);
            // Darker high up, warmer near the floor where the gold's glow falls.
            const float up = std::clamp(p.y, 0.0f, 1.0f);
            Color c = Color::Lerp(kRockWarm, kRock, std::clamp(up * 2.0f, 0.0f, 1.0f));
            // Dark rock sets in above a height of 0.2, and the noise makes that border ragged. At
            // the very top with n = 0 the blend is 0.8.
            c = Color::Lerp(c, kRockDark, std::clamp(up - 0.2f + 0.3f * n, 0.0f, 1.0f));
            v.rgba = c.ToRgba();
        }
        Invert(dome);
        return FromMesh(std::move(dome));
    });
}

ModelPtr CaveModels::Floor() {
    return Cached(1, [] {
        // The floor reaches 27 from its middle, a little more than the shell's widest bulge of 25
        // * 1.07 = 26.75.
        engine::Mesh floor = Geometry::Plane(54.0f, 54.0f, 40, 40);
        for (auto& v : floor.Vertices()) {
            const float n = Noise(v.position.x * 0.6f, 0.0f, v.position.z * 0.6f);
            // The blend stays between 0.1 and 0.8, so it needs no clamp.
            v.rgba = Color::Lerp(kRockWarm, kRockDark, 0.45f + 0.35f * n).ToRgba();
        }
        return FromMesh(std::move(floor));
    });
}

ModelPtr CaveModels::PoolRim() {
    return Cached(2, [] {
        ModelBuilder b;
        for (int i = 0; i < 16; ++i) {
            const float a = float(i) * 6.2832f / 16.0f;
            // The sine varies the stones from 0.55 to 0.8 in size without a random generator, so
            // the ring is the same each time.
            const float s = 0.55f + 0.25f * std::abs(std::sin(float(i) * 2.7f));
            b.Add(Geometry::Sphere(1.0f, 10, 7, i % 2 ? kRock : kRockDark),
                  glm::vec3(std::cos(a) * 3.4f, 0.05f, std::sin(a) * 3.0f), glm::vec3(0, float(i) * 23.0f, 0),
                  glm::vec3(s, s * 0.5f, s * 0.8f));
        }
        return b.Build();
    });
}

ModelPtr CaveModels::PoolWater() {
    return Cached(3, [] { return FromMesh(Geometry::Cylinder(3.4f, 0.1f, 32, 0.0f, Color::FromRgb(0x3FB4E0))); });
}

ModelPtr CaveModels::Stalactites() {
    return Cached(4, [] {
        ModelBuilder b;
        // The fixed seed gives the same stalactites on each run. Adding or removing a draw inside
        // the loop shifts all those after it.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (int i = 0; i < 26; ++i) {
            const float a = u(rng) * 6.2832f, r = 11.0f + 12.0f * u(rng);
            const float x = std::cos(a) * r, z = std::sin(a) * r;
            const float len = 2.0f + 3.5f * u(rng);
            // Hanging from the vault, whose middle is the stalactites' origin.
            const float roof = 15.0f * std::sqrt(std::max(0.0f, 1.0f - (x * x + z * z) / 625.0f));
            // The cone is centred on its position and turned point down. Lowering it by 0.45 of
            // its length rather than half leaves its base slightly above the computed roof, sunk
            // into the rock.
            b.Add(Geometry::Cone(0.35f + 0.4f * u(rng), len, 8, u(rng) > 0.5f ? kRock : kRockDark),
                  glm::vec3(x, roof - len * 0.45f, z), glm::vec3(180, 0, 0));
        }
        return b.Build();
    });
}

ModelPtr CaveModels::Torch() {
    return Cached(5, [] {
        ModelBuilder b;
        b.Add(Geometry::Cylinder(0.12f, 1.6f, 8, 0.0f, kWoodDark), glm::vec3(0, 0.8f, 0), glm::vec3(0, 0, 0));
        // The cup spans 1.525 to 1.875 and so overlaps the top of the shaft at 1.6, leaving no
        // gap.
        b.Add(Geometry::Cylinder(0.26f, 0.35f, 10, 0.05f, kRockDark), glm::vec3(0, 1.7f, 0));
        return b.Build();
    });
}

ModelPtr CaveModels::Crystals() {
    return Cached(6, [] {
        ModelBuilder b;
        const float tilt[][3] = {{0, 0, 0}, {20, 40, 10}, {-15, 110, -20}, {25, 200, 15}, {-10, 290, 25}};
        for (int i = 0; i < 5; ++i) {
            const float h = 1.2f + 0.5f * float(i % 3);
            // Each crystal is tilted about the shared origin, so all five spring from one foot;
            // the flattened ball added last covers the place where they meet.
            b.Push(ModelBuilder::Trs(glm::vec3(0, 0, 0), glm::vec3(tilt[i][0], tilt[i][1], tilt[i][2])));
            b.Add(Geometry::Cylinder(0.22f, h, 6, 0.0f, Color()), glm::vec3(0, h * 0.5f, 0), glm::vec3(0), glm::vec3(1),
                  0);
            b.Add(Geometry::Cone(0.22f, 0.5f, 6, Color()), glm::vec3(0, h + 0.25f, 0), glm::vec3(0), glm::vec3(1), 0);
            b.Pop();
        }
        b.Add(Geometry::Sphere(0.8f, 10, 6, kRockDark), glm::vec3(0, 0.0f, 0), glm::vec3(0),
              glm::vec3(1.0f, 0.45f, 1.0f), 1);
        return b.Build();
    });
}

ModelPtr CaveModels::Heap(std::size_t layout) {
    const auto& all = CaveHeaps::Layouts();
    // Tested before Cached, so an unknown layout gives null and leaves no entry behind.
    if (layout >= all.size()) return nullptr;
    return Cached(100 + int(layout), [layout, &all] {
        const CaveHeaps::Layout& l = all[layout];
        ModelBuilder b;
        // The bare layout gives a model with no parts; going on would lay a sheet of gold just
        // under the whole floor.
        if (l.mounds.empty()) return b.Build();
        // The gold: one height field over the whole treasure, lumpy with coins.
        const float cell = 0.3f, minX = -18.0f, minZ = -21.0f;
        // The grid covers x from -18 to about 18 and z from -21 to about 9, and a mound reaching
        // past it would be cut off. The largest one comes closest, ending at z = -20.5.
        const int nx = int(36.0f / cell) + 1, nz = int(30.0f / cell) + 1;
        std::vector<float> heights(std::size_t(nx) * std::size_t(nz));
        for (int iz = 0; iz < nz; ++iz)
            for (int ix = 0; ix < nx; ++ix) {
                const float x = minX + float(ix) * cell, z = minZ + float(iz) * cell;
                float h = CaveHeaps::HeightAt(l, x, z);
                // Only points on a mound get the ripple, so bare floor does not grow bumps of
                // gold. Points without gold, or pushed to zero by the ripple at a rim, drop to
                // -0.05 so that they lie below floor level.
                if (h > 0.0f)
                    h += 0.06f * (std::sin(x * 7.1f) * std::cos(z * 6.3f) + 0.5f * std::sin(x * 13.0f + z * 11.0f));
                heights[std::size_t(iz) * std::size_t(nx) + std::size_t(ix)] = h > 0.0f ? h : -0.05f;
            }
        engine::Mesh gold = Geometry::Terrain(heights, nx, nz, cell, [](float h, float slope) {
            return Color::Lerp(Color::Lerp(kGoldDeep, kGold, std::clamp(h * 1.5f, 0.0f, 1.0f)), kGoldPale,
                               std::clamp(0.4f - slope, 0.0f, 0.4f));
        });
        // The offset puts the terrain's middle where the samples were taken. It is worked out from
        // nx and nz rather than from 36 and 30, because the conversion to int can drop a cell.
        b.Add(gold, glm::vec3(minX + 0.5f * cell * float(nx - 1), 0.0f, minZ + 0.5f * cell * float(nz - 1)),
              glm::vec3(0), glm::vec3(1), 0);

        // Each layout has its own fixed seed, so its scatter repeats. Coins, gems and treasures
        // draw from this one sequence in turn, so changing the number of coins also moves
        // everything placed after them.
        std::mt19937 rng(uint32_t(1000 + layout));
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        // A point on the gold, near a mound chosen by its size.
        auto spot = [&](float spread) {
            // Every mound is equally likely, whatever its radius; the radius only sets how far
            // from the centre a point may fall. The modulo keeps the index valid should the draw
            // round up to 1.
            const CaveHeaps::Mound& m = l.mounds[std::size_t(u(rng) * float(l.mounds.size())) % l.mounds.size()];
            // The square root spreads points evenly over the disc instead of crowding the centre:
            // a draw of 0.25 lands at half the radius. A spread above 1, as for the coins, lets
            // some fall just past the rim.
            const float a = u(rng) * 6.2832f, r = std::sqrt(u(rng)) * m.radius * spread;
            const float x = m.x + std::cos(a) * r, z = m.z + std::sin(a) * r;
            return glm::vec3(x, CaveHeaps::HeightAt(l, x, z), z);
        };
        const engine::Mesh coin = Geometry::Cylinder(0.24f, 0.06f, 10, 0.0f, kGoldPale);
        for (int i = 0; i < l.coins; ++i) {
            const glm::vec3 p = spot(1.05f);
            b.Add(coin, p + glm::vec3(0, 0.02f, 0),
                  glm::vec3(u(rng) * 70.0f - 35.0f, u(rng) * 360.0f, u(rng) * 70.0f - 35.0f), glm::vec3(1), 0);
        }
        for (int i = 0; i < l.gems; ++i) {
            const glm::vec3 p = spot(0.9f);
            b.Add(Gem(kGems[i % 5]), p + glm::vec3(0, 0.08f, 0), glm::vec3(u(rng) * 90.0f, u(rng) * 360.0f, 0),
                  glm::vec3(0.8f + 0.5f * u(rng)), 1);
        }
        // The treasures stand on the heaps around the dragon's bed, never on it.
        auto aside = [&](float spread) {
            // Spots on the bed are always refused, since a spread of 0.6 reaches only 2.52 from
            // its centre. The limit of 40 draws guarantees an end, and the fixed point returned
            // after that is about 5.6 out.
            for (int tries = 0; tries < 40; ++tries) {
                const glm::vec3 p = spot(spread);
                if (glm::length(glm::vec2(p.x, p.z)) > 3.6f) return p;
            }
            return glm::vec3(-5.0f, 0.0f, 2.5f);
        };
        for (int i = 0; i < l.chests; ++i) {
            const glm::vec3 p = aside(0.6f);
            // Sunk by 0.25 so that the flat bottom does not hang over the slope. The turn follows
            // x: -20 degrees at x = 5 and 20 at x = -5, so chests on either side face different
            // ways.
            Chest(b, ModelBuilder::Trs(p - glm::vec3(0, 0.25f, 0), glm::vec3(0, -p.x * 4.0f, 0)));
        }
        for (int i = 0; i < l.goblets; ++i)
            Goblet(b, ModelBuilder::Trs(aside(0.5f) - glm::vec3(0, 0.1f, 0), glm::vec3(0, u(rng) * 360.0f, 8)));
        for (int i = 0; i < l.crowns; ++i)
            Crown(b, ModelBuilder::Trs(aside(0.5f) - glm::vec3(0, 0.05f, 0), glm::vec3(12, u(rng) * 360.0f, 0),
                                       glm::vec3(0.9f)));
        return b.Build();
    });
}

ModelPtr CaveModels::Pebble() {
    return Cached(7, [] {
        engine::Mesh m = Geometry::Sphere(0.3f, 10, 7, Color::FromRgb(0xA89F9A));
        // The noise is taken from the old position before the product is stored, and moves each
        // vertex along its own radius, between 0.264 and 0.336 from the centre.
        for (auto& v : m.Vertices())
            v.position *= 1.0f + 0.12f * Noise(v.position.x * 9.0f, v.position.y * 9.0f, v.position.z * 9.0f);
        return FromMesh(std::move(m));
    });
}

} // namespace tolvane
