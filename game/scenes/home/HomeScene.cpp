/*
 * Turns the home layout into a populated world: ground, water, forests, decor, interactive spots,
 * lanterns, navigation, dragon loader, game object and cameras. Register has to run before the
 * scene is opened, because it registers the templates that Build refers to by name and hands Build
 * over as the scene's builder. Build passes one layout and one height field to a chain of helpers,
 * so things placed by separate helpers agree on where the ground is. Costly meshes sit in function
 * statics: the first visit makes them, later visits create fresh objects that share them.
 * Placement is seeded or computed from positions, which keeps newly made colliders in step with
 * the models kept from before.
 */
#include "game/scenes/home/HomeScene.h"

#include "game/care/Drinker.h"
#include "game/care/Feeder.h"
#include "game/care/FoodShopBuilding.h"
#include "engine/core/Templates.h"
#include "game/pet/DrinkerEntrance.h"
#include "game/pet/FeederEntrance.h"
#include "engine/physics/SphereCollider.h"
#include "game/care/PoopManager.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/LodBuilder.h"
#include "engine/render/LodQueue.h"
#include "engine/render/LodWorker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SoftShadow.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/Layers.h"
#include "game/minigames/fetch/ElementGenerator.h"
#include "game/minigames/fetch/FetchTemplates.h"
#include "game/minigames/fetch/FetchingBallGame.h"
#include "game/core/Names.h"
#include "game/core/RangeMusicMuter.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/pet/CameraController.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonRegular.h"
#include "game/pet/Game.h"
#include "game/pet/GameCamera.h"
#include "game/pet/IzoCamera.h"
#include "game/pet/NestStick.h"
#include "game/pet/TapRouter.h"
#include "game/pet/TerrainHeight.h"
#include "game/pet/TouchCamera.h"
#include "game/building/BuildingSlots.h"
#include "game/building/BuildingTemplates.h"
#include "game/building/ItemsConfig.h"
#include "game/building/StubItem.h"
#include "game/scenes/home/DragonStagesScene.h"
#include "game/scenes/home/HomeLook.h"
#include "game/scenes/home/HomeModels.h"
#include "game/scenes/home/HomeNavigation.h"
#include "game/scenes/home/HomeTemplates.h"
#include "game/scenes/home/HomeTerrain.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>
#include <random>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;
using engine::World;

