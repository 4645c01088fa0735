/*
 * Registers the egg scene's builder and the templates for its potions, effects and newborn.
 * Registration only hands over functions; the objects are made when a builder or template runs.
 * The scene builder puts down sky, camera, nest, egg, garden, controller and HUD, and the
 * controller receives its templates and sounds as string keys. Those keys are the only link
 * between the controller's fields and the templates registered here, so a key has to change on
 * both sides together.
 */
#include "game/scenes/EggScene.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftShadow.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/care/CareSound.h"
#include "game/care/DyePotion.h"
#include "game/care/Egg.h"
#include "game/care/EggAnimator.h"
#include "game/care/EggCracks.h"
#include "game/care/EggShape.h"
#include "game/care/EggUI.h"
#include "game/care/GetEgg.h"
#include "game/care/NewBorn.h"
#include "game/care/PotionSplash.h"
#include "game/care/ScreenFlash.h"
#include "game/care/ShellShards.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/scenes/EggDialogs.h"
#include "game/scenes/EggModels.h"

#include <cmath>
#include <string>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::RectTransform;

namespace {

// Position, rotation and scale are local, so they are world values only when no parent is given.
// The materials are in the order of the model's slots. The new object is returned so that a caller
// can add more to it, as BuildEgg does with EggCracks.
GameObject& Place(engine::World& world, const std::string& name, std::shared_ptr<const engine::Model> model,
                  std::vector<Material> materials, glm::vec3 at, glm::vec3 euler = glm::vec3(0),
                  glm::vec3 scale = glm::vec3(1), engine::Transform* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(model), std::move(materials));
    return o;
}

void Shadow(engine::World& world, glm::vec3 at, float diameter, float darkness) {
    GameObject& o = world.CreateObject("Shadow");
    // The disc is shifted by a tenth of its diameter on x and z, so a larger object casts its
    // shadow further: a diameter of 3.6 moves it 0.36. The height in at is ignored; 0.02 keeps the
    // disc just above the flat ground, which lies at -0.05, so the two surfaces don't flicker into
    // each other.
    o.transform().SetLocalPosition({at.x + 0.1f * diameter, 0.02f, at.z + 0.1f * diameter});
    o.transform().SetLocalScale(glm::vec3(diameter, 1.0f, diameter));
    o.AddComponent<engine::MeshRenderer>(engine::SoftShadow::DiscModel(),
                                         std::vector<Material>{engine::SoftShadow::DiscMaterial(darkness)});
}

Material Glow(const Color& c, float strength) {
    Material m = Material::Opaque(c);
    // The strength of the glow travels in the alpha of the emissive colour.
    m.emissive = c.WithAlpha(strength);
    m.glossiness = 1.0f;
    return m;
}

// Builds a bottle whose final colour isn't known yet. The root carries the potion's behaviour and
// the tint, and the visible bottle is a child, so it can be scaled without scaling the root.
void ThrownPotion(GameObject& root) {
    root.SetTag(std::string(Egg::TAG_THROWN_POTION));
    auto& dye = root.AddComponent<DyePotion>();
    dye.breakPotionSound = "hatchery/breakPotion";
    dye.explosion = "hatchery/potionExplosion";
    Material glass = Material::Transparent(Color(0.85f, 0.95f, 1.0f, 0.55f));
    glass.glossiness = 1.0f;
    // White is only a placeholder until Tint runs.
    Material liquid = Material::Opaque(Color(1, 1, 1));
    liquid.emissive = Color(1, 1, 1, 0.25f);
    GameObject& bottle = root.world().CreateObject("Bottle", &root.transform());
    bottle.transform().SetLocalScale(glm::vec3(1.4f));
    // One material for each slot of EggModels::Bottle, in slot order. The liquid has to stay first
    // because Tint writes to index 0.
    bottle.AddComponent<engine::MeshRenderer>(EggModels::Bottle(), std::vector<Material>{liquid, glass, Material{}});
    // The liquid takes the potion's colour when the bottle starts falling.
    struct Tint : engine::Component {
        DyePotion* dye = nullptr;
        engine::MeshRenderer* renderer = nullptr;
        // The colour is read in Start and not while the template is being built, so a fluidColor
        // set between creation and Start is picked up. It is read once; a later change to
        // fluidColor doesn't reach the bottle through here.
        void Start() override {
            if (dye && renderer) {
                renderer->materials()[0].color = dye->fluidColor;
                renderer->materials()[0].emissive = dye->fluidColor.WithAlpha(0.3f);
            }
        }
    };
    auto& tint = root.AddComponent<Tint>();
    // Plain pointers are enough here: the potion sits on the same object as the tint, and the
    // renderer on its child.
    tint.dye = &dye;
    tint.renderer = bottle.GetComponent<engine::MeshRenderer>();
}

