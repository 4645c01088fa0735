/*
 * Assembles the whole exploration outing from code: land, lake, woods and cave, then monsters,
 * chests, finds and barriers, then dragon, camera, controller and interface. Heights come from
 * ExplorerTerrain::HeightAt throughout, so things stand on the ground that is drawn. Random spots
 * use fixed seeds and therefore depend on the order of the draws. BuildInterface comes after the
 * controller and the input exist, since it stores widget pointers in both. Button callbacks hold
 * weak handles and test them before use.
 */
#include "game/scenes/explorer/ExplorerScene.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/SceneChanger.h"
#include "game/core/SoundSpaceController.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "engine/runtime/CommandLine.h"
#include "game/economy/Backpack.h"
#include "game/minigames/arena/BattleDragonStatsPanelHandler.h"
#include "game/minigames/explorer/Barrier.h"
#include "game/minigames/explorer/Collectible.h"
#include "game/minigames/explorer/ExplorationClock.h"
#include "game/minigames/explorer/ExplorerDebug.h"
#include "game/minigames/explorer/ExplorerEnemies.h"
#include "game/minigames/explorer/ExplorerEnemy.h"
#include "game/minigames/explorer/ExplorerWater.h"
#include "game/minigames/explorer/TreasureGenerator.h"
#include "game/minigames/fetch/BallModels.h"
#include "game/scenes/explorer/ExplorerModels.h"
#include "game/scenes/explorer/ExplorerScenarioCommands.h"
#include "game/minigames/explorer/CameraFollow.h"
#include "game/minigames/explorer/ExplorationStartPanel.h"
#include "game/minigames/explorer/ExplorerDragonLoader.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/minigames/explorer/ThirdPersonInput.h"
#include "game/minigames/explorer/ExplorerPausePanel.h"
#include "game/minigames/explorer/TimerOverPanel.h"
#include "game/pet/TerrainHeight.h"
#include "game/scenes/explorer/ExplorerTemplates.h"
#include "game/scenes/explorer/ExplorerTerrain.h"
#include "game/scenes/home/HomeModels.h"
#include "game/scenes/home/HomeTemplates.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <random>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::RectTransform;
using engine::World;

