/*
 * Registers the treasure cave and builds it: rock, lights and pool, the interface, the treasure
 * manager, the dragon loader and a camera that throws pebbles. Everything in the cave hangs under
 * one root that is turned half round, so positions are given in cave space, while the interface
 * stays outside it. Build wires the pieces by hand, passing weak handles, widget pointers and
 * template names, which makes the order of its steps matter. Register must run before the scene is
 * opened, as it also supplies the templates that Build refers to by name.
 */
#include "game/scenes/cave/TreasureCaveScene.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/UiElement.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/FeedbackSound.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/minigames/cave/CaveSound.h"
#include "game/pet/DragonMemory.h"
#include "game/minigames/cave/TouchShoots.h"
#include "game/minigames/cave/TreasureCaveDebug.h"
#include "game/minigames/cave/TreasureCaveDebugPanel.h"
#include "game/minigames/cave/TreasuresManager.h"
#include "game/minigames/cave/TreasuryDragonLoader.h"
#include "game/minigames/cave/TreasuryMainUI.h"
#include "game/minigames/cave/WealthProgress.h"
#include "game/scenes/cave/CaveHeaps.h"
#include "game/scenes/cave/CaveModels.h"
#include "game/scenes/cave/CaveScenarioCommands.h"
#include "game/scenes/cave/CaveTemplates.h"
#include "game/scenes/home/HomeTemplates.h"

#include <cmath>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::RectTransform;
using engine::World;

namespace {

// Position, turn and scale are local to the cave root. The materials go by the model's slots, and
// the object is returned so the caller can still adjust it, as the pool water does.
GameObject& Prop(engine::Transform& cave, const char* name, std::shared_ptr<const engine::Model> model,
                 std::vector<Material> materials, const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f),
                 float scale = 1.0f) {
    GameObject& o = cave.gameObject().world().CreateObject(name, &cave);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(glm::vec3(scale));
    o.AddComponent<engine::MeshRenderer>(std::move(model), std::move(materials));
    return o;
}

// A fixed solid the pebbles bounce off, tagged as what it is.
void Solid(engine::Transform& cave, const char* name, std::string_view tag, const glm::vec3& centre,
           const glm::vec3& size) {
    // Solids carry no renderer: what the player sees comes from the separate Prop models, so
    // moving a wall or the pool means changing both.
    GameObject& o = cave.gameObject().world().CreateObject(name, &cave);
    o.SetTag(std::string(tag));
    o.transform().SetLocalPosition(centre);
    o.AddComponent<engine::BoxCollider>(size);
}