// Two particle systems make up one effect: the splash on the root and the sparkles on a child. The
// tag and the lifetime are on the root, which the child belongs to.
void PotionExplosion(GameObject& root) {
    root.SetTag(std::string(Egg::TAG_POTION_EXPLOSION));
    auto burst = engine::ParticlePresets::Splash(Color(1, 1, 1));
    burst.burst = 60;
    burst.sizeStart = 0.35f;
    burst.speedMin = 3.0f;
    burst.speedMax = 6.0f;
    root.AddComponent<engine::ParticleSystem>(burst);
    GameObject& sparkle = root.world().CreateObject("Sparkles", &root.transform());
    auto sparks = engine::ParticlePresets::Burst(Color(1, 1, 1));
    sparks.burst = 40;
    sparkle.AddComponent<engine::ParticleSystem>(sparks);
    root.AddComponent<PotionSplash>().lifetime = 1.4f;
}

// The colour is a parameter so that the three tap templates can share this body. A template
// function takes only the root, so Register wraps each colour in a lambda.
void TapExplosion(GameObject& root, uint32_t colour) {
    auto burst = engine::ParticlePresets::Burst(Color::FromRgb(colour));
    burst.burst = 26;
    burst.sizeStart = 0.22f;
    root.AddComponent<engine::ParticleSystem>(burst);
    root.AddComponent<PotionSplash>().lifetime = 1.0f;
}

void Flash(GameObject& root) {
    auto light = engine::ParticlePresets::Burst(Color::FromRgb(0xFFF6C8));
    light.burst = 120;
    light.sizeStart = 0.6f;
    // The particles shrink from 0.6 to 0.1 as they fly out, and additive blending makes them
    // brighten where they overlap.
    light.sizeEnd = 0.1f;
    light.speedMin = 2.0f;
    light.speedMax = 7.0f;
    light.additive = true;
    root.AddComponent<engine::ParticleSystem>(light);
    GameObject& stars = root.world().CreateObject("FlashStars", &root.transform());
    stars.transform().SetLocalPosition({0, 1.3f, 0});
    auto sparkles = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFE9A8));
    sparkles.shapeSize = glm::vec3(1.8f);
    // Unlike the burst, the stars are emitted at a steady rate, 60 a second.
    sparkles.rate = 60;
    stars.AddComponent<engine::ParticleSystem>(sparkles);
    root.AddComponent<PotionSplash>().lifetime = 4.0f;
}

void ShellBurst(GameObject& root) {
    root.AddComponent<ShellShards>();
    // A puff of glittering dust in the shell's colour (the egg tints it).
    GameObject& dust = root.world().CreateObject("ShellDust", &root.transform());
    dust.transform().SetLocalPosition({0, 1.3f, 0});
    auto burst = engine::ParticlePresets::Burst(Color(1, 1, 1));
    burst.burst = 90;
    burst.sizeStart = 0.4f;
    burst.sizeEnd = 0.05f;
    burst.speedMin = 3.0f;
    burst.speedMax = 8.0f;
    dust.AddComponent<engine::ParticleSystem>(burst);
    // This lifetime is on the dust, not on the root as in the other effects, so it is set apart
    // from the shards, which ShellShards handles on the root.
    dust.AddComponent<PotionSplash>().lifetime = 1.6f;
}

void HatchFlash(GameObject& root) { root.AddComponent<ScreenFlash>(); }

void Newborn(GameObject& root) {
    root.SetName("Newborn");
    root.transform().SetLocalScale(glm::vec3(1.6f));
    // Facing the player, who looks along +z.
    root.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    root.AddComponent<NewBorn>();
}