namespace {

// One material list, made on the first call and shared by the renderers that need nothing beyond
// the default colour. It is handed out as const because a change would reach the later users too.
const std::vector<Material>& Plain() {
    static const std::vector<Material> m{Material::Opaque(Color())};
    return m;
}

// How far (in pixels) a coarser version may stray from the full one.
constexpr float kLodPixels = 1.5f;
// The ground and the decor come in tiles this wide, so culling and detail apply to each on its own.
constexpr float kTileSize = 16.0f;

// A prop model with its own coarser versions, made once (the original is kept, so its address names it); the
// coarser versions follow a few frames after the home opens.
std::shared_ptr<const engine::Model> WithLods(const std::shared_ptr<const engine::Model>& model) {
    // Entries are never dropped, so the map suits models that are themselves kept and handed out
    // again. A caller that passed a newly made model each time would add an entry and pay for the
    // simplifying on each call.
    static std::map<const engine::Model*,
                    std::pair<std::shared_ptr<const engine::Model>, std::shared_ptr<const engine::Model>>>
        made;
    // The lookup inserts an empty pair for a model seen for the first time; the null second
    // pointer is what marks it as not made yet.
    auto& [original, simplified] = made[model.get()];
    if (!simplified) {
        original = model;
        simplified = engine::LodQueue::WithLods(*model, 2, 0.3f, kLodPixels);
    }
    return simplified;
}

// The position is local: with a parent, `at` counts from that parent, and callers that have a
// world position must call SetPosition afterwards. The yaw is in degrees. A null model is allowed
// and gives an object without a renderer, used for markers, triggers and particle sources.
GameObject& Prop(World& world, std::string name, std::shared_ptr<const engine::Model> model, const glm::vec3& at,
                 float yaw = 0.0f, float scale = 1.0f, engine::Transform* parent = nullptr) {
    GameObject& o = world.CreateObject(std::move(name), parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    o.transform().SetLocalScale(glm::vec3(scale));
    if (model) o.AddComponent<engine::MeshRenderer>(std::move(model), Plain());
    return o;
}

// The disc is shifted sideways in proportion to its size, so the shadow seems to fall away from
// the light: a diameter of 6 moves it by 0.6 in x and 0.48 in z. The lift of 0.03 keeps it from
// lying in the same plane as the ground.
void Shadow(World& world, const glm::vec3& at, float diameter, float darkness = 0.35f) {
    GameObject& o = world.CreateObject("Shadow");
    o.transform().SetLocalPosition(at + glm::vec3(0.1f * diameter, 0.03f, 0.08f * diameter));
    o.transform().SetLocalScale(glm::vec3(diameter, 1.0f, diameter));
    o.AddComponent<engine::MeshRenderer>(engine::SoftShadow::DiscModel(),
                                         std::vector<Material>{engine::SoftShadow::DiscMaterial(darkness)});
}

// A repeatable scatter value from about 0 to 1: the same spot gives the same result on each visit,
// with no generator state to keep. Subtracting the floor, rather than cutting off the whole part,
// keeps the result from going below zero when the sine is negative.
float Hash(float x, float z) {
    const float s = std::sin(x * 12.9898f + z * 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

// The colour of the ground at a spot: meadow greens, sandy lake shores, a mown ball field, dirt paths.
Color GroundColour(const HomeLayout& l, const HomeTerrain& terrain, float x, float z, float h, float slope) {
    // The colours are laid on in layers and the order matters: meadow, height, steepness, ball
    // field, paths, then lake. A later layer covers an earlier one, so a path that reaches the
    // water fades into sand.
    const Color grass = Color::FromRgb(0x7DBF55), grassDark = Color::FromRgb(0x62A84A), hill = Color::FromRgb(0x548F45);
    // The product of sine and cosine stays within -1 and 1, so the blend factor stays within 0 and
    // 1 and gives broad soft patches of two greens.
    Color c = Color::Lerp(grass, grassDark, 0.5f + 0.5f * std::sin(x * 0.11f) * std::cos(z * 0.09f));
    c = Color::Lerp(c, hill, std::clamp(h / 14.0f, 0.0f, 1.0f));
    // The slope is one minus the upward part of the normal, so 0 is flat and 1 is a wall. Earth
    // begins to show at 0.45, roughly 57 degrees, and covers the green completely at 0.95.
    c = Color::Lerp(c, Color::FromRgb(0x9C8B6A), std::clamp((slope - 0.45f) * 2.0f, 0.0f, 1.0f));
    // Ball field: mown stripes with a chalk line round it.
    const glm::vec2 d(x - l.ballFieldCentre.x, z - l.ballFieldCentre.z);
    const glm::vec2 half = l.ballFieldSize * 0.5f;
    // The field is a rectangle along the axes and replaces the colour beneath instead of blending
    // with it, so height and slope tints end at its edge.
    if (std::abs(d.x) < half.x && std::abs(d.y) < half.y) {
        // Stripes are 6 wide and counted from the low x edge. With a half width of 30, a spot at
        // d.x = -20 gives 10 / 6, stripe 1, the darker green. Inside the field the sum is not
        // negative, so the remainder works without a special case for negative numbers.
        const bool stripe = int(std::floor((d.x + half.x) / 6.0f)) % 2 == 0;
        c = stripe ? Color::FromRgb(0x8FD867) : Color::FromRgb(0x79C458);
        // Chalk covers a 0.9 wide rim and a halfway line of the same width, 0.45 to each side of
        // the middle. The ground is coloured per vertex, so the lines get blurred if the detailed
        // cell size grows well beyond that.
        if (std::abs(d.x) > half.x - 0.9f || std::abs(d.y) > half.y - 0.9f || std::abs(d.x) < 0.45f)
            c = Color::FromRgb(0xF4F8EE);
    }
    // A worn path from the clearing to the field and one to the shop.
    auto path = [&](glm::vec2 a, glm::vec2 b, float width) {
        // Finds the nearest point of the segment: t is how far along it the spot projects, held to
        // 0..1 so that the path ends at its ends. The two ends must differ, since the length
        // squared is the divisor.
        const glm::vec2 p(x, z), ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        // The sine term makes the edge wander a little over three times along the path. For a
        // width of 2.2, the fully worn part reaches between 1.0 and 3.4 from the middle line, and
        // another 1.5 fades it out.
        const float dist = glm::length(p - (a + ab * t)) + 1.2f * std::sin(t * 20.0f);
        return 1.0f - std::clamp((dist - width) / 1.5f, 0.0f, 1.0f);
    };
    const glm::vec2 home(l.dragon.position.x, l.dragon.position.z);
    // The strongest path wins instead of the sum, so where paths meet near the home the wear does
    // not build up past 1. The first path starts 20 units along x from the dragon and ends at the
    // near edge of the field.
    float worn = std::max(path(home + glm::vec2(20, 0),
                               glm::vec2(l.ballFieldCentre.x - l.ballFieldSize.x * 0.5f, l.ballFieldCentre.z), 2.2f),
                          path(home, glm::vec2(l.foodShop.position.x, l.foodShop.position.z), 1.8f));
    worn = std::max(worn, path(home, glm::vec2(l.runnerEntrance.position.x, l.runnerEntrance.position.z), 1.6f));
    // A fully worn spot still keeps a tenth of the colour beneath, so stripes and greens shimmer
    // through the dirt.
    c = Color::Lerp(c, Color::FromRgb(0xD8B984), worn * 0.9f);
    // Sandy shores and the lake bed.
    const float lake = terrain.LakeDepthFactor(x, z);
    // Sand is complete at a depth factor of 0.25, the same value past which Build closes the lake
    // to walking, so the walkable rim looks like a beach. The bed colour begins at 0.35 and is
    // complete at 0.85.
    c = Color::Lerp(c, Color::FromRgb(0xEBD9A6), std::clamp(lake * 4.0f, 0.0f, 1.0f));
    c = Color::Lerp(c, Color::FromRgb(0x7FB9B0), std::clamp((lake - 0.35f) * 2.0f, 0.0f, 1.0f));
    // Rounding the halved coordinates down gives each 2 by 2 square one brightness, between 0.94
    // and 1.02, which breaks up the flat colour areas.
    const float speck = 0.94f + 0.08f * Hash(std::floor(x * 0.5f), std::floor(z * 0.5f));
    return Color(c.r * speck, c.g * speck, c.b * speck, 1.0f);
}

// A ground patch in tiles (each tile's model is placed at `centreOut`, the patch's centre).
std::vector<std::shared_ptr<const engine::Model>> TerrainPatch(const HomeLayout& l, const HomeTerrain& terrain,
                                                               glm::vec2 min, float size, float cell, float sink,
                                                               float tileSize, glm::vec3* centreOut) {
    // This counts grid points, one more than the cells. Rounding up means the patch may reach past
    // the asked size but never falls short: a size of 10 with cells of 3 gives 4 cells, 5 points
    // and a span of 12.
    const int n = int(std::ceil(size / cell)) + 1;
    std::vector<float> heights(std::size_t(n) * std::size_t(n));
    // Runs parallel to the heights, row by row in z. The triangle filter below looks it up by
    // vertex index, so it relies on the mesh keeping its vertices in the order of the height grid.
    std::vector<bool> sunk(heights.size(), false);
    const glm::vec2 detail = l.detailCentre;
    for (int iz = 0; iz < n; ++iz)
        for (int ix = 0; ix < n; ++ix) {
            const float x = min.x + float(ix) * cell, z = min.y + float(iz) * cell;
            float h = terrain.HeightAt(x, z);
            // The coarse outer ground dips under the detailed middle patch.
            if (sink > 0.0f) {
                // The larger of the two axis distances measures a square, which is the shape of
                // the detailed patch; a round distance would leave its corners unsunk.
                const float d = std::max(std::abs(x - detail.x), std::abs(z - detail.y));
                // Stopping one cell short of the edge keeps the ramp between sunk and normal
                // points beneath the detailed patch. A sunk point's next neighbour along an axis
                // is still inside the radius, so no dip shows outside.
                if (d < l.detailRadius - cell) {
                    h -= sink;
                    sunk[std::size_t(iz) * std::size_t(n) + std::size_t(ix)] = true;
                }
            }
            heights[std::size_t(iz) * std::size_t(n) + std::size_t(ix)] = h;
        }
    engine::Mesh mesh = engine::Geometry::Terrain(heights, n, n, cell);
    // Computed from the real grid span, not from the asked size, because the two differ when the
    // size is no whole number of cells.
    const glm::vec3 centre(min.x + 0.5f * cell * float(n - 1), 0.0f, min.y + 0.5f * cell * float(n - 1));
    for (engine::MeshVertex& v : mesh.Vertices()) {
        // Mesh positions count from the patch's centre, while the colouring works in world
        // coordinates. Without this shift, paths, field and shores would be painted in the wrong
        // place.
        const float x = v.position.x + centre.x, z = v.position.z + centre.z;
        const float slope = 1.0f - std::clamp(v.normal.y, 0.0f, 1.0f);
        v.rgba = GroundColour(l, terrain, x, z, v.position.y, slope).ToRgba();
    }
    // Ground wholly under the detailed patch is never seen: leave it out.
    if (sink > 0.0f) {
        std::vector<std::uint32_t>& idx = mesh.Indices();
        std::size_t kept = 0;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            // A triangle goes only when its three corners are all sunk. Those with a corner at
            // normal height stay, so the coarse ground still reaches in under the edge of the
            // detailed patch and leaves no gap.
            if (sunk[idx[i]] && sunk[idx[i + 1]] && sunk[idx[i + 2]]) continue;
            // Compacts the index list in place. The write position never runs ahead of the read
            // position, so triangles not yet looked at are not overwritten; the resize afterwards
            // cuts off the leftovers.
            std::copy_n(idx.begin() + std::ptrdiff_t(i), 3, idx.begin() + std::ptrdiff_t(kept));
            kept += 3;
        }
        idx.resize(kept);
    }
    *centreOut = centre;
    std::vector<std::shared_ptr<const engine::Model>> tiles;
    for (engine::Mesh& tile : mesh.SplitIntoTiles(tileSize)) tiles.push_back(engine::Model::FromMesh(std::move(tile)));
    return tiles;
}

void BuildTerrain(World& world, const HomeLayout& l) {
    // Static because the height callback below outlives this call and uses the field without
    // capturing it. It takes the layout of the first call, and a different layout passed later
    // would change nothing here.
    static const HomeTerrain terrain(l);
    GameObject& ground = world.CreateObject("Terrain");
    ground.SetTag(std::string(Tags::TERRAIN));
    ground.SetLayer(Layers::TERRAIN);
    ground.AddComponent<TerrainHeight>([](float x, float z) { return terrain.HeightAt(x, z); });
    // A flat solid under the walkable ground: taps land on it, the exact spot comes from the height field.
    const float half = l.terrainSize * 0.5f;
    // The box is 0.5 thick and its centre is 0.25 below the object, so its top face lies at -2.5.
    // Ground that dips lower than that would put the face above the visible surface.
    ground.transform().SetLocalPosition(glm::vec3(l.terrainMin.x + half, -2.5f, l.terrainMin.y + half));
    ground.AddComponent<engine::BoxCollider>(glm::vec3(l.terrainSize, 0.5f, l.terrainSize),
                                             glm::vec3(0.0f, -0.25f, 0.0f));

    // The centres have to be static like the tiles. They are filled in while the tile lists are
    // initialised, which happens once; on a later visit plain locals would stay unset and the
    // patches would land in the wrong place.
    static glm::vec3 nearCentre, farCentre;
    static const auto nearTiles =
        TerrainPatch(l, terrain, l.detailCentre - glm::vec2(l.detailRadius), l.detailRadius * 2.0f, l.detailCell, 0.0f,
                     4.0f * kTileSize, &nearCentre);
    // The outer ground covers the whole terrain square and is lowered by 3 in the middle, where
    // the detailed patch lies over it. Its tiles are 160 wide against 64 for the near ones, as its
    // cells are meant for distance.
    static const auto farTiles =
        TerrainPatch(l, terrain, l.terrainMin, l.terrainSize, l.terrainCell, 3.0f, 10.0f * kTileSize, &farCentre);
    Material groundMat = Material::Opaque(Color());
    groundMat.glossiness = 0.05f;
    for (auto [name, tiles, centre] :
         {std::tuple{"GroundNear", &nearTiles, nearCentre}, std::tuple{"GroundFar", &farTiles, farCentre}}) {
        GameObject& patch = world.CreateObject(name);
        patch.SetTag(std::string(Tags::TERRAIN));
        patch.SetLayer(Layers::TERRAIN);
        patch.transform().SetLocalPosition(centre);
        for (const auto& tile : *tiles) {
            world.CreateObject(std::string(name) + "Tile", &patch.transform())
                .AddComponent<engine::MeshRenderer>(tile, std::vector<Material>{groundMat});
        }
    }

    GameObject& water = world.CreateObject("Water");
    water.SetTag(std::string(Tags::WATER));
    water.transform().SetLocalPosition(l.waterCentre);
    // The surface lets some of the ground through, so the sand and bed colours painted on the
    // terrain tint the lake from below.
    Material wet = Material::Transparent(Color::FromRgb(0x4FB6E8).WithAlpha(0.72f));
    wet.glossiness = 0.9f;
    water.AddComponent<engine::MeshRenderer>(
        engine::Model::FromMesh(engine::Geometry::Plane(l.waterSize.x, l.waterSize.y, 8, 8)),
        std::vector<Material>{wet});
    // Lily pads, one model for all.
    static const auto pad =
        engine::Model::FromMesh(engine::Geometry::Cylinder(1.0f, 0.08f, 14, 0.0f, Color::FromRgb(0x5DBB4C)));
    // The angle steps by 0.9, so seven pads end at 5.4, just short of a full turn, and none lands
    // on the first. Pad 4 has angle 3.6 and an x radius of 13, which puts it about 11.7 to the low
    // x side and 3.5 to the low z side, at scale 0.8.
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * 0.9f;
        Prop(world, "LilyPad", pad,
             l.waterCentre + glm::vec3(std::cos(a) * (10.0f + 3.0f * float(i % 3)), 0.05f, std::sin(a) * 8.0f), 0.0f,
             0.8f + 0.2f * float(i % 2));
    }
}

// The play-ball mode: the coins' scatterers ahead of the fetch spot, and the game itself.
void BuildBallGame(World& world, const HomeLayout& l) {
    GameObject& gameObject = world.CreateObject("FetchingBallGame");
    gameObject.SetTag(std::string(Tags::FETCHING_BALL_GAME));
    auto& game = gameObject.AddComponent<FetchingBallGame>();
    game.dragonFetchPosition = l.fetchSpot;
    game.ballPrefab = std::string(FetchTemplates::FETCHING_BALL);
    const glm::vec2 half = l.ballFieldSize * 0.5f;
    // Three scatterers in a shallow arc, the middle one further ahead. On a field of 60 by 40 they
    // stand at x offsets of -18, 0 and 18 and z offsets of 9, 12 and 9 from the fetch spot. The
    // middle value is a literal zero, so the exact comparison holds.
    for (float side : {-0.3f, 0.0f, 0.3f}) {
        GameObject& scatter = world.CreateObject("CoinsGenerator", &gameObject.transform());
        scatter.transform().SetPosition(l.fetchSpot +
                                        glm::vec3(side * half.x * 2.0f, 0.0f, half.y * (side == 0.0f ? 0.6f : 0.45f)));
        auto& generator = scatter.AddComponent<ElementGenerator>();
        generator.element = std::string(FetchTemplates::COIN);
        generator.areaSize = glm::vec2(half.x * 0.5f, half.y * 0.5f);
        // The game keeps bare pointers to components on its own child objects, so anything that
        // removes a scatterer must take it out of this list too.
        game.elementGenerators.push_back(&generator);
    }
}

// Every forest is drawn as one merged model with coarser versions for the distance; each tree keeps a solid
// of its own (tagged "forest").
void BuildForests(World& world, const HomeLayout& l, const HomeTerrain& terrain) {
    static std::vector<std::shared_ptr<const engine::Model>> merged;
    // Decided once before the loop. The list fills up as the loop runs, so asking again inside it
    // would build the first forest and skip the rest.
    const bool build = merged.empty();
    const auto shade = engine::Model::FromMesh(engine::Geometry::Plane(4.6f, 4.6f, 1, 1, Color::FromRgb(0x5A9A47)));
    int index = 0;
    for (const HomeLayout::Forest& f : l.forests) {
        // Seeding per forest gives the same trees on each visit. The solids are made anew each
        // time and must stand where the trees of the kept model stand.
        std::mt19937 rng(f.seed);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        engine::LodBuilder b;
        GameObject& forest = world.CreateObject("Forest" + std::to_string(index));
        for (int i = 0; i < f.count; ++i) {
            // The draws for a tree are made whether or not the model is being built. Moving one of
            // them into the build branch would shift the sequence on later visits and part the
            // solids from their trees. The square root spreads trees evenly over the disc: a draw
            // of 0.25 gives half the radius, which encloses a quarter of the area.
            const float a = u(rng) * 6.2831853f, r = std::sqrt(u(rng)) * f.radius;
            const float x = f.centre.x + std::cos(a) * r, z = f.centre.y + std::sin(a) * r;
            const float y = terrain.HeightAt(x, z);
            // Gives kinds 0 to 5: the lower three become round trees, the others pines, so the two
            // sorts are equally likely.
            const int kind = int(u(rng) * 6.0f);
            const float scale = 0.85f + 0.5f * u(rng);
            const float yaw = u(rng) * 360.0f;
            if (build) {
                const auto model = WithLods(kind < 3 ? HomeModels::RoundTree(kind) : HomeModels::PineTree(kind));
                b.Add(model, ModelBuilder::Trs(glm::vec3(x, y, z), glm::vec3(0, yaw, 0), glm::vec3(scale)));
                // A soft dark patch under each crown.
                b.Add(shade, ModelBuilder::Trs(glm::vec3(x, y + 0.03f, z), glm::vec3(0, yaw + 45.0f, 0),
                                               glm::vec3(scale, 1.0f, scale)));
            }
            GameObject& tree = world.CreateObject("Tree", &forest.transform());
            tree.SetTag(std::string(Tags::FOREST));
            tree.transform().SetLocalPosition(glm::vec3(x, y, z));
            // The tree object itself stays unscaled, so the scale goes into the box. Lifting the
            // centre by half the height, 3.5 of 7, stands the box on the ground instead of sinking
            // half of it.
            tree.AddComponent<engine::BoxCollider>(glm::vec3(2.4f, 7.0f, 2.4f) * scale,
                                                   glm::vec3(0.0f, 3.5f * scale, 0.0f));
        }
        if (build) merged.push_back(engine::LodQueue::Build(std::move(b)));
        // One model is pushed per forest in layout order, so the running index fits both on the
        // first visit and when the kept list is reused.
        forest.AddComponent<engine::MeshRenderer>(merged[std::size_t(index)], Plain());
        ++index;
    }
}

// Bushes, mushrooms, flowers and grass about the clearing, merged in tiles: near ones show every petal,
// far ones their coarser versions.
void BuildDecor(World& world, const HomeLayout& l, const HomeTerrain& terrain) {
    static std::vector<std::shared_ptr<const engine::Model>> tiles;
    if (tiles.empty()) {
        std::mt19937 rng(l.flowerSeed);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        std::map<std::pair<int, int>, engine::LodBuilder> builders;
        auto tile = [&](float x, float z) -> engine::LodBuilder& {
            // Rounding down keeps tiles equally wide across zero: x = -3 gives tile -1. A plain
            // cast would give 0 and merge both sides of the axis into one tile of double width.
            const std::pair<int, int> key{int(std::floor(x / kTileSize)), int(std::floor(z / kTileSize))};
            return builders[key];
        };
        const Color petals[5] = {Color::FromRgb(0xFF8FB5), Color::FromRgb(0xFFE066), Color::FromRgb(0xFFFFFF),
                                 Color::FromRgb(0xB79BFF), Color::FromRgb(0xFF9F5A)};
        // Petals and stems are too thin to simplify without losing them.
        const auto petal = engine::Model::FromMesh(engine::Geometry::Sphere(1.0f, 6, 4));
        const auto stem =
            engine::Model::FromMesh(engine::Geometry::Cylinder(0.04f, 0.5f, 3, 0.0f, Color::FromRgb(0x4E9E3F)));
        const glm::vec2 home(l.dragon.position.x, l.dragon.position.z);
        // Keeps plants off the places in use: 9 units round the dragon's home, 5 round building
        // slots and the cauldron, 8 round the shop, and out of the lake. A new spot in the layout
        // needs a test here, or bushes may grow through it.
        auto blocked = [&](float x, float z) {
            const glm::vec2 p(x, z);
            if (glm::length(p - home) < 9.0f) return true;
            for (const auto& s : l.buildingSlots)
                if (glm::length(p - glm::vec2(s.position.x, s.position.z)) < 5.0f) return true;
            if (glm::length(p - glm::vec2(l.cauldron.x, l.cauldron.z)) < 5.0f) return true;
            if (glm::length(p - glm::vec2(l.foodShop.position.x, l.foodShop.position.z)) < 8.0f) return true;
            return terrain.LakeDepthFactor(x, z) > 0.0f;
        };
        for (int i = 0; i < l.flowerCount; ++i) {
            const float a = u(rng) * 6.2831853f, r = std::sqrt(u(rng)) * l.flowerRadius;
            const float x = home.x + std::cos(a) * r, z = home.y + std::sin(a) * r;
            // A blocked flower is dropped, not tried elsewhere, so the layout's count is an upper
            // limit.
            if (blocked(x, z)) continue;
            const float y = terrain.HeightAt(x, z);
            const Color c = petals[i % 5];
            engine::LodBuilder& b = tile(x, z);
            // Little clusters of three.
            for (int k = 0; k < 3; ++k) {
                // Steps of 2.1 radians are about 120 degrees, which sets the three flowers in a
                // triangle of radius 0.5. They share the height of the cluster's centre, which is
                // close enough over so short a distance.
                const glm::vec3 at(x + 0.5f * std::cos(float(k) * 2.1f), y, z + 0.5f * std::sin(float(k) * 2.1f));
                b.Add(stem, ModelBuilder::Trs(at + glm::vec3(0, 0.25f, 0)));
                b.Add(petal, ModelBuilder::Trs(at + glm::vec3(0, 0.55f, 0), glm::vec3(0), glm::vec3(0.2f, 0.12f, 0.2f)),
                      c);
            }
        }
        // Grass tufts everywhere near the home.
        const auto blade = engine::Model::FromMesh(engine::Geometry::Cone(0.12f, 0.9f, 3));
        for (int i = 0; i < 300; ++i) {
            // Grass lies in a ring from 3 to 63 units round the home. It is tested against the
            // lake alone, not with the clearances above, so tufts do grow between the slots and
            // round the cauldron.
            const float a = u(rng) * 6.2831853f, r = 3.0f + std::sqrt(u(rng)) * 60.0f;
            const float x = home.x + std::cos(a) * r, z = home.y + std::sin(a) * r;
            if (terrain.LakeDepthFactor(x, z) > 0.0f) continue;
            const float y = terrain.HeightAt(x, z);
            const Color c = Color::Lerp(Color::FromRgb(0x5E9F3E), Color::FromRgb(0x9BD46A), u(rng));
            engine::LodBuilder& b = tile(x, z);
            for (int k = 0; k < 3; ++k)
                b.Add(blade,
                      ModelBuilder::Trs(glm::vec3(x + 0.15f * float(k % 2), y + 0.4f, z + 0.12f * float(k / 2)),
                                        glm::vec3(12.0f * (u(rng) - 0.5f), 0.0f, 18.0f * (u(rng) - 0.5f)),
                                        glm::vec3(1.0f, 0.7f + 0.6f * u(rng), 1.0f)),
                      c);
        }
        for (int i = 0; i < 110; ++i) {
            // Without the square root the distance itself is evenly spread over 12 to 82, so
            // bushes and mushrooms stand denser near the home and thin out further away.
            const float a = u(rng) * 6.2831853f, r = 12.0f + u(rng) * 70.0f;
            const float x = home.x + std::cos(a) * r, z = home.y + std::sin(a) * r;
            if (blocked(x, z)) continue;
            const float y = terrain.HeightAt(x, z);
            // Each third plant is a mushroom, at most 37 of the 110. The same test picks the size
            // range two lines on, so the two must change together.
            const auto model = WithLods(i % 3 == 0 ? HomeModels::Mushroom(i) : HomeModels::Bush(i));
            const float s = i % 3 == 0 ? 1.0f + u(rng) : 0.9f + 0.8f * u(rng);
            tile(x, z).Add(model,
                           ModelBuilder::Trs(glm::vec3(x, y, z), glm::vec3(0, u(rng) * 360.0f, 0), glm::vec3(s)));
        }
        // One model per tile that received something; tiles left without plants have no builder
        // and cost nothing.
        for (auto& [key, b] : builders) tiles.push_back(engine::LodQueue::Build(std::move(b)));
    }
    GameObject& decor = world.CreateObject("Decor");
    for (const auto& t : tiles)
        world.CreateObject("DecorTile", &decor.transform()).AddComponent<engine::MeshRenderer>(t, Plain());
}

// The centre counts from the object's origin. Giving half the height as its y makes the box start
// at the ground, as with the cauldron: 3 high, centre at 1.5.
void Solid(GameObject& o, const glm::vec3& size, const glm::vec3& centre) {
    o.AddComponent<engine::BoxCollider>(size, centre);
}

// The building slots round the clearing: each shows its plot or the structure its record names.
void BuildBuildingSlots(World& world, const HomeLayout& l, const HomeTerrain& terrain) {
    GameObject& slots = world.CreateObject("BuildingSlots");
    slots.AddComponent<BuildingSlots>();
    auto& icons = slots.AddComponent<ItemsConfig>();
    // Walks the item values from 0 up to the count by casting, so the enumeration has to run
    // without gaps for each item to get its icon.
    for (int i = 0; i < kBuildableItemsCount; ++i)
        icons.itemsConfig.push_back(
            {static_cast<BuildableItems>(i), BuildingTemplates::Icon(static_cast<BuildableItems>(i))});
    for (const HomeLayout::BuildingSlot& s : l.buildingSlots) {
        // A slot whose id is not recognised is left out altogether, and the others are still
        // built.
        const auto id = ParseBuildableItemId(s.id);
        if (!id) continue;
        glm::vec3 at = s.position;
        // The terrain decides the height; the y written in the layout is ignored, so slots stay on
        // the ground when the terrain changes.
        at.y = terrain.HeightAt(at.x, at.z);
        GameObject& slot = Prop(world, "BuildingSlot-" + s.id, nullptr, at, s.rotation, 1.0f, &slots.transform());
        slot.AddComponent<engine::SphereCollider>(5.0f).SetTrigger(true);
        auto& stub = slot.AddComponent<StubItem>();
        stub.itemId = *id;
        for (const std::string& kind : s.kinds)
            if (const BuildableItems k = ParseBuildableItem(kind); k != BuildableItems::NONE)
                stub.itemsToBuildConfig.push_back({k, BuildingTemplates::StructureTemplate(k)});
        stub.itemsList = BuildingTemplates::ITEMS_LIST;
        stub.assetToDisplay = BuildingTemplates::PLOT;
        stub.activationButton = BuildingTemplates::PLOT_BUTTON;
        stub.hightlightCircle = BuildingTemplates::HIGHLIGHT;
        stub.destroyItemEffect = BuildingTemplates::DESTROY_EFFECT;
        stub.destroyItemSound = "building/demolish";
        stub.soundFlipPaper = "building/flipPaper";
    }
}

void BuildSpots(World& world, const HomeLayout& l, const HomeTerrain& terrain) {
    // The feeder's cauldron and the points the dragon walks between while fed.
    GameObject& feeder = Prop(world, "Feeder", WithLods(HomeModels::Cauldron()), l.cauldron, 20.0f, 1.2f);
    feeder.SetTag(std::string(Tags::FEEDER));
    feeder.AddComponent<Feeder>();
    Solid(feeder, glm::vec3(4.4f, 3.0f, 4.4f), glm::vec3(0.0f, 1.5f, 0.0f));
    Shadow(world, l.cauldron, 6.0f);
    Prop(world, std::string(Names::FEEDER_START_POINT), nullptr, l.feederStart);
    Prop(world, std::string(Names::FEEDER_DESTINATION_POINT), nullptr, l.feederDestination);
    GameObject& steam = Prop(world, "CauldronSteam", nullptr, l.cauldron + glm::vec3(0.0f, 3.0f, 0.0f));
    steam.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Steam(), true);

    // The yaw turns the spot towards the look point, with 0 facing along z. A look point straight
    // along x gives atan2(3, 0), which is 90 degrees.
    GameObject& drink = Prop(
        world, std::string(Names::DRINKING_SPOT), HomeModels::DrinkingSpot(), l.drinkingSpot + glm::vec3(0, 0.1f, 0),
        glm::degrees(std::atan2(l.drinkingLook.x - l.drinkingSpot.x, l.drinkingLook.z - l.drinkingSpot.z)));
    // Creating the child sets the position relative to the turned drinking spot, which is not
    // where it belongs. The SetPosition that follows puts it at the layout's world position.
    Prop(world, "DrinkingLookPoint", nullptr, l.drinkingLook, 0.0f, 1.0f, &drink.transform())
        .transform()
        .SetPosition(l.drinkingLook);
    // Standing by the water offers a drink; by the cauldron, cooking.
    auto& drinker = drink.AddComponent<Drinker>();
    drinker.destinationPoint = l.drinkingSpot;
    GameObject& drinkZone = world.CreateObject("DrinkerEntrance", &drink.transform());
    drinkZone.AddComponent<engine::SphereCollider>(6.0f).SetTrigger(true);
    auto& drinkEntrance = drinkZone.AddComponent<DrinkerEntrance>();
    drinkEntrance.activationButton = "care/drinkButton";
    // The two components refer to each other: the drinker keeps the entrance's address, and the
    // entrance gets a callback that runs Drink. Both links are bare pointers underneath, so the
    // objects should be created and removed together.
    drinker.entrance = &drinkEntrance;
    Drinker* drinkerPtr = &drinker;
    drinkEntrance.drinker = drinker.Guard([drinkerPtr] { drinkerPtr->Drink(); });
    GameObject& feedZone = world.CreateObject("FeederEntrance", &feeder.transform());
    feedZone.AddComponent<engine::SphereCollider>(7.0f).SetTrigger(true);
    feedZone.AddComponent<FeederEntrance>().activationButton = "care/feedButton";

    GameObject& shop =
        Prop(world, "FoodShop", WithLods(HomeModels::FoodShop()), l.foodShop.position, l.foodShop.rotation);
    shop.SetTag(std::string(Tags::BUILDING));
    // Standing by the hut offers the food shop, once the game has one.
    if (engine::Templates::Has(FoodShopBuilding::FOOD_SHOP)) {
        GameObject& shopZone = world.CreateObject("FoodShopEntrance", &shop.transform());
        shopZone.AddComponent<engine::SphereCollider>(8.0f).SetTrigger(true);
        shopZone.AddComponent<FoodShopBuilding>().activationButton = "care/shopButton";
    }
    Solid(shop, glm::vec3(9.0f, 9.0f, 12.0f), glm::vec3(0.0f, 4.5f, 1.5f));
    Shadow(world, l.foodShop.position, 12.0f, 0.3f);
    GameObject& chimney = Prop(world, "ShopSmoke", nullptr, l.foodShop.position + glm::vec3(0.0f, 9.5f, 0.0f));
    engine::ParticleSettings smoke = engine::ParticlePresets::Smoke();
    smoke.rate = 3.0f;
    chimney.AddComponent<engine::ParticleSystem>(smoke, true);

    GameObject& field = Prop(world, "BallField", nullptr, l.ballFieldCentre);
    // Runs for -1 and 1. The goals stand 2 units inside the short edges, relative to the field
    // object: a field 60 wide puts them at -28 and 28.
    for (int side = -1; side <= 1; side += 2)
        Prop(world, "Goal", HomeModels::BallFieldGoal(),
             glm::vec3(float(side) * (l.ballFieldSize.x * 0.5f - 2.0f), 0.0f, 0.0f), 90.0f, 1.0f, &field.transform());
    Prop(world, "FetchSpot", nullptr, l.fetchSpot);
    BuildBallGame(world, l);

    BuildBuildingSlots(world, l, terrain);

    for (const HomeLayout::Rock& r : l.rocks) {
        glm::vec3 at = r.position;
        at.y = terrain.HeightAt(at.x, at.z);
        // The yaw is derived from the position, so rocks look varied yet stay the same on each
        // visit: x = 10 gives 70 degrees. The nest sticks below use the same trick.
        GameObject& rock = Prop(world, "Rock", WithLods(HomeModels::Rock()), at, at.x * 7.0f, r.size);
        rock.SetTag(std::string(Tags::OBSTACLE));
        Solid(rock, glm::vec3(2.0f, 1.4f, 1.8f), glm::vec3(0.1f, 0.6f, 0.1f));
    }

    GameObject& sticks = world.CreateObject("NestSticks");
    for (const glm::vec3& p : l.nestSticks) {
        glm::vec3 at = p;
        at.y = terrain.HeightAt(at.x, at.z) + 0.05f;
        GameObject& s = Prop(world, "NestStick", HomeModels::NestStick(), at, p.x * 13.0f, 1.3f, &sticks.transform());
        s.SetTag(std::string(Tags::COLLECTABLE));
        // The layer matters beyond drawing and taps: the navigation set up in Build leaves it out
        // of its obstacles, so a stick does not block the way to itself.
        s.SetLayer(Layers::COLLECTABLES);
        s.AddComponent<engine::SphereCollider>(1.1f, glm::vec3(0.0f, 0.3f, 0.0f)).SetTrigger(true);
        auto& stick = s.AddComponent<NestStick>();
        stick.collectStick = "sounds/collectStick";
        stick.collectStickFlare = std::string(HomeTemplates::STICK_FLARE);
    }

    for (const HomeLayout::Music& m : l.musicSources) {
        GameObject& source = Prop(world, m.name, nullptr, m.position);
        // The sphere in which the dragon hears the scene's music fall as it comes close.
        source.AddComponent<engine::SphereCollider>(m.range).SetTrigger(true);
        source.AddComponent<RangeMusicMuter>();
    }

    // The nest is optional in the layout, so it must be tested before it is read.
    if (l.nest) Prop(world, "DragonNest", WithLods(HomeModels::Nest()), *l.nest, 0.0f, 0.7f);

    world.CreateObject(l.poopsContainer).AddComponent<PoopManager>();
}

void BuildLanterns(World& world, const HomeLayout& l, const HomeTerrain& terrain) {
    // Lanterns round the clearing; their glow and the fireflies belong to the night look.
    GameObject& group = world.CreateObject(std::string(HomeLook::NIGHT_LIGHTS));
    Material bulb = Material::Opaque(Color::FromRgb(0xFFE9A8));
    bulb.emissive = Color::FromRgb(0xFFC45A);
    bulb.unlit = true;
    const auto bulbModel = engine::Model::FromMesh(engine::Geometry::Sphere(0.35f, 12, 8, Color::FromRgb(0xFFE9A8)));
    const auto haloModel = engine::Model::FromMesh(engine::Geometry::Sphere(1.0f, 14, 10, Color()));
    Material glow = Material::Transparent(Color::FromRgb(0xFFC45A).WithAlpha(0.28f));
    glow.unlit = true;
    const glm::vec2 home(l.dragon.position.x, l.dragon.position.z);
    // Eight steps of 0.785 make a full turn. Even lanterns stand 24 from the home, odd ones 16:
    // lantern 1 has angle 1.085 and lands about 7.5 in x and 14.1 in z from it.
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785f + 0.3f;
        const glm::vec2 p = home + glm::vec2(std::cos(a), std::sin(a)) * (i % 2 ? 16.0f : 24.0f);
        const glm::vec3 at(p.x, terrain.HeightAt(p.x, p.y), p.y);
        Prop(world, "Lantern", HomeModels::Lantern(), at, glm::degrees(a));
        // The lamp hangs from the lantern's arm; at night it glows.
        const glm::vec3 lamp = at + glm::vec3(std::cos(a) * 0.55f, 2.25f, -std::sin(a) * 0.55f);
        Prop(world, "LanternLamp", nullptr, lamp)
            .AddComponent<engine::MeshRenderer>(bulbModel, std::vector<Material>{bulb});
        GameObject& halo = Prop(world, "LanternGlow", nullptr, lamp, 0.0f, 1.0f, &group.transform());
        halo.transform().SetPosition(lamp);
        halo.AddComponent<engine::MeshRenderer>(haloModel, std::vector<Material>{glow});
    }
    GameObject& flies = world.CreateObject("Fireflies", &group.transform());
    flies.transform().SetPosition(glm::vec3(home.x, 1.5f, home.y));
    engine::ParticleSettings s = engine::ParticlePresets::Sparkles(Color::FromRgb(0xE8FF8A));
    s.shape = engine::EmitShape::Box;
    // A flat box 36 wide and 3 high about a centre at 1.5, so the fireflies spread from height 0
    // to 3 over the clearing. The height is fixed and does not follow the terrain.
    s.shapeSize = glm::vec3(36.0f, 3.0f, 36.0f);
    s.rate = 30.0f;
    s.maxParticles = 120;
    s.additive = true;
    flies.AddComponent<engine::ParticleSystem>(s, true);
}