void BuildCave(World& world, engine::Transform& cave) {
    // This is a reference to the current settings, so the lines below change them in place and not
    // on a copy.
    engine::RenderSettings& look = engine::RenderSettings::Current();
    look.drawSky = false;
    look.clearColor = Color::FromRgb(0x140E18);
    look.sun.direction = glm::normalize(glm::vec3(0.25f, -0.85f, -0.45f));
    look.sun.color = Color::FromRgb(0xFFD9A0);
    look.sun.intensity = 0.8f;
    look.ambientSky = Color::FromRgb(0x6E5C8C);
    look.ambientGround = Color::FromRgb(0xB08040);
    look.ambientIntensity = 0.55f;
    look.fog.enabled = true;
    look.fog.color = Color::FromRgb(0x1E1422);
    // The fog begins behind the treasure: the camera stands about 17 units from the cave's origin,
    // or 24 for an adult dragon, both short of 28. The back wall, some 42 away at the nearest
    // camera, already fades a little. Check these distances when moving the camera.
    look.fog.start = 28.0f;
    look.fog.end = 70.0f;
    GameObject& sun = world.CreateObject("CaveLight", &cave);
    // Aiming at its own position plus the direction points the light along the sun's world
    // direction, whatever the turn of the cave root.
    sun.transform().LookAt(sun.transform().position() + look.sun.direction);
    auto& light = sun.AddComponent<engine::Light>();
    // Taken from the settings above so that the light object and the render settings agree; change
    // the values there.
    light.color = look.sun.color;
    light.intensity = look.sun.intensity;

    Material rock = Material::Opaque(Color());
    rock.glossiness = 0.08f;
    Prop(cave, "CaveShell", CaveModels::Shell(), {rock}, glm::vec3(0.0f, -0.5f, -4.0f));
    Prop(cave, "CaveFloor", CaveModels::Floor(), {rock}, glm::vec3(0.0f, 0.0f, -4.0f));
    Prop(cave, "Stalactites", CaveModels::Stalactites(), {rock}, glm::vec3(0.0f, -0.5f, -4.0f));
    // Centred at -0.5 and 1 high, the box has its top at y = 0, level with the floor. The walls
    // are centred at 8 and 16 high, so they rise from that same level.
    Solid(cave, "FloorSolid", Tags::TERRAIN, glm::vec3(0.0f, -0.5f, -4.0f), glm::vec3(60.0f, 1.0f, 60.0f));
    Solid(cave, "BackWall", Tags::TERRAIN, glm::vec3(0.0f, 8.0f, -27.0f), glm::vec3(60.0f, 16.0f, 2.0f));
    Solid(cave, "LeftWall", Tags::TERRAIN, glm::vec3(-24.0f, 8.0f, -4.0f), glm::vec3(2.0f, 16.0f, 60.0f));
    Solid(cave, "RightWall", Tags::TERRAIN, glm::vec3(24.0f, 8.0f, -4.0f), glm::vec3(2.0f, 16.0f, 60.0f));

    // The pool in front of the heap, beside the dragon.
    const glm::vec3 pool(-3.4f, 0.0f, 6.8f);
    const float poolSize = 0.7f;
    Prop(cave, "PoolRim", CaveModels::PoolRim(), {rock}, pool, glm::vec3(0.0f), poolSize);
    Material wet = Material::Transparent(Color(1, 1, 1, 0.78f));
    wet.glossiness = 1.0f;
    wet.emissive = Color::FromRgb(0x2A9FD6).WithAlpha(0.25f);
    // Replaces the even scale set by Prop: the height stays at 1 while the width becomes 0.7 and
    // the depth 0.7 * 0.88 = 0.616, an oval to fit the pool.
    Prop(cave, "PoolWater", CaveModels::PoolWater(), {wet}, pool + glm::vec3(0.0f, 0.12f, 0.0f))
        .transform()
        .SetLocalScale(glm::vec3(poolSize, 1.0f, poolSize * 0.88f));
    // The box is 0.3 * 0.7 = 0.21 high around y = 0.05, so its top is at about 0.155. It has to
    // stand above the floor solid's top at 0, or a pebble would strike terrain before water.
    Solid(cave, "PoolSurface", Tags::WATER, pool + glm::vec3(0.0f, 0.05f, 0.0f),
          glm::vec3(6.4f, 0.3f, 5.6f) * poolSize);

    // Torches on the back wall and crystals glowing in the rock.
    Material wood = Material::Opaque(Color());
    // The side mirrors position, tilt and flame. For -1 the torch stands at x = -11 and its flame
    // at -11 + 0.55 = -10.45, nearer the middle because the torch leans inwards.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 at(side * 11.0f, 3.2f, -19.5f);
        Prop(cave, "Torch", CaveModels::Torch(), {wood}, at, glm::vec3(18.0f, 0.0f, side * -12.0f), 1.6f);
        GameObject& flame = world.CreateObject("TorchFlame", &cave);
        flame.transform().SetLocalPosition(at + glm::vec3(side * -0.55f, 3.0f, 0.9f));
        engine::ParticleSettings s = engine::ParticlePresets::Flame(Color::FromRgb(0xFFA030));
        s.sizeStart = 0.9f; // a torch burns bigger than the campfire
        flame.AddComponent<engine::ParticleSystem>(s, true);
    }
    const struct {
        glm::vec3 at;
        float yaw, scale;
        uint32_t colour;
    } crystals[] = {
        {{-15.5f, 0.0f, -11.0f}, 20.0f, 1.6f, 0x62E6FF},
        {{15.0f, 0.0f, -13.0f}, 140.0f, 1.9f, 0xC07CFF},
        {{12.5f, 0.0f, 5.5f}, 250.0f, 1.3f, 0x62E6FF},
        {{-18.0f, 0.0f, -2.0f}, 300.0f, 1.2f, 0xC07CFF},
    };
    for (const auto& c : crystals) {
        Material glow = Material::Opaque(Color::FromRgb(c.colour));
        glow.emissive = Color::FromRgb(c.colour).WithAlpha(0.55f);
        glow.glossiness = 1.0f;
        // The glow fills slot 0, the crystals, and the shared rock fills slot 1, their base.
        Prop(cave, "Crystals", CaveModels::Crystals(), {glow, rock}, c.at, glm::vec3(0.0f, c.yaw, 0.0f), c.scale);
    }
}