// --- the scene ---

// A warm dusk: lilac sky, peach horizon, soft fog over the far hills; the camera and the sun.
void BuildSky(engine::World& world) {
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    // The preset replaces the whole settings object, so it has to come before the changes below,
    // which it would otherwise wipe out. It also clears whatever was set earlier; fields not named
    // here keep their daytime values.
    rs = engine::RenderSettings::Day();
    rs.sky.zenith = Color::FromRgb(0x7C6FD8);
    rs.sky.horizon = Color::FromRgb(0xFFC9A8);
    rs.sky.ground = Color::FromRgb(0xF3D9C8);
    rs.sky.sunColor = Color::FromRgb(0xFFE2B8);
    // The small y keeps the sun low: after normalising it is about 0.22.
    rs.sky.sunDirection = glm::normalize(glm::vec3(0.5f, 0.25f, 1.0f));
    rs.sky.clouds = 0.8f;
    rs.ambientSky = Color::FromRgb(0xC8B8F0);
    rs.ambientGround = Color::FromRgb(0xE0B89A);
    rs.sun.color = Color::FromRgb(0xFFE6CC);
    rs.fog.enabled = true;
    rs.fog.color = Color::FromRgb(0xE8C8D8);
    // Measured from the camera, the egg is about 10.5 units away and stays clear of the fog, while
    // the meadow's far edge, about 34 units away, lies well inside it.
    rs.fog.start = 14.0f;
    rs.fog.end = 45.0f;

    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(std::string(Tags::MAIN_CAMERA));
    camera.transform().SetLocalPosition({0.0f, 2.9f, -10.5f});
    // LookAt works from the current position, so the camera is moved first. The aim is 0.7 lower
    // over a distance of 10.5, a downward tilt of about 4 degrees.
    camera.transform().LookAt({0.0f, 2.2f, 0.0f});
    camera.AddComponent<engine::CameraComponent>().lens.fieldOfViewDegrees = 50.0f;
    world.CreateObject("Sun").AddComponent<engine::Light>();
}

// The meadow and the nest the egg lies in.
void BuildNest(engine::World& world) {
    // The default material is enough, as the colours are in the mesh. Moving the meadow 4 units
    // along z brings more of it behind the nest as the camera sees it, and the nest's centre is
    // still inside the flat area of radius 5.
    Place(world, "Meadow", EggModels::Meadow(), {Material{}}, {0, -0.05f, 4.0f});
    Shadow(world, {0, 0, 0}, 3.6f, 0.45f);
    Place(world, "Nest", EggModels::Nest(), {Material{}}, {0, 0, 0});
}

// The egg: the shell's slot 0 takes the scales colour, slot 1 (the spots) the parts colour.
void BuildEgg(engine::World& world) {
    // The animator goes on this parent, with the shell and the aura as children, so moving the egg
    // carries both along. The names of the egg and its shell come from constants in Egg and
    // DyePotion; use those and not literals, so that scene and game code agree.
    GameObject& egg = world.CreateObject(std::string(Egg::EGG_OBJECT));
    egg.transform().SetLocalPosition({0, 0.18f, 0});
    auto& anim = egg.AddComponent<EggAnimator>();
    anim.vaporSound = "hatchery/vapor";
    Material shell = Material::Opaque(Color::FromRgb(0xFFF4E4));
    shell.glossiness = 0.6f;
    Material spots = Material::Opaque(Color::FromRgb(0xF3C9A0));
    // EggCracks is added to the shell object itself, next to its mesh renderer, and not to the egg
    // above it.
    Place(world, DyePotion::SHELL_OBJECT, EggModels::Egg(), {shell, spots}, {0, 0, 0}, {0, 20, 0}, glm::vec3(1),
          &egg.transform())
        .AddComponent<EggCracks>();
    GameObject& aura = world.CreateObject("EggAura", &egg.transform());
    aura.transform().SetLocalPosition({0, 1.3f, 0});
    auto magic = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFF3B0));
    magic.shapeSize = glm::vec3(1.6f);
    magic.rate = 14;
    aura.AddComponent<engine::ParticleSystem>(magic);
}