namespace {

// The haul button gives this name to the backpack panel it opens and looks for it on the next tap,
// so a second panel is not stacked on the first.
constexpr std::string_view HAUL_PANEL = "CollectedResources";

// Picks the ground's colour from height and slope. The tests run in order, so a steep bank near
// the water is still sand, and everything that passes them is grass.
Color GroundColour(float h, float slope) {
    if (h < ExplorerTerrain::WATER_LEVEL + 1.2f) return Color::FromRgb(0xE8D9A0);
    // Steep or high ground is grey rock, but above 62 it turns to snow whatever the slope.
    if (slope > 0.55f || h > 52.0f) return h > 62.0f ? Color::FromRgb(0xF4F6F8) : Color::FromRgb(0x8E8A84);
    // Grass darkens between heights 20 and 42: at 31, t is 11 / 22 = 0.5, halfway between the two
    // greens. The clamp keeps heights outside that span at the end colours.
    const float t = std::clamp((h - 20.0f) / 22.0f, 0.0f, 1.0f);
    const Color low = Color::FromRgb(0x7ED957), high = Color::FromRgb(0x4FA34A);
    return Color(low.r + (high.r - low.r) * t, low.g + (high.g - low.g) * t, low.b + (high.b - low.b) * t, 1.0f);
}

// Creates a placed, turned and evenly scaled object. The position is local, so callers passing
// world coordinates need a parent that stands unmoved at the origin, as the woods and the
// collectibles do; the cave passes offsets instead. A null model gives an object that is placed
// but draws nothing.
GameObject& Prop(World& world, const char* name, std::shared_ptr<const engine::Model> model, const glm::vec3& at,
                 float yaw = 0.0f, float scale = 1.0f, engine::Transform* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    o.transform().SetLocalScale(glm::vec3(scale));
    if (model) {
        Material m = Material::Opaque(Color());
        m.glossiness = 0.1f;
        o.AddComponent<engine::MeshRenderer>(std::move(model), std::vector<Material>{m});
    }
    return o;
}

// Builds the parts of the world that take no part in the game's rules. The cave made here must
// exist before Build looks for its SoundSpaceController.
void BuildWorld(World& world) {
    engine::RenderSettings& look = engine::RenderSettings::Current();
    // The day preset overwrites all settings, so the fog has to be set after it.
    look = engine::RenderSettings::Day();
    look.fog.enabled = true;
    look.fog.color = Color::FromRgb(0xBFD9EA);
    look.fog.start = 90.0f;
    // The fog ends at 260, well before the camera's far plane of 600, so distant land fades out
    // before it could be cut off.
    look.fog.end = 260.0f;
    GameObject& sun = world.CreateObject("Sun");
    sun.transform().LookAt(glm::vec3(0.4f, -0.8f, 0.45f));
    sun.AddComponent<engine::Light>();

    // The ground: one height field, drawn and walked on.
    static const auto ground = [] {
        // Points, not cells: a side of 100 with cells of 4 has 25 cells and 26 points. The
        // division is cut to a whole number, so SIZE should be a multiple of CELL for the grid to
        // reach the far edge. As a static, the model is made on the first visit and reused
        // afterwards.
        const int n = int(ExplorerTerrain::SIZE / ExplorerTerrain::CELL) + 1;
        std::vector<float> heights(std::size_t(n * n));
        // Grid indices start at 0, while the world is centred on the origin. Taking off half the
        // size makes index 0 the edge at -SIZE / 2.
        const float half = ExplorerTerrain::SIZE * 0.5f;
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                heights[std::size_t(z * n + x)] = ExplorerTerrain::HeightAt(float(x) * ExplorerTerrain::CELL - half,
                                                                            float(z) * ExplorerTerrain::CELL - half);
        return engine::Model::FromMesh(engine::Geometry::Terrain(heights, n, n, ExplorerTerrain::CELL, GroundColour));
    }();
    GameObject& terrain = world.CreateObject("Terrain");
    terrain.SetTag(std::string(Tags::TERRAIN));
    terrain.SetLayer(Layers::TERRAIN);
    Material soil = Material::Opaque(Color());
    soil.glossiness = 0.05f;
    terrain.AddComponent<engine::MeshRenderer>(ground, std::vector<Material>{soil});
    // Height questions go to the same function that the mesh was sampled from. If the two
    // differed, things would float above the drawn ground or sink into it.
    terrain.AddComponent<TerrainHeight>([](float x, float z) { return ExplorerTerrain::HeightAt(x, z); });

    // The lake.
    GameObject& water = world.CreateObject("Water");
    water.SetTag(std::string(Tags::WATER));
    // LAKE is a point on the ground plane, so its y is used as the world's z.
    water.transform().SetLocalPosition(
        glm::vec3(ExplorerTerrain::LAKE.x, ExplorerTerrain::WATER_LEVEL, ExplorerTerrain::LAKE.y));
    Material wet = Material::Transparent(Color::FromRgb(0x4FB6E8).WithAlpha(0.75f));
    wet.glossiness = 0.9f;
    // A side of 2.2 radii reaches a tenth of the radius past the lake on each side: for a radius
    // of 50 the sheet is 110 wide and goes 5 beyond.
    const float lake = ExplorerTerrain::LAKE_RADIUS * 2.2f;
    water.AddComponent<engine::MeshRenderer>(engine::Model::FromMesh(engine::Geometry::Plane(lake, lake, 8, 8)),
                                             std::vector<Material>{wet});

    // Woods, rocks and bushes, the same every time.
    std::mt19937 rng(20261226);
    // The factor 0.4 keeps the spots within the middle 80 percent of each side, away from the edge
    // of the ground.
    std::uniform_real_distribution<float> spot(-ExplorerTerrain::SIZE * 0.4f, ExplorerTerrain::SIZE * 0.4f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    GameObject& woods = world.CreateObject("Woods");
    // These are 140 attempts, not 140 trees, because unsuitable spots are dropped without a
    // replacement.
    for (int i = 0; i < 140; ++i) {
        // Each accepted tree takes one more draw for its turn. Adding or removing a draw, or
        // changing a test below, shifts all woods, rocks and bushes that come later.
        const float x = spot(rng), z = spot(rng);
        // Keeps trees out of the lake and out of a circle of 14 around (-5.5, -9.9), the same
        // point from which the first collectibles are laid out.
        if (ExplorerTerrain::LakeFactor(x, z) > 0.0f || glm::length(glm::vec2(x + 5.5f, z + 9.9f)) < 14.0f) continue;
        const float y = ExplorerTerrain::HeightAt(x, z);
        // Every third tree is a pine, and so is each one above height 36. For example, i = 8 at
        // height 20 gives a round tree of variant 2 with scale 0.9 + 0.25 * 0 = 0.9; scales go up
        // to 1.65.
        const bool pine = (i % 3) == 0 || y > 36.0f;
        GameObject& tree = Prop(world, "Tree", pine ? HomeModels::PineTree(i % 3) : HomeModels::RoundTree(i % 3),
                                glm::vec3(x, y, z), turn(rng), 0.9f + 0.25f * float(i % 4), &woods.transform());
        tree.SetTag(std::string(Tags::FOREST));
        // A box 7 high centred at 3.5 starts at the foot of the tree. It is much narrower than a
        // crown would be, so it acts as the trunk.
        tree.AddComponent<engine::BoxCollider>(glm::vec3(1.6f, 7.0f, 1.6f), glm::vec3(0.0f, 3.5f, 0.0f));
    }
    for (int i = 0; i < 40; ++i) {
        const float x = spot(rng), z = spot(rng);
        // Looser than the test for trees: a lake factor up to 0.3 passes, so rocks and bushes may
        // stand on the shore.
        if (ExplorerTerrain::LakeFactor(x, z) > 0.3f) continue;
        const float y = ExplorerTerrain::HeightAt(x, z);
        if (i % 2 == 0) {
            // Sunk by 0.2 so that the lower side does not hang in the air on a slope.
            GameObject& rock = Prop(world, "Rock", HomeModels::Rock(), glm::vec3(x, y - 0.2f, z), turn(rng),
                                    1.0f + float(i % 3), &woods.transform());
            rock.SetTag(std::string(Tags::OBSTACLE));
        } else {
            Prop(world, "Bush", HomeModels::Bush(i % 2), glm::vec3(x, y, z), turn(rng), 1.2f, &woods.transform());
        }
    }

    // A cave of piled rocks in the hills, with its own echoing sounds.
    const glm::vec2 cave(-80.0f, -70.0f);
    const float caveY = ExplorerTerrain::HeightAt(cave.x, cave.y);
    GameObject& caveRoot = world.CreateObject("Cave");
    caveRoot.transform().SetLocalPosition(glm::vec3(cave.x, caveY, cave.y));
    for (int i = 0; i < 9; ++i) {
        // Nine rocks share eight steps from 0 to half a turn, which makes an upright arch. The
        // first sits at x = 9, y = -1, the fifth at the top with x = 0, y = 7, and the last at x =
        // -9, y = -1, so both feet are in the ground.
        const float a = float(i) / 8.0f * 3.14159f;
        Prop(world, "CaveRock", HomeModels::Rock(), glm::vec3(std::cos(a) * 9.0f, std::sin(a) * 8.0f - 1.0f, 0.0f),
             float(i) * 40.0f, 4.2f, &caveRoot.transform());
    }
    GameObject& echo = world.CreateObject("CaveSoundSpace", &caveRoot.transform());
    // Just a trigger, so it notices the dragon without blocking the way in. What happens on a
    // change of sound space is connected at the end of Build.
    echo.AddComponent<engine::SphereCollider>(9.0f).SetTrigger(true);
    echo.AddComponent<SoundSpaceController>().soundSpace = SoundSpace::CAVE;

    // Butterflies over the meadow.
    GameObject& sparkles = world.CreateObject("Meadow");
    sparkles.transform().SetPosition(glm::vec3(0.0f, 28.0f, 0.0f));
    engine::ParticleSettings s = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFF3A0));
    s.shape = engine::EmitShape::Box;
    // Overrides the preset's shape with a wide, flat box, so the sparkles are spread over the
    // meadow instead of rising from one spot.
    s.shapeSize = glm::vec3(80.0f, 4.0f, 80.0f);
    s.rate = 12.0f;
    sparkles.AddComponent<engine::ParticleSystem>(s, true);
}