// A tile of the bottom bar: picture and caption inside one button, so the whole tile takes the tap.
engine::Button& Tile(engine::Widget& parent, World& world, GameObject& owner, const char* name, const char* icon,
                     std::string_view key, uint32_t top, uint32_t bottom) {
    auto& b = parent.Add<engine::Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.gradient = true;
    b.cornerRadius = UiTheme::TILE_RADIUS;
    b.outlineColor = Color(1, 1, 1, UiTheme::WHITE_EDGE_ALPHA);
    b.outlineWidth = 5;
    b.shadowColor = Color(0, 0, 0, UiTheme::SHADOW_STRONG_ALPHA);
    b.shadowOffset = {0, 10};
    // The icon's widget name comes from the tile's, so "cave-home" holds "cave-home-icon".
    auto& picture = UiKit::Icon(b, std::string(name) + "-icon", icon, 120);
    picture.transform = RectTransform::At({0.5f, 0}, {0, 22}, {120, 120});
    picture.transform.pivot = {0.5f, 0};
    auto& caption = b.GetLabel();
    caption.transform = RectTransform::At({0.5f, 1}, {0, -14}, {268, 70});
    caption.transform.pivot = {0.5f, 1};
    caption.style.size = UiTheme::ROW_TEXT_SIZE;
    caption.style.minSize = 24;
    caption.style.color = Color::FromRgb(UiTheme::WHITE);
    caption.shadowed = true;
    // The caption gets no text of its own here; Localize ties it to its key.
    UiKit::Localize(world, owner, caption, key);
    return b;
}