// Puts a controller on an object of its own and links it to the camera by weak handles, so it does
// not own what it controls. The script may be null for a camera that stands still, as the feeder's
// does.
CameraController& Controller(World& world, GameObject& camera, engine::Component* script, const char* name) {
    GameObject& holder = world.CreateObject(name);
    auto& c = holder.AddComponent<CameraController>();
    c.cameraObj = camera.Weak();
    if (script) c.cameraScript = script->Weak(script);
    return c;
}

void BuildCameras(World& world, const HomeLayout& l) {
    GameObject& details = world.CreateObject("DetailsCamera");
    details.SetTag(std::string(Tags::MAIN_CAMERA));
    details.transform().SetLocalEulerAngles(glm::vec3(34.0f, 12.0f, 0.0f));
    auto& detailsLens = details.AddComponent<engine::CameraComponent>();
    detailsLens.lens.fieldOfViewDegrees = 50.0f;
    detailsLens.lens.farPlane = 700.0f;
    detailsLens.depth = 1;
    auto& orbit = details.AddComponent<GameCamera>();
    orbit.useCustomDragonHeight = false;

    // The panning script sits on the rig and the camera on its child, so moving the rig carries
    // the camera along while the camera's own script works on the child.
    GameObject& rig = world.CreateObject("TouchCameraRig");
    rig.transform().SetLocalPosition(l.dragon.position);
    auto& pan = rig.AddComponent<TouchCamera>();
    GameObject& izo = world.CreateObject("IzometricCamera", &rig.transform());
    izo.SetTag(std::string(Tags::IZOMETRIC_CAMERA));
    auto& izoLens = izo.AddComponent<engine::CameraComponent>();
    izoLens.lens.projection = engine::Camera::Projection::Orthographic;
    izoLens.lens.orthographicSize = 19.0f;
    izoLens.lens.farPlane = 700.0f;
    izoLens.depth = 1;
    auto& izoScript = izo.AddComponent<IzoCamera>();

    GameObject& feeder = world.CreateObject("FeederCamera");
    // A fixed view from 6 across, 7 up and 10 back, aimed 1.5 above the cauldron's foot. It has no
    // script, so nothing here would follow if the cauldron were moved after the scene is built.
    const glm::vec3 eye = l.cauldron + glm::vec3(6.0f, 7.0f, 10.0f);
    feeder.transform().SetLocalPosition(eye);
    feeder.transform().LookAt(l.cauldron + glm::vec3(0.0f, 1.5f, 0.0f));
    auto& feederLens = feeder.AddComponent<engine::CameraComponent>();
    feederLens.lens.fieldOfViewDegrees = 45.0f;
    feederLens.depth = 1;

    GameObject& managerObject = world.CreateObject(std::string(Names::CAMERAS_MANAGER));
    auto& manager = managerObject.AddComponent<CameraManager>();
    auto& detailsController = Controller(world, details, &orbit, "DetailsCameraController");
    auto& izoController = Controller(world, izo, &izoScript, "IzometricCameraController");
    // This view is driven by two scripts on two objects. The controller's single script field
    // holds the camera's own one, so the rig's panning script goes into the additional list.
    izoController.cameraScripts.push_back(pan.Weak(&pan));
    auto& feederController = Controller(world, feeder, nullptr, "FeederCameraController");
    manager.detailsCamera = detailsController.Weak(&detailsController);
    manager.izometricCamera = izoController.Weak(&izoController);
    manager.feederCamera = feederController.Weak(&feederController);
    // Only the orbit camera runs until the HUD asks for another.
    izoLens.SetEnabled(false);
    izoScript.SetEnabled(false);
    pan.SetEnabled(false);
    feederLens.SetEnabled(false);
}

} // namespace