// Crystals and flowers around the nest, and fireflies over it.
void BuildGarden(engine::World& world) {
    const struct {
        glm::vec3 at;
        uint32_t colour;
        float scale;
        float yaw;
    } crystals[] = {{{-2.6f, 0, 1.2f}, 0x8FE3FF, 1.1f, 10},
                    {{2.8f, 0, 1.8f}, 0xFF9BE0, 1.3f, -20},
                    {{-3.8f, 0, 4.5f}, 0xB79BFF, 1.6f, 40},
                    {{3.6f, 0, 5.2f}, 0x9BFFC8, 1.4f, 5}};
    for (const auto& c : crystals) {
        // The same colour goes to the mesh and to the glowing material.
        Place(world, "Crystal", EggModels::Crystal(Color::FromRgb(c.colour)), {Glow(Color::FromRgb(c.colour), 0.45f)},
              c.at, {0, c.yaw, 0}, glm::vec3(c.scale));
        // The shadow grows with the crystal: a scale of 1.6 gives a diameter of 1.92.
        Shadow(world, c.at, 1.2f * c.scale, 0.3f);
    }
    const uint32_t petals[] = {0xFF8FB1, 0xFFFFFF, 0xFFD65C, 0xB79BFF, 0xFF8FB1, 0x8FD3FF};
    for (int i = 0; i < 14; ++i) {
        // Steps of the golden angle, about 137.5 degrees, scatter the flowers without visible
        // rows. The radius cycles through 2.2, 3.1, 4.0 and 4.9.
        const float a = float(i) * 2.39996f;
        const float r = 2.2f + float(i % 4) * 0.9f;
        const glm::vec3 at{std::cos(a) * r, 0.0f, std::sin(a) * r + 1.0f};
        // Leaves out flowers that would stand between the camera and the nest. For i = 2 the angle
        // is 4.8 and the radius 4.0, so z is about -2.98 and the flower is skipped. Fewer than
        // fourteen are therefore placed; petal colours follow i, so a skip doesn't shift them.
        if (at.z < -1.5f) continue;
        Place(world, "Flower", EggModels::Flower(Color::FromRgb(petals[i % 6])), {Material{}}, at, {0, a * 50.0f, 0},
              glm::vec3(1.2f));
    }
    GameObject& fireflies = world.CreateObject("Fireflies");
    fireflies.transform().SetLocalPosition({0, 2.0f, 2.0f});
    auto flies = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFF0A0));
    flies.shapeSize = glm::vec3(6.0f);
    flies.rate = 6;
    fireflies.AddComponent<engine::ParticleSystem>(flies);
}

// The egg's controller with the templates it makes.
void BuildController(engine::World& world) {
    GameObject& controller = world.CreateObject("GameEgg");
    Egg& e = controller.AddComponent<Egg>();
    e.pausePanelPrefab = "hatchery/pausePanel";
    // These are the three tap templates from Register, which differ only in colour.
    e.tapExplosions = {"hatchery/tapExplosion-0", "hatchery/tapExplosion-1", "hatchery/tapExplosion-2"};
    e.newborn = "hatchery/newborn";
    e.flash = "hatchery/flash";
    e.tapShellCrush = {"hatchery/tapShell-0", "hatchery/tapShell-1", "hatchery/tapShell-2"};
    e.hatchShellCrush = "hatchery/hatch";
    e.vaporSound = "hatchery/vapor";
    e.flashBeam = "hatchery/flashBeam";
    e.shellBurst = "hatchery/shellBurst";
    e.screenFlash = "hatchery/screenFlash";
    e.coloringPotionsGrid = "hatchery/potionsGrid";
    e.chooseDragonScalesDialog = "hatchery/scalesDialog";
    e.chooseDragonPartsDialog = "hatchery/partsDialog";
    e.helpToCrackShellDialog = "hatchery/helpToCrackDialog";
    e.chooseDragonElementDialog = "hatchery/chooseElementDialog";
    e.previewDialog = "hatchery/previewDialog";
    e.shellCrush = "hatchery/shellCrush";
    e.shellCrushHelper = "hatchery/shellCrushHint";
    // The height comes from EggShape, as does the profile EggModels::Egg turns into the shell, so
    // controller and model follow one source.
    e.eggHeight = EggShape::HEIGHT;
}