// The monsters, their chests, the things lying about, the barriers and the lake's way back. The same
// every time: the world is a place to learn.
void BuildPopulation(World& world) {
    // Lifts a map point to the ground's height, so the tables below need just x and z.
    auto ground = [](float x, float z) { return glm::vec3(x, ExplorerTerrain::HeightAt(x, z), z); };
    GameObject& monsters = world.CreateObject("ExplorerEnemies");
    // The position in this table is the monster's identity: it becomes enemyIndex, it sets the
    // level, and the chests name their guards by it. Reordering rows therefore changes all three.
    // More rows than EXPLORER_ENEMY_COUNT do not compile; with fewer, the rest would be filled
    // with zeros and stand at the map's centre.
    const struct {
        float x, z;
        Enemies kind;
    } spots[EXPLORER_ENEMY_COUNT] = {
        {22, 14, Enemies::SLIME_GREEN},   {30, -30, Enemies::RABBIT_GREEN},  {-40, 20, Enemies::BAT_GREEN},
        {-24, -46, Enemies::SLIME_BLUE},  {48, -10, Enemies::RABBIT_YELLOW}, {60, -45, Enemies::GHOST_WHITE},
        {-60, 40, Enemies::SLIME_YELLOW}, {10, 60, Enemies::BAT_YELLOW},     {-10, 90, Enemies::RABBIT_CYAN},
        {-70, -20, Enemies::GHOST_BROWN}, {-92, -52, Enemies::SKELETON},     {-64, -92, Enemies::BAT_VIOLET},
        {95, -80, Enemies::SLIME_RED},    {110, 0, Enemies::RABBIT_RED},     {20, -90, Enemies::GHOST_GREEN},
        {-30, -100, Enemies::BAT_RED},    {-110, 10, Enemies::GHOST_VIOLET}, {-100, 80, Enemies::SLIME_GREEN},
        {40, 110, Enemies::RABBIT_GREEN}, {110, 100, Enemies::GHOST_WHITE},  {120, -50, Enemies::BAT_GREEN},
        {-120, -100, Enemies::SKELETON},  {0, -120, Enemies::SLIME_BLUE},    {80, 120, Enemies::GHOST_BROWN},
        {-50, 120, Enemies::BAT_RED},     {125, 40, Enemies::SKELETON},
    };
    for (int i = 0; i < EXPLORER_ENEMY_COUNT; ++i) {
        GameObject& spot = world.CreateObject("ExplorerEnemy-" + ExplorerEnemyName(i), &monsters.transform());
        // Placed one unit above the ground rather than in it.
        spot.transform().SetPosition(ground(spots[i].x, spots[i].z) + glm::vec3(0.0f, 1.0f, 0.0f));
        auto& enemy = spot.AddComponent<ExplorerEnemy>();
        enemy.enemyIndex = i;
        enemy.enemyType = spots[i].kind;
        // The further out, the stronger.
        enemy.level = 1 + i;
    }

    // Chests: the first lies open to take near the start; each other is guarded by the monsters beside it.
    const struct {
        int id;
        float x, z;
        // Indices into the monster table above. Chest 1 at (26, 18) names 0, the green slime at
        // (22, 14); chest 4 names 10 and 11, a skeleton and a violet bat.
        std::vector<int> guards;
        std::vector<TreasureResource> reward;
    } chests[] = {
        {0, 6, 8, {}, {{Resource::WOOD, 3, 6}, {Resource::COINS, 10, 21}}},
        {1, 26, 18, {0}, {{Resource::WOOD, 5, 9}, {Resource::STONE, 2, 5}}},
        {2, -44, 24, {2, 6}, {{Resource::WOOD, 6, 11}, {Resource::COINS, 30, 61}}},
        {3, 52, -14, {4, 5}, {{Resource::STONE, 5, 9}, {Resource::WOOD, 4, 8}}},
        {4, -94, -56, {10, 11}, {{Resource::DIAMONDS, 1, 3}, {Resource::STONE, 6, 11}}},
        {5, 112, 4, {13, 20}, {{Resource::COINS, 60, 121}, {Resource::DIAMONDS, 1, 2}}},
    };
    for (const auto& c : chests) {
        // The turn is derived from x just to vary the chests: 26 gives 78 degrees.
        GameObject& chest = Prop(world, "TreasureChest", ExplorerModels::Chest(), ground(c.x, c.z), c.x * 3.0f);
        chest.AddComponent<engine::BoxCollider>(glm::vec3(2.2f, 1.8f, 1.4f), glm::vec3(0.0f, 0.9f, 0.0f));
        // The trigger has to reach past the solid box. The box's corners lie about 1.3 from the
        // middle, so a dragon stopped by the chest is still inside the radius of 2.6.
        chest.AddComponent<engine::SphereCollider>(2.6f, glm::vec3(0.0f, 1.0f, 0.0f)).SetTrigger(true);
        auto& treasure = chest.AddComponent<TreasureGenerator>();
        treasure.treasureId = c.id;
        treasure.enemyIds = c.guards;
        treasure.reward = c.reward;
    }

    // Wood, stones and coins lying about.
    std::mt19937 rng(7301);
    // This generator is separate from the one for the woods, so changing the number of trees does
    // not move the collectibles.
    std::uniform_real_distribution<float> spot(-ExplorerTerrain::SIZE * 0.36f, ExplorerTerrain::SIZE * 0.36f);
    GameObject& things = world.CreateObject("Collectibles");
    const struct {
        Resource resource;
        int32_t quantity;
        int count;
    } kinds[] = {{Resource::WOOD, 2, 14}, {Resource::STONE, 2, 8}, {Resource::COINS, 10, 6}};
    // Counts across all kinds, not per kind. Wood comes first with 14 pieces, so the four on the
    // way are all wood.
    int placed = 0;
    for (const auto& k : kinds)
        for (int i = 0; i < k.count; ++i) {
            // Drawn even for the four pieces whose place is then overwritten, so the number of
            // draws stays the same for each piece.
            float x = spot(rng), z = spot(rng);
            // The first few lie on the way from the start.
            if (placed < 4) {
                // A line of steps (6, 5) from the start: the four pieces lie at (0.5, -4.9), (6.5,
                // 0.1), (12.5, 5.1) and (18.5, 10.1), heading for the first monster.
                x = -5.5f + 6.0f * float(placed + 1);
                z = -9.9f + 5.0f * float(placed + 1);
            }
            // Counted before the lake test, so a piece dropped for lying in the water still uses
            // up its turn, and the counts in the table are upper limits.
            ++placed;
            if (ExplorerTerrain::LakeFactor(x, z) > 0.0f) continue;
            auto model = k.resource == Resource::WOOD    ? ExplorerModels::Log()
                         : k.resource == Resource::STONE ? ExplorerModels::Stone()
                                                         : BallModels::Coin();
            GameObject& item = Prop(world, "Collectible", model, ground(x, z), 0.0f,
                                    k.resource == Resource::COINS ? 1.4f : 1.0f, &things.transform());
            item.SetLayer(Layers::COLLECTABLES);
            // A trigger wider than the model, centred a little above the ground, so walking close
            // by is enough to touch it.
            item.AddComponent<engine::SphereCollider>(1.3f, glm::vec3(0.0f, 0.6f, 0.0f)).SetTrigger(true);
            auto& collectible = item.AddComponent<Collectible>();
            collectible.resource = k.resource;
            collectible.quantity = k.quantity;
        }

    // Barriers: across the cave's mouth, and on the pass to the far hills.
    const struct {
        // The width runs along the barrier's own x axis. A yaw of 90 therefore makes the second
        // one stretch 40 along the world's z.
        float x, z, yaw, width;
        int32_t level;
    } barriers[] = {{-80, -62, 0, 22, 2}, {-120, 40, 90, 40, 4}};
    for (const auto& b : barriers) {
        GameObject& wall = world.CreateObject("Barrier");
        // Starts 2 below the ground at its middle, so that uneven ground leaves less of a gap
        // underneath.
        wall.transform().SetPosition(ground(b.x, b.z) - glm::vec3(0.0f, 2.0f, 0.0f));
        wall.transform().SetLocalEulerAngles(glm::vec3(0.0f, b.yaw, 0.0f));
        // The solid box ends 58 above the ground while the visible wall ends at 12, so a flying
        // dragon meets it too.
        wall.AddComponent<engine::BoxCollider>(glm::vec3(b.width, 60.0f, 1.0f), glm::vec3(0.0f, 30.0f, 0.0f));
        GameObject& zone = world.CreateObject("BarrierZone", &wall.transform());
        // The zone is 6 deep around a wall 1 deep, so it begins 2.5 before the wall on either side
        // and the dragon enters it before it can bump into the wall.
        zone.AddComponent<engine::BoxCollider>(glm::vec3(b.width + 2.0f, 60.0f, 6.0f), glm::vec3(0.0f, 30.0f, 0.0f))
            .SetTrigger(true);
        auto& trigger = zone.AddComponent<Barrier>();
        trigger.requiredLevel = b.level;
        // The zone is a child of the wall it points back to, hence a weak handle.
        trigger.barrier = wall.Weak();
        GameObject& look = world.CreateObject("BarrierWall", &zone.transform());
        // The scale sits on this innermost object alone. On the wall itself it would be passed
        // down to the zone as well.
        look.transform().SetLocalScale(glm::vec3(b.width, 14.0f, 0.4f));
        Material glow = Material::Transparent(Color::FromRgb(0x9D7CFF).WithAlpha(0.45f));
        glow.emissive = Color::FromRgb(0x9D7CFF).WithAlpha(0.5f);
        glow.unlit = true;
        look.AddComponent<engine::MeshRenderer>(ExplorerModels::Wall(), std::vector<Material>{glow});
    }

    // Walking into the lake brings the dragon back to the meadow.
    GameObject& lake = world.CreateObject("ExplorerWater");
    lake.transform().SetPosition(
        glm::vec3(ExplorerTerrain::LAKE.x, ExplorerTerrain::WATER_LEVEL - 1.0f, ExplorerTerrain::LAKE.y));
    // Three quarters of the lake's radius, for example 30 of 40, which leaves a band along the
    // shore where the dragon can wade without being taken back.
    lake.AddComponent<engine::SphereCollider>(ExplorerTerrain::LAKE_RADIUS * 0.75f).SetTrigger(true);
    lake.transform().SetLocalScale(glm::vec3(1.0f, 0.06f, 1.0f));
    lake.AddComponent<ExplorerWater>();
}