// Nothing is built here: the lambda is kept and runs when the scene is opened.
void HomeScene::Register() {
    HomeTemplates::Register();
    BuildingTemplates::Register();
    DragonStagesScene::Register();
    TlSceneManager::RegisterScene(TlScenes::GAME_REGULAR, [](World& world) { Build(world); });
}

void HomeScene::Build(World& world) {
    const HomeLayout& l = HomeLayout::Default();
    // Separate from the field inside BuildTerrain, but made from the same default layout, so the
    // two give equal heights. It is static because the navigation callbacks below use it after
    // this function has returned.
    static const HomeTerrain terrain(l);
    world.CreateObject("GameRegular");
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, TlSceneManager::GAME_REGULAR);

    world.CreateObject("LodWorker").AddComponent<engine::LodWorker>();
    GameObject& look = world.CreateObject("HomeLook");
    look.AddComponent<HomeLook>();
    GameObject& sun = world.CreateObject("Sun");
    // The sun has no position set, so it looks from the origin and the point acts as a direction:
    // downwards and slanting along x and z.
    sun.transform().LookAt(glm::vec3(0.45f, -0.75f, 0.5f));
    sun.AddComponent<engine::Light>();

    BuildTerrain(world, l);
    BuildForests(world, l, terrain);
    BuildDecor(world, l, terrain);
    BuildSpots(world, l, terrain);
    BuildLanterns(world, l, terrain);

    GameObject& nav = world.CreateObject("Navigation");
    auto& surface = nav.AddComponent<engine::NavMeshSurface>();
    // A square of 600 round the layout's centre, half of it subtracted on each axis. Cells of 2
    // make 300 to a side; halving the cell size would make four times as many.
    surface.areaMin = glm::vec2(l.centre - 300.0f);
    surface.areaSize = glm::vec2(600.0f);
    surface.cellSize = 2.0f;
    surface.agentRadius = 1.5f;
    // The mask is inverted: whatever is not terrain or collectable counts as an obstacle,
    // including layers added later. Terrain must be left out because its flat box lies under the
    // whole ground and would block everything.
    surface.obstacleLayers =
        ~(engine::Physics::LayerBit(Layers::TERRAIN) | engine::Physics::LayerBit(Layers::COLLECTABLES));
    surface.terrainHeight = [](float x, float z) { return terrain.HeightAt(x, z); };
    // Besides trees and buildings, the lake is no place to walk.
    surface.blocked = [](float x, float z) { return terrain.LakeDepthFactor(x, z) > 0.25f; };
    nav.AddComponent<HomeNavigation>();

    GameObject& back = world.CreateObject("DragonReturnPoint");
    back.transform().SetLocalPosition(l.returnPoint);

    GameObject& loaderObject = world.CreateObject("DragonLoader");
    auto& loader = loaderObject.AddComponent<DragonRegular>();
    loader.babyDragon = std::string(HomeTemplates::BABY_DRAGON);
    loader.teenDragon = std::string(HomeTemplates::TEEN_DRAGON);
    loader.adultDragon = std::string(HomeTemplates::ADULT_DRAGON);

    // Stands in for the HUD's evolution button until the HUD is on the scene.
    GameObject& evolutionButton = world.CreateObject(std::string(Names::DRAGON_EVOLUTION_BUTTON));
    // Inactive from the start; the game object below gets a weak handle to it and so can reach it
    // without owning it.
    evolutionButton.SetActive(false);

    GameObject& gameObject = world.CreateObject("Game");
    gameObject.SetTag(std::string(Tags::GAME));
    auto& game = gameObject.AddComponent<Game>();
    game.poop = std::string(HomeTemplates::POOP);
    game.fartSound = std::string(HomeTemplates::FART_SOUND);
    game.evolutionEffect = std::string(HomeTemplates::EVOLUTION_EFFECT);
    game.dragonEvolutionButton = evolutionButton.Weak();
    gameObject.AddComponent<TapRouter>();

    BuildCameras(world, l);
}

} // namespace tolvane