// The corner pause button, and the debug egg button.
void BuildHud(engine::World& world) {
    GameObject& ui = world.CreateObject("EggUI");
    auto& eggUi = ui.AddComponent<EggUI>();
    eggUi.pausePanelPrefab = "hatchery/pausePanel";
    eggUi.buttonClip = EggDialogs::CLICK;
    auto& hud = ui.AddComponent<engine::UiElement>().Build<engine::Panel>("EggHud");
    hud.transform = RectTransform::Stretch();
    hud.color = Color(0, 0, 0, 0);
    // The panel covers the whole screen only to hold the buttons. It is transparent and takes no
    // touches, so they can reach what lies behind it.
    hud.raycastTarget = false;
    auto& pause = hud.Add<engine::Button>("EggPauseButton", "II");
    pause.transform = RectTransform::At({1, 0}, {-110, 110}, {130, 130});
    pause.color = Color::FromRgb(UiKit::TILE);
    pause.bottomColor = Color::FromRgb(UiKit::TILE_DARK);
    pause.gradient = true;
    // Half of the 130 side, which makes the button round.
    pause.cornerRadius = 65;
    pause.GetLabel().style.size = 56;
    pause.GetLabel().style.color = Color::FromRgb(UiKit::INK);
    pause.shadowColor = Color(0, 0, 0, 0.25f);
    // The button keeps a weak handle, so a click after the EggUI component is gone does nothing.
    auto uiSelf = eggUi.Weak(&eggUi);
    pause.onClick = [uiSelf] {
        if (uiSelf) uiSelf->OpenPauseEggPanel();
    };
    // Both the component and its button are made only when GetEgg reports itself available;
    // otherwise nothing of it exists in the scene.
    if (GetEgg::Available()) {
        auto& getEgg = world.CreateObject("GetEgg").AddComponent<GetEgg>();
        auto& button = hud.Add<engine::Button>("GetEgg", "Get Egg");
        button.transform = RectTransform::At({1, 1}, {-150, -100}, {1080 / 2.5f, 1080 / 8.0f});
        button.transform.pivot = {0, 0};
        // Sizes here are fractions of 1080: the button is 432 by 135 and its text 43.2.
        button.GetLabel().style.size = 1080 / 25.0f;
        auto self = getEgg.Weak(&getEgg);
        button.onClick = [self] {
            if (self) self->OnClick();
        };
    }
}

void BuildScene(engine::World& world) {
    CareSound::RegisterClips();
    SceneChanger::AddTo(world);
    world.CreateObject("MusicAndSounds").AddComponent<MusicAndSounds>();
    world.CreateObject("Music").AddComponent<BackgroundMusic>("music-home");
    BuildSky(world);
    BuildNest(world);
    BuildEgg(world);
    BuildGarden(world);
    BuildController(world);
    BuildHud(world);
}

} // namespace

void EggScene::Register() {
    // The option is shared, so it is added only if no other code has registered it yet. It is off
    // by default.
    if (!engine::CommandLine::IsRegistered("--debug"))
        engine::CommandLine::Register("--debug", false, "debug and cheat controls (the achievements reset, ...)");
    EggDialogs::Register();
    engine::Templates::Register("hatchery/thrownPotion", ThrownPotion);
    engine::Templates::Register("hatchery/potionExplosion", PotionExplosion);
    engine::Templates::Register("hatchery/tapExplosion-0", [](GameObject& r) { TapExplosion(r, 0xFFE9A8); });
    engine::Templates::Register("hatchery/tapExplosion-1", [](GameObject& r) { TapExplosion(r, 0xFFB347); });
    engine::Templates::Register("hatchery/tapExplosion-2", [](GameObject& r) { TapExplosion(r, 0xFFFFFF); });
    engine::Templates::Register("hatchery/flash", Flash);
    engine::Templates::Register("hatchery/newborn", Newborn);
    engine::Templates::Register("hatchery/shellBurst", ShellBurst);
    engine::Templates::Register("hatchery/screenFlash", HatchFlash);
    // The builder is passed as a function, so registering the scene doesn't build it.
    TlSceneManager::RegisterScene(TlScenes::GAME_EGG, BuildScene);
}

} // namespace tolvane