// Adds a button that opens a card of test actions. Build calls it just when the program was
// started with --debug.
void BuildDebug(World& world) {
    GameObject& owner = world.CreateObject("ExplorerDebug");
    auto& debug = owner.AddComponent<ExplorerDebug>();
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("explorer-debug-ui");
    root.transform = RectTransform::Stretch();
    auto& open = UiKit::TextButton(root, "explorer-debug", "Debug", UiKit::GREY, UiKit::GREY_DARK, {200, 100});
    open.transform = RectTransform::At({0, 0}, {30, 300}, {200, 100});
    open.transform.pivot = {0, 0};
    auto& panel = UiKit::Card(root, "explorer-debug-panel", RectTransform::At({0, 0}, {30, 410}, {460, 560}));
    panel.transform.pivot = {0, 0};
    // The panel belongs to the interface on the same object as the component, so the plain pointer
    // and its target share an owner.
    debug.panel = &panel;
    auto self = debug.Weak(&debug);
    const struct {
        const char* name;
        const char* caption;
        // A pointer to a member function, so one loop can make all the buttons and each calls its
        // own method.
        void (ExplorerDebug::*action)();
    } buttons[] = {{"explorer-debug-kill-1", "Kill NO_001", &ExplorerDebug::KillFirst},
                   {"explorer-debug-kill-2", "Kill NO_002", &ExplorerDebug::KillSecond},
                   {"explorer-debug-reset", "Reset monsters", &ExplorerDebug::ResetMonsters},
                   {"explorer-debug-close", "Close", &ExplorerDebug::Close}};
    // The buttons start at 30, 160, 290 and 420. The last ends at 530, which leaves 30 in the
    // panel of 560; another row needs a taller panel.
    float y = 30;
    for (const auto& b : buttons) {
        auto& button = UiKit::TextButton(panel, b.name, b.caption, UiKit::BLUE, UiKit::BLUE_DARK, {400, 110});
        button.transform = RectTransform::At({0.5f, 0}, {0, y}, {400, 110});
        button.transform.pivot = {0.5f, 0};
        // The action is copied into the callback because the table and b are gone by the time the
        // button is tapped.
        button.onClick = [self, action = b.action] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*action)();
        };
        y += 130;
    }
    open.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->Open();
    };
}