// Builds the widgets first and then the components that point at them. All of it belongs to one
// owner object, so the widgets and the components holding raw pointers to them share its lifetime.
void BuildInterface(World& world) {
    // Adds the sound object only if the world has none yet, so there won't be two answering the
    // same press.
    if (!world.FindObjectOfType<FeedbackSound>()) world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    GameObject& owner = world.CreateObject("TreasureCaveUI");
    auto& buttons = owner.AddComponent<TreasuryMainUI>();
    buttons.tutorial = std::string(CaveTemplates::TUTORIAL);
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("cave-ui");
    root.transform = RectTransform::Stretch();

    // The level badge: the number inside its ring, with its caption.
    auto& badge = root.Add<engine::Panel>("cave-level-badge");
    badge.transform = RectTransform::At({0.5f, 0}, {0, 70}, {620, 250});
    badge.transform.pivot = {0.5f, 0};
    badge.color = Color::FromRgb(UiTheme::CAVE_BADGE).WithAlpha(UiTheme::CAVE_BADGE_ALPHA);
    badge.cornerRadius = 125;
    badge.outlineColor = Color::FromRgb(UiTheme::GOLD).WithAlpha(0.8f);
    badge.outlineWidth = 5;
    // The badge only shows something, so it is kept from catching touches meant for the cave
    // behind it.
    badge.raycastTarget = false;
    auto& ring = badge.Add<engine::RadialFill>("cave-level-ring");
    ring.transform = RectTransform::At({0, 0.5f}, {25, 0}, {200, 200});
    ring.transform.pivot = {0, 0.5f};
    ring.thickness = 26;
    ring.fillColor = Color::FromRgb(UiTheme::GOLD);
    ring.trackColor = Color(1, 1, 1, 0.18f);
    auto& number = UiKit::Text(badge, "cave-level", "1", UiTheme::BIG_TITLE_SIZE, UiTheme::WHITE);
    // The same rectangle as the ring, which centres the number inside it. Ring and number span 25
    // to 225 and the caption 250 to 595, leaving 25 free at the right end of the 620 wide badge.
    number.transform = RectTransform::At({0, 0.5f}, {25, 0}, {200, 200});
    number.transform.pivot = {0, 0.5f};
    number.shadowed = true;
    number.style.minSize = 40;
    number.style.wrap = false;
    auto& caption = UiKit::Text(badge, "cave-level-caption", "", UiTheme::BODY_SIZE, UiTheme::CAVE_GOLD_TEXT);
    caption.transform = RectTransform::At({0, 0.5f}, {250, 0}, {345, 190});
    caption.transform.pivot = {0, 0.5f};
    caption.style.minSize = 30;
    caption.shadowed = true;
    UiKit::Localize(world, owner, caption, TextKey("cave/level"));
    // Needs the number and the ring to exist already, as it keeps plain pointers to both.
    auto& progress = owner.AddComponent<WealthProgress>();
    progress.levelLabel = &number;
    progress.radialProgressBar = &ring;

    // Home, the leaderboard and the help along the bottom.
    auto self = buttons.Weak(&buttons);
    struct Entry {
        const char* name;
        const char* icon;
        std::string_view key;
        void (TreasuryMainUI::*press)();
        uint32_t top, bottom;
    };
    const Entry entries[] = {
        {"cave-home", "ui-home", TextKey("cave/home"), &TreasuryMainUI::BackToGameRegular, UiKit::GREEN,
         UiKit::GREEN_DARK},
        {"cave-leaderboard", "ui-trophy", TextKey("cave/leaderboard"), &TreasuryMainUI::OpenTreasureLeaderboard,
         UiKit::ORANGE, UiKit::ORANGE_DARK},
        {"cave-help", "ui-help", TextKey("cave/help"), &TreasuryMainUI::OpenHelp, UiKit::BLUE, UiKit::BLUE_DARK},
    };
    // The step of 330 puts the three tiles at -330, 0 and 330, centred on the screen. At 290 wide
    // they leave gaps of 40; a fourth entry would need a new start and step.
    float x = -330.0f;
    for (const Entry& e : entries) {
        engine::Button& tile = Tile(root, world, owner, e.name, e.icon, e.key, e.top, e.bottom);
        tile.transform = RectTransform::At({0.5f, 1}, {x, -70}, {290, 240});
        tile.transform.pivot = {0.5f, 1};
        // The method pointer is copied into the handler, because the table it comes from is local
        // and ends with this function.
        tile.onClick = [self, press = e.press] {
            if (self) (self.get()->*press)();
        };
        x += 330.0f;
    }
    BackKeyReturn::AddTo(world, [self] {
        if (self) self->OnBackKey();
    });

    // Wallet cheats, hidden unless the game runs with --debug.
    auto& debug = owner.AddComponent<TreasureCaveDebug>();
    debug.debugPanel = TreasureCaveDebugPanel::TEMPLATE;
    // The button is built in either case, and only this flag tells the debug component to hide it.
    debug.hideDebugButton = !engine::CommandLine::Has("--debug");
    auto& open = UiKit::TextButton(root, "cave-debug", "Debug", UiKit::GREY, UiKit::GREY_DARK, {220, 110});
    open.transform = RectTransform::At({1, 0}, {-30, 340}, {220, 110});
    open.transform.pivot = {1, 0};
    debug.debugButton = &open;
    auto cheats = debug.Weak(&debug);
    open.onClick = [cheats] {
        if (cheats) cheats->OpenDebugPanel();
    };
}