// Makes a rounded chip with an icon and a bar inside and returns the bar alone, since that is the
// part that changes later. The widgets belong to the parent, so callers keep just a pointer.
engine::FillBar& Bar(engine::Widget& parent, const char* name, const char* icon, uint32_t top, uint32_t bottom,
                     float y) {
    auto& chip = parent.Add<engine::Panel>(std::string(name) + "-chip");
    chip.transform = RectTransform::At({0, 0}, {30, y}, {460, 100});
    chip.transform.pivot = {0, 0};
    chip.Card(Color(1, 1, 1, 0.85f), 50.0f);
    // Lets touches pass through the chip, which is there to be looked at.
    chip.raycastTarget = false;
    auto& picture = UiKit::Icon(chip, std::string(name) + "-icon", icon, 80);
    picture.transform = RectTransform::At({0, 0.5f}, {14, 0}, {80, 80});
    picture.transform.pivot = {0, 0.5f};
    auto& bar = chip.Add<engine::FillBar>(name);
    // The left margin of 110 clears the icon, which ends at 14 + 80 = 94.
    bar.transform = RectTransform::Stretch(110, 28, 24, 28);
    bar.fillColor = Color::FromRgb(top);
    bar.fillBottomColor = Color::FromRgb(bottom);
    bar.value = 1.0f;
    return bar;
}

// Anchor and pivot are both the lower right corner, so the offset must be negative to bring the
// button onto the screen.
engine::Button& HoldButton(engine::Widget& parent, const char* name, const char* icon, glm::vec2 at) {
    auto& b = UiKit::IconButton(parent, name, icon, UiKit::BLUE, UiKit::BLUE_DARK, 170);
    b.transform = RectTransform::At({1, 1}, at, {170, 170});
    b.transform.pivot = {1, 1};
    return b;
}

// Lays out the controls over the world and links them both ways: the controller and the input get
// pointers to the widgets they update or read, and the callbacks reach back through weak handles.
// Anchors run from the upper left (0, 0) to the lower right (1, 1).
void BuildInterface(World& world, ExplorerGameController& game, ThirdPersonInput& input) {
    if (!world.FindObjectOfType<FeedbackSound>()) world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    GameObject& owner = world.CreateObject("ExplorerUI");
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("explorer-ui");
    root.transform = RectTransform::Stretch();

    game.energyBar = &Bar(root, "energy-bar", "icon-energy", UiKit::ENERGY, UiKit::ENERGY_DARK, 60);
    game.lifeBar = &Bar(root, "life-bar", "icon-health", 0xF0556A, 0xC0304A, 175);
    auto& counter = UiKit::Text(root, "energy-counter", ExplorationClock::EnergyText(100.0), 52, 0xFFFFFF);
    // The energy chip ends at 30 + 460 = 490, so 505 puts the counter 15 to its right on the same
    // row.
    counter.transform = RectTransform::At({0, 0}, {505, 60}, {230, 100});
    counter.transform.pivot = {0, 0};
    counter.shadowed = true;
    game.progressCounter = &counter;

    auto self = game.Weak(&game);
    auto& pause = UiKit::IconButton(root, "explorer-pause-button", "ui-pause", UiKit::GREY, UiKit::GREY_DARK, 140);
    pause.transform = RectTransform::At({1, 0}, {-30, 60}, {140, 140});
    pause.transform.pivot = {1, 0};
    pause.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) {
            FeedbackSound::Button(self->world());
            self->PauseGame();
        }
    };
    auto& help = UiKit::IconButton(root, "explorer-help-button", "ui-info", UiKit::BLUE, UiKit::BLUE_DARK, 140);
    help.transform = RectTransform::At({1, 0}, {-190, 60}, {140, 140});
    help.transform.pivot = {1, 0};
    help.onClick = [self] {
        // Unlike pause, help also needs the outing to have started.
        if (!self || !DelayedTouch::TryTouch() || !self->IsStarted()) return;
        FeedbackSound::Button(self->world());
        self->ShowTutorial();
    };

    // What was found so far, and the dragon's battle strength.
    auto& haul = UiKit::IconButton(root, "explorer-haul-button", "ui-backpack", UiKit::ORANGE, UiKit::ORANGE_DARK, 140);
    haul.transform = RectTransform::At({1, 0}, {-30, 220}, {140, 140});
    haul.transform.pivot = {1, 0};
    haul.onClick = [self] {
        if (!self || !DelayedTouch::TryTouch()) return;
        FeedbackSound::Button(self->world());
        if (self->world().Find(HAUL_PANEL)) return;
        if (Backpack* panel = Backpack::Open(self->world())) {
            // The new name is what the search above finds on the next tap. Open may return null,
            // in which case there is nothing to fill.
            panel->gameObject().SetName(std::string(HAUL_PANEL));
            panel->resources = ExplorerGameController::GetCollectedResources();
            panel->withResources = true;
        }
    };
    auto& info = UiKit::IconButton(root, "explorer-dragon-button", "ui-battle", UiKit::RED, UiKit::RED_DARK, 140);
    info.transform = RectTransform::At({1, 0}, {-190, 220}, {140, 140});
    info.transform.pivot = {1, 0};
    info.onClick = [self] {
        if (!self || !DelayedTouch::TryTouch()) return;
        FeedbackSound::Button(self->world());
        if (!self->world().Find(BattleDragonStatsPanelHandler::NAME))
            BattleDragonStatsPanelHandler::Open(self->world());
    };

    auto& pad = root.Add<Joystick>("explorer-joystick");
    pad.transform = RectTransform::At({0, 1}, {60, -80}, {420, 420});
    pad.transform.pivot = {0, 1};
    // The corner radius is half the size, which turns the square into a circle; the knob does the
    // same with 170 and 85.
    pad.Card(Color(1, 1, 1, 0.22f), 210.0f);
    auto& knob = pad.Add<engine::Panel>("explorer-joystick-knob");
    knob.transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {170, 170});
    knob.Card(Color(1, 1, 1, 0.8f), 85.0f);
    // A finger put down on the knob must reach the pad beneath it, as the pad is the joystick.
    knob.raycastTarget = false;
    pad.knob = &knob;
    input.LeftJoystick = &pad;

    auto& fly = UiKit::KeyButton(owner, root, "explorer-fly", TextKey("explorer/fly"),
                                 RectTransform::At({1, 1}, {-60, -120}, {300, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    fly.transform.pivot = {1, 1};
    // Landing takes exactly the place of flying. The input holds both buttons, so it can show the
    // one that fits.
    auto& land =
        UiKit::KeyButton(owner, root, "explorer-land", TextKey("explorer/land"),
                         RectTransform::At({1, 1}, {-60, -120}, {300, 150}), UiKit::ORANGE, UiKit::ORANGE_DARK);
    land.transform.pivot = {1, 1};
    auto control = input.Weak(&input);
    fly.onClick = [control] {
        if (control) control->StartFlying();
    };
    land.onClick = [control] {
        if (control) control->StopFlying();
    };
    input.startFlying = &fly;
    input.stopFlying = &land;
    // Offsets of -200 and -30 with a width of 170 set the two side by side. At 300 from the bottom
    // they clear the fly button, which reaches up to 120 + 150 = 270.
    input.flyUpFixedButton = &HoldButton(root, "explorer-fly-up", "ui-arrow-up", {-200, -300});
    input.flyDownFixedButton = &HoldButton(root, "explorer-fly-down", "ui-arrow-down", {-30, -300});
    // Hold buttons act while pressed, not on release.
    input.flyUpFixedButton->onPointerDown = [](const engine::PointerData&) {};
    input.flyDownFixedButton->onPointerDown = [](const engine::PointerData&) {};

    BackKeyReturn::AddTo(world, [self] {
        if (!self) return;
        // Before the start the key closes the start panel and goes back; during the outing it
        // closes what lies open on top (the battle stats, the haul), resumes a paused flight and
        // otherwise pauses; once the time is up it leaves as Continue does.
        engine::World& w = self->world();
        // Asked first and followed by a return, so one press does not also pause an outing that
        // has not begun.
        if (auto* start = w.FindObjectOfType<ExplorationStartPanel>()) {
            start->HandleBackKey();
            return;
        }
        // True means that something was closed, and the press is used up. The next press then
        // reaches the pause logic.
        if (TopPanelCloser::CloseTopmost(w)) return;
        if (auto* over = w.FindObjectOfType<TimerOverPanel>())
            over->Continue();
        else if (auto* paused = w.FindObjectOfType<ExplorerPausePanel>())
            paused->Resume();
        else
            self->PauseGame();
    });
}

} // namespace

// Templates and the scenario command are registered along with the scene, so their names are known
// by the time Build uses them.
void ExplorerScene::Register() {
    ExplorerTemplates::Register();
    ExplorerScenarioCommands::Register();
    TlSceneManager::RegisterScene(TlScenes::EXPLORER, Build);
}

// Puts the outing together in an order that matters: the world comes before the search for its
// sound space, and the dragon and the controller before the interface that takes them by
// reference.
void ExplorerScene::Build(World& world) {
    world.CreateObject(std::string(TlSceneManager::EXPLORER));
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, TlSceneManager::EXPLORER);
    BuildWorld(world);
    BuildPopulation(world);
    if (engine::CommandLine::Has("--debug")) BuildDebug(world);

    GameObject& dragon = world.CreateObject("DragonController");
    glm::vec3 start = ExplorerMemory::DRAGON_START_POSITION;
    // The stored start gives x and z; its height is replaced by the ground's, so the dragon
    // neither falls nor starts buried if the terrain changes.
    start.y = ExplorerTerrain::HeightAt(start.x, start.z);
    dragon.transform().SetPosition(start);
    dragon.transform().SetLocalEulerAngles(glm::vec3(0.0f, 35.0f, 0.0f));
    auto& input = dragon.AddComponent<ThirdPersonInput>();
    auto& loader = dragon.AddComponent<ExplorerDragonLoader>();
    // All three forms are handed over as template names, which leaves the choice to the loader.
    loader.babyDragon = std::string(HomeTemplates::BABY_DRAGON);
    loader.teenDragon = std::string(HomeTemplates::TEEN_DRAGON);
    loader.adultDragon = std::string(HomeTemplates::ADULT_DRAGON);

    GameObject& camera = world.CreateObject("ExplorerCamera");
    camera.SetTag(std::string(Tags::MAIN_CAMERA));
    auto& lens = camera.AddComponent<engine::CameraComponent>();
    lens.lens.fieldOfViewDegrees = 55.0f;
    lens.lens.farPlane = 600.0f;
    auto& follow = camera.AddComponent<CameraFollow>();
    // The camera follows through a weak handle and so does not keep the dragon alive.
    follow.player = dragon.Weak();
    follow.cameraDistance = 16.0f;

    GameObject& controller = world.CreateObject("ExplorerGameController");
    controller.SetTag(std::string(Tags::GAME_CONTROLLER));
    auto& game = controller.AddComponent<ExplorerGameController>();
    game.startExplorerPanel = ExplorationStartPanel::TEMPLATE;
    game.pausePanel = ExplorerPausePanel::TEMPLATE;
    game.timeOverPanel = TimerOverPanel::TEMPLATE;
    game.tutorial = std::string(ExplorerTemplates::TUTORIAL);
    game.backgroundOutdoorClips = {"wings", "chime"};
    game.backgroundCaveClips = {"growl", "roar"};
    BuildInterface(world, game, input);
    // Connects the cave's trigger with the controller. The search yields a single
    // SoundSpaceController, and the cave has the one built here; a second sound space would need
    // its own connection.
    if (auto* echo = world.FindObjectOfType<SoundSpaceController>()) {
        auto weak = game.Weak(&game);
        echo->setCurrentSoundSpace = [weak](SoundSpace space) {
            if (weak) weak->EnterSoundSpace(space);
        };
    }
}

} // namespace tolvane