// The root must be turned before the camera is aimed, and the interface built before the treasure
// manager looks for its progress display.
void Build(World& world) {
    world.CreateObject(std::string(TlSceneManager::TREASURE_CAVE));
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, TlSceneManager::TREASURE_CAVE);
    // The cave is laid out facing +z and turned round as a whole, so the dragon, turned as at home,
    // faces the camera.
    GameObject& root = world.CreateObject("Cave");
    // Half a turn about the vertical maps a local (x, y, z) to (-x, y, -z) in the world: a camera
    // at local z = 15.5 stands at world z = -15.5.
    root.transform().SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    engine::Transform& cave = root.transform();
    BuildCave(world, cave);
    BuildInterface(world);

    GameObject& treasures = world.CreateObject("Treasures", &cave);
    auto& manager = treasures.AddComponent<TreasuresManager>();
    // Hands over template names, poorest heap first, so the order of the list carries meaning for
    // whoever picks from it.
    manager.treasureLayouts = CaveTemplates::Layouts();
    // Finds the component that BuildInterface added. Were the interface built later, the search
    // would come back empty and the manager would be left without a progress display.
    if (auto* progress = world.FindObjectOfType<WealthProgress>()) manager.wealthProgress = progress->Weak(progress);

    GameObject& loaderObject = world.CreateObject("TreasuryDragonLoader", &cave);
    // Puts the dragon on top of its mound, 0.05 lower than the peak so that it sinks slightly into
    // the gold and doesn't seem to hover.
    loaderObject.transform().SetLocalPosition(glm::vec3(0.0f, CaveHeaps::DRAGON_MOUND_HEIGHT - 0.05f, 0.0f));
    auto& loader = loaderObject.AddComponent<TreasuryDragonLoader>();
    loader.babyDragon = std::string(HomeTemplates::BABY_DRAGON);
    loader.teenDragon = std::string(HomeTemplates::TEEN_DRAGON);
    loader.adultDragon = std::string(HomeTemplates::ADULT_DRAGON);

    GameObject& camera = world.CreateObject("CaveCamera", &cave);
    camera.SetTag(std::string(Tags::MAIN_CAMERA));
    // Further back for a bigger dragon, so a grown one still fits under the level badge.
    const DragonStadium stage = DragonMemory::getDragonStadium();
    const float back = stage == DragonStadium::ADULT || stage == DragonStadium::ADULT_WITH_EGG ? 1.45f
                       : stage == DragonStadium::TEEN                                          ? 1.2f
                                                                                               : 1.0f;
    // Height and distance grow by the same factor, so the camera retreats along one line: 1.0
    // gives (0, 6, 15.5) and an adult's 1.45 gives (0, 8.7, 22.475). The aim below rises too, from
    // 2.2 to 3.19.
    camera.transform().SetLocalPosition(glm::vec3(0.0f, 6.0f * back, 15.5f * back));
    // LookAt takes a world point, so the target is first carried out of cave space; passing the
    // local point would aim the camera the wrong way round.
    camera.transform().LookAt(cave.TransformPoint(glm::vec3(0.0f, 2.2f * back, -2.0f)));
    auto& lens = camera.AddComponent<engine::CameraComponent>();
    lens.lens.fieldOfViewDegrees = 52.0f;
    lens.lens.farPlane = 200.0f;
    // The thrower sits on the camera object and gets the camera as a weak handle, and the pebble
    // as a template name that CaveTemplates registers.
    auto& thrower = camera.AddComponent<TouchShoots>();
    thrower.cam = lens.Weak(&lens);
    thrower.prefab = std::string(CaveTemplates::PEBBLE);
    thrower.shootSfx = std::string(CaveSound::THROW);
}

} // namespace

// Templates go in first, so the names Build hands out are known by the time the scene is opened.
void TreasureCaveScene::Register() {
    CaveTemplates::Register();
    CaveScenarioCommands::Register();
    TlSceneManager::RegisterScene(TlScenes::TREASURY_CAVE, Build);
}

} // namespace tolvane
