/*
 * Builds two showcase worlds entirely from code: a page of primitives, materials, composed models,
 * scenery and particle effects on a terrain island, and a page of food models on a cloth. Register
 * hands both builders to the scene registry. The model functions return finished shared models,
 * and Place, Shadow and Effect turn models and presets into objects of the world. Build also fills
 * the GalleryController's lists of spinners, one-shot effects and night-only objects, so the
 * controller is created before the things it points to. Both pages overwrite the shared current
 * RenderSettings before setting values of their own.
 */
#include "game/scenes/GalleryScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftShadow.h"
#include "engine/render/TextureRegistry.h"
#include "game/core/BackKeyReturn.h"
#include "game/models/FoodModels.h"
#include "game/scenes/GalleryController.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::Material;
using engine::ModelBuilder;

namespace {
// The gallery's candy palette.
const Color kCoral = Color::FromRgb(0xFF7F7A);
const Color kSky = Color::FromRgb(0x5FB8FF);
const Color kMint = Color::FromRgb(0x6FDDB0);
const Color kLemon = Color::FromRgb(0xFFD65C);
const Color kLilac = Color::FromRgb(0xB79BFF);
const Color kPeach = Color::FromRgb(0xFFAE7A);
const Color kCream = Color::FromRgb(0xFFF4E0);
const Color kBark = Color::FromRgb(0xA9764F);

// Eases from 0 at e0 to 1 at e1 with a cubic that is flat at both ends, so a blend shows no crease
// where it starts or stops. Clamping gives exactly 0 or 1 outside the range. The two edges must
// differ, because their difference is the divisor. Smooth(7, 16, 11.5) has t = 0.5 and returns
// 0.25 * 2 = 0.5.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Makes the checker image once and returns the same handle on later calls. The static handle lives
// as long as the program, so it is looked up each time, and a new image is made when the registry
// no longer holds the old one.
engine::TextureHandle CheckerTexture() {
    static engine::TextureHandle handle = 0;
    if (handle && engine::TextureRegistry::Instance().Find(handle)) return handle;
    engine::Image img(64, 64);
    // Squares are 16 pixels wide, four to a side, and the parity of the two square indices picks
    // the colour. Pixel (20, 5) gives 1 + 0 = 1, odd, and is white; (20, 20) gives 2 and takes the
    // blue tint.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.SetPixel(x, y, ((x / 16 + y / 16) % 2) ? 0xFFFFFFFFu : 0xFFC7DDFFu);
    // The image is moved into the registry, so img must not be read after this line.
    handle = engine::TextureRegistry::Instance().Add(std::move(img), engine::TextureOptions{true, false, true});
    return handle;
}

// Creates an object, sets its local transform and gives it a renderer. The order of the materials
// must follow the slot numbers that the model functions pass as the last argument of
// ModelBuilder::Add, with slot 0 when none is given. The returned reference lets Build hand the
// object to the controller or attach an effect to it.
engine::GameObject& Place(engine::World& world, const char* name, std::shared_ptr<const engine::Model> model,
                          std::vector<Material> materials, const glm::vec3& position,
                          const glm::vec3& euler = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f)) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(model), std::move(materials));
    return o;
}

// A soft shadow disc of the given diameter on the ground under a point.
void Shadow(engine::World& world, const glm::vec3& at, float diameter, float darkness = 0.5f) {
    engine::GameObject& o = world.CreateObject("Shadow");
    // Only x and z of the point are used, so a caller may pass any height. The offset grows with
    // the disc: a diameter of 1.7 moves it by 0.204 in x and 0.17 in z.
    o.transform().SetLocalPosition({at.x + 0.12f * diameter, 0.0f, at.z + 0.1f * diameter}); // pushed away from the sun
    o.transform().SetLocalScale(glm::vec3(diameter, 1.0f, diameter));
    o.AddComponent<engine::MeshRenderer>(engine::SoftShadow::DiscModel(),
                                         std::vector<Material>{engine::SoftShadow::DiscMaterial(darkness)});
}

// Returns the particle system rather than its object, so a caller can still change single settings
// of a preset after the system is added.
engine::ParticleSystem& Effect(engine::World& world, const char* name, engine::ParticleSettings settings,
                               const glm::vec3& position, bool playOnAwake = true) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(position);
    return o.AddComponent<engine::ParticleSystem>(std::move(settings), playOnAwake);
}

// Samples a 72 by 72 grid of heights, 0.8 apart, and lets the terrain callback colour it. The
// height depends on the distance from (0, 4): flat within 7 units, hills that grow until 16, and a
// falling shore between 20 and 27.
std::shared_ptr<const engine::Model> IslandModel() {
    constexpr int n = 72;
    constexpr float cell = 0.8f;
    std::vector<float> h(static_cast<std::size_t>(n * n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Maps the grid index to units with the middle at 0: index 0 gives -35.5 * 0.8 = -28.4
            // and index 71 gives 28.4.
            const float fx = (static_cast<float>(x) - (n - 1) * 0.5f) * cell;
            const float fz = (static_cast<float>(z) - (n - 1) * 0.5f) * cell;
            const float r = std::sqrt(fx * fx + (fz - 4.0f) * (fz - 4.0f));
            // The wave term plus 0.6 stays between -0.3 and 1.5, so after the factor 1.6 the hills
            // stay between -0.48 and 2.4. The Smooth factor keeps them out of the flat middle.
            const float hills =
                (0.9f * std::sin(fx * 0.23f + 1.0f) * std::cos(fz * 0.19f) + 0.6f) * Smooth(7.0f, 16.0f, r) * 1.6f;
            // Lowers the ground by up to 1.6 on top of whatever the hills give; halfway, at 23.5
            // units, it is 0.8 lower.
            const float shore = -1.6f * Smooth(20.0f, 27.0f, r);
            // Heights are stored row after row along x: the point x = 3, z = 2 has the index 2 *
            // 72 + 3 = 147.
            h[static_cast<std::size_t>(z * n + x)] = hills + shore;
        }
    // Height chooses between sand, grass and meadow first, and slope is applied last, so rock
    // covers any of them where the ground is steep.
    engine::Mesh mesh = Geometry::Terrain(h, n, n, cell, [](float height, float slope) {
        const Color sand = Color::FromRgb(0xF3DDA6), grass = Color::FromRgb(0x9AD77E),
                    meadow = Color::FromRgb(0x72BE68);
        const Color rock = Color::FromRgb(0xC2AE95);
        Color c = Color::Lerp(grass, meadow, Smooth(0.2f, 2.0f, height));
        // The sand blend replaces the green one below -0.05. The two meet without a jump: this
        // blend has reached pure grass at -0.05, and the meadow blend is still pure grass until
        // 0.2.
        if (height < -0.05f) c = Color::Lerp(sand, grass, Smooth(-0.45f, -0.05f, height));
        return Color::Lerp(c, rock, Smooth(0.35f, 0.6f, slope));
    });
    return engine::Model::FromMesh(std::move(mesh));
}

// The trunk is in slot 0 and the four leaf spheres are in slot 1, so a tree needs two materials.
// The leaf colour goes into the mesh itself, which means a model for each colour.
std::shared_ptr<const engine::Model> TreeModel(const Color& leaves) {
    ModelBuilder b;
    // Raised by half its height of 1.2, so the trunk stands on y 0 and the tree can be placed
    // straight at a ground point.
    b.Add(Geometry::Cylinder(0.16f, 1.2f, 12, 0.05f, kBark), glm::vec3(0, 0.6f, 0));
    b.Add(Geometry::Sphere(0.62f, 20, 14, leaves), glm::vec3(0, 1.45f, 0), {}, glm::vec3(1.0f, 0.9f, 1.0f), 1);
    b.Add(Geometry::Sphere(0.45f, 18, 12, leaves), glm::vec3(0.38f, 1.2f, 0.1f), {}, glm::vec3(1), 1);
    b.Add(Geometry::Sphere(0.4f, 18, 12, leaves), glm::vec3(-0.35f, 1.25f, -0.15f), {}, glm::vec3(1), 1);
    b.Add(Geometry::Sphere(0.38f, 18, 12, leaves), glm::vec3(0.05f, 1.95f, 0.0f), {}, glm::vec3(1), 1);
    return b.Build();
}

// Stem, door and window are in slot 0, the cap in slot 1 and the spots in slot 2, so Place must
// get three materials. The front is the -z side, which faces the gallery's camera.
std::shared_ptr<const engine::Model> MushroomHouseModel() {
    ModelBuilder b;
    b.Add(Geometry::Cylinder(0.55f, 1.1f, 24, 0.12f, kCream), glm::vec3(0, 0.55f, 0));
    b.Add(Geometry::RoundedBox({0.34f, 0.5f, 0.1f}, 0.08f, 3, kBark), glm::vec3(0, 0.3f, -0.53f));
    b.Add(Geometry::RoundedBox({0.24f, 0.24f, 0.08f}, 0.06f, 3, Color::FromRgb(0x9BD8FF)),
          glm::vec3(0.3f, 0.75f, -0.47f), {0, -30, 0});
    // The cap: a squashed sphere with white spots.
    b.Add(Geometry::Sphere(0.95f, 28, 16, Color::FromRgb(0xFF6B6B)), glm::vec3(0, 1.25f, 0), {},
          glm::vec3(1.0f, 0.62f, 1.0f), 1);
    // Positions are in model space and follow the cap by hand. The cap's top is at 1.25 + 0.95 *
    // 0.62 = 1.839, so the spot centred at 1.85 is partly sunk into it. Resizing the cap means
    // moving these too.
    const glm::vec3 spots[] = {{0.5f, 1.62f, -0.5f},
                               {-0.55f, 1.55f, -0.45f},
                               {0.0f, 1.85f, -0.2f},
                               {0.75f, 1.38f, 0.1f},
                               {-0.3f, 1.75f, 0.4f}};
    for (const auto& p : spots)
        b.Add(Geometry::Sphere(0.13f, 12, 8, Color(1, 1, 1)), p, {}, glm::vec3(1.0f, 0.6f, 1.0f), 2);
    return b.Build();
}

// Pot, rim and legs share slot 0. The brew has slot 1 to itself, so that Build can make it glow
// without lighting the pot.
std::shared_ptr<const engine::Model> CauldronModel() {
    ModelBuilder b;
    b.Add(Geometry::Sphere(0.6f, 24, 16, Color::FromRgb(0x4A4E63)), glm::vec3(0, 0.55f, 0), {},
          glm::vec3(1.0f, 0.8f, 1.0f));
    b.Add(Geometry::Torus(0.5f, 0.08f, 24, 10, Color::FromRgb(0x5C6178)), glm::vec3(0, 0.95f, 0));
    b.Add(Geometry::Cylinder(0.46f, 0.04f, 24, 0.0f, Color::FromRgb(0x7CFF9E)), glm::vec3(0, 0.93f, 0), {},
          glm::vec3(1), 1);
    for (int i = 0; i < 3; ++i) {
        // Three steps of 2.094 radians make 6.282, a full turn, which spaces the legs evenly.
        const float a = static_cast<float>(i) * 2.094f;
        b.Add(Geometry::Capsule(0.07f, 0.4f, 8, 4, Color::FromRgb(0x3B3F52)),
              glm::vec3(std::cos(a) * 0.35f, 0.12f, std::sin(a) * 0.35f));
    }
    return b.Build();
}

// Walls, chimney, door and window are in slot 0 and both roof slabs in slot 1, so two materials
// are needed.
std::shared_ptr<const engine::Model> CottageModel() {
    ModelBuilder b;
    b.Add(Geometry::RoundedBox({1.4f, 1.0f, 1.2f}, 0.12f, 3, kCream), glm::vec3(0, 0.5f, 0));
    // A roof of two rounded slabs.
    b.Add(Geometry::RoundedBox({0.95f, 0.12f, 1.4f}, 0.05f, 2, Color::FromRgb(0xE8735E)), glm::vec3(0.36f, 1.3f, 0),
          {0, 0, -40}, glm::vec3(1), 1);
    // Mirrors the slab above in x and in its tilt; a change to one has to be repeated in the other
    // with both signs turned.
    b.Add(Geometry::RoundedBox({0.95f, 0.12f, 1.4f}, 0.05f, 2, Color::FromRgb(0xE8735E)), glm::vec3(-0.36f, 1.3f, 0),
          {0, 0, 40}, glm::vec3(1), 1);
    // The chimney's top is at 1.6 + 0.3 = 1.9. Build starts the smoke at 2.0 over the same x and
    // z, so moving the chimney means changing that point as well.
    b.Add(Geometry::RoundedBox({0.22f, 0.6f, 0.22f}, 0.05f, 2, Color::FromRgb(0xB9A89A)), glm::vec3(0.4f, 1.6f, 0.25f));
    b.Add(Geometry::RoundedBox({0.34f, 0.55f, 0.08f}, 0.07f, 3, kBark), glm::vec3(0, 0.3f, -0.61f));
    b.Add(Geometry::RoundedBox({0.26f, 0.26f, 0.06f}, 0.05f, 3, Color::FromRgb(0x9BD8FF)),
          glm::vec3(-0.42f, 0.6f, -0.61f));
    return b.Build();
}

// The spheres surround the origin instead of standing on it, because the cloud is placed in the
// air. All share slot 0.
std::shared_ptr<const engine::Model> CloudModel() {
    ModelBuilder b;
    const Color white(1, 1, 1);
    b.Add(Geometry::Sphere(0.7f, 20, 12, white), glm::vec3(0, 0, 0));
    b.Add(Geometry::Sphere(0.55f, 20, 12, white), glm::vec3(0.75f, -0.1f, 0.05f));
    b.Add(Geometry::Sphere(0.5f, 20, 12, white), glm::vec3(-0.7f, -0.12f, 0.0f));
    b.Add(Geometry::Sphere(0.45f, 20, 12, white), glm::vec3(0.3f, 0.35f, 0.1f));
    return b.Build();
}

// Stones and logs only, in one slot. The flames are a separate model, so they can be switched off
// while the fireplace stays.
std::shared_ptr<const engine::Model> CampfireModel() {
    ModelBuilder b;
    for (int i = 0; i < 6; ++i) {
        // Six steps of 1.047 radians make 6.282, so the stones close a ring.
        const float a = static_cast<float>(i) * 1.047f;
        b.Add(Geometry::Sphere(0.14f, 10, 8, Color::FromRgb(0x9C9A9F)),
              glm::vec3(std::cos(a) * 0.45f, 0.06f, std::sin(a) * 0.45f), {}, glm::vec3(1, 0.7f, 1));
    }
    b.Add(Geometry::Capsule(0.08f, 0.8f, 8, 4, kBark), glm::vec3(0, 0.12f, 0), {0, 30, 80});
    b.Add(Geometry::Capsule(0.08f, 0.8f, 8, 4, kBark), glm::vec3(0, 0.12f, 0), {0, -40, 80});
    return b.Build();
}

std::shared_ptr<const engine::Model> FlameModel() {
    ModelBuilder b;
    b.Add(Geometry::Cone(0.22f, 0.6f, 16, Color::FromRgb(0xFFB347)), glm::vec3(0, 0.4f, 0));
    b.Add(Geometry::Cone(0.12f, 0.4f, 12, Color::FromRgb(0xFFF1A8)), glm::vec3(0, 0.32f, 0));
    return b.Build();
}

// Recolours the vertices of a plain cylinder by their angle around the y axis, so the colours come
// from the mesh and need no texture.
std::shared_ptr<const engine::Model> RainbowModel() {
    engine::Mesh m = Geometry::Cylinder(0.42f, 0.9f, 32, 0.12f);
    // Vertex colours: a hue wheel around the cylinder.
    for (auto& v : m.Vertices()) {
        // The angle runs from -pi to pi; dividing by a full turn and adding 0.5 makes it a hue
        // from 0 to 1.
        const float a = std::atan2(v.position.z, v.position.x) / 6.2831853f + 0.5f;
        // Each channel is a clamped ramp over six hue steps. A hue of 0.5 gives r = 0 - 1, clamped
        // to 0, then g = 2 - 1 = 1 and bl = 2 - 1 = 1, which is cyan.
        const float r = std::clamp(std::fabs(a * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
        const float g = std::clamp(2.0f - std::fabs(a * 6.0f - 2.0f), 0.0f, 1.0f);
        const float bl = std::clamp(2.0f - std::fabs(a * 6.0f - 4.0f), 0.0f, 1.0f);
        // The floor of 0.45 turns the full hues into pastels: the cyan above becomes (0.45, 1, 1).
        v.rgba = Color(0.45f + 0.55f * r, 0.45f + 0.55f * g, 0.45f + 0.55f * bl).ToRgba();
    }
    return engine::Model::FromMesh(std::move(m));
}
} // namespace

// Only stores the two builders under their names; a page is built when the registry runs its
// function with a world.
void GalleryScene::Register() {
    // The back key leaves a gallery for the scene it was opened from (the main menu when started in it).
    engine::Scenes::Register(kName, [](engine::World& world) {
        GalleryScene::Build(world);
        BackKeyReturn::AddTo(world);
    });
    engine::Scenes::Register(kFoodsName, [](engine::World& world) {
        GalleryScene::BuildFoods(world);
        BackKeyReturn::AddTo(world);
    });
}

void GalleryScene::BuildFoods(engine::World& world) {
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    // rs refers to the shared settings, so this replaces whatever the scene before left there,
    // such as the fog that Build turns on. The sky colours have to be set after it.
    rs = engine::RenderSettings::Day();
    rs.sky.zenith = Color::FromRgb(0xFFD9C2);
    rs.sky.horizon = Color::FromRgb(0xFFF1E0);

    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.transform().SetLocalPosition({0.0f, 5.6f, -3.0f});
    // The position must be set first, since the direction to the target depends on where the
    // camera stands.
    camera.transform().LookAt({0.0f, 0.0f, 0.15f});
    camera.AddComponent<engine::CameraComponent>().lens.fieldOfViewDegrees = 45.0f;

    // A checked picnic cloth under the foods.
    engine::Image cloth(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Stripes of 8 pixels run both ways. Where two cross the red is strongest, a single
            // stripe is lighter and the rest is cream: (8, 8) has both, (8, 0) has one and (0, 0)
            // has none.
            const bool a = (x / 8) % 2, b = (y / 8) % 2;
            cloth.SetPixel(x, y, a && b ? 0xF27A7AFFu : (a || b) ? 0xF9B9B0FFu : 0xFFF6EEFFu);
        }
    Material clothMat;
    clothMat.texture =
        engine::TextureRegistry::Instance().Add(std::move(cloth), engine::TextureOptions{true, true, true});
    clothMat.glossiness = 0.05f;
    engine::Mesh clothMesh = Geometry::Plane(9.0f, 9.0f);
    for (auto& v : clothMesh.Vertices()) v.uv *= 4.0f; // the pattern repeats across the cloth
    Place(world, "Cloth", engine::Model::FromMesh(std::move(clothMesh)), {clothMat}, {0, 0, 0});

    const auto& names = FoodModels::Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three foods to a row: item 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1.
        const int col = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        // Columns are 0.62 apart; odd rows shift right by 0.1 and even rows left, so the foods are
        // staggered. Item 4 lands at x = -0.62 + 0.62 + 0.1 = 0.1 and z = 1.95 - 0.62 = 1.33.
        // Further names add rows towards the camera.
        const glm::vec3 p(-0.62f + 0.62f * static_cast<float>(col) + (row % 2 ? 0.1f : -0.1f), 0.0f,
                          1.95f - 0.62f * static_cast<float>(row));
        Shadow(world, p, 0.55f, 0.35f);
        Material m;
        m.glossiness = 0.45f;
        // Each food is turned 13 degrees further than the one before it, starting from -25, so the
        // models show different sides.
        Place(world, names[i].c_str(), FoodModels::Build(names[i]), {m}, p,
              {0, -25.0f + static_cast<float>(i) * 13.0f, 0});
    }
}

void GalleryScene::Build(engine::World& world) {
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    // The whole preset is copied in first; setting the fog before this line would lose it.
    rs = engine::RenderSettings::Day();
    rs.fog.enabled = true;
    // The primitives in front are about 13 units from the camera and stay clear, while the sea
    // plane, which reaches 150 units out, passes the end of the fog at 80 and fades before its
    // edge shows.
    rs.fog.start = 28.0f;
    rs.fog.end = 80.0f;

    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.transform().SetLocalPosition({0.0f, 9.5f, -16.5f});
    camera.transform().LookAt({0.0f, 1.0f, -1.2f});
    camera.AddComponent<engine::CameraComponent>().lens.fieldOfViewDegrees = 48.0f;

    // The controller's lists take plain addresses of objects and particle systems made below, so
    // those must exist for as long as the controller uses them.
    auto& controller = world.CreateObject("Gallery").AddComponent<GalleryController>();

    // Ground and sea.
    Place(world, "Island", IslandModel(), {Material{}}, {0, 0, 0});
    Material sea = Material::Transparent(Color::FromRgb(0x4FB7E8).WithAlpha(0.8f));
    sea.glossiness = 0.8f;
    // The water at -0.35 lies within the band from -0.45 to -0.05 where the terrain blends from
    // sand to grass, so the waterline runs along sandy ground.
    Place(world, "Sea", engine::Model::FromMesh(Geometry::Plane(300, 300, 1, 1)), {sea}, {0, -0.35f, 0});

    // Front rows: the primitives.
    Material gloss = Material::Opaque(kSky);
    gloss.glossiness = 0.9f;
    // Primitives are centred on their origin, so apart from the torus their y is half of their
    // height: the capsule is 1.2 tall and sits at 0.6. Their colour comes from the material,
    // whereas the composed models bring theirs in the mesh.
    Place(world, "RoundedBox", engine::Model::FromMesh(Geometry::RoundedBox({1.0f, 1.0f, 1.0f}, 0.22f, 4)),
          {Material::Opaque(kCoral)}, {-1.5f, 0.5f, -7.5f}, {0, 25, 0});
    Place(world, "Sphere", engine::Model::FromMesh(Geometry::Sphere(0.55f, 32, 20)), {gloss}, {0.0f, 0.55f, -7.5f});
    Place(world, "Capsule", engine::Model::FromMesh(Geometry::Capsule(0.35f, 1.2f, 24, 8)), {Material::Opaque(kMint)},
          {1.5f, 0.6f, -7.5f}, {0, 0, 0});
    Place(world, "Cylinder", engine::Model::FromMesh(Geometry::Cylinder(0.45f, 0.9f, 32, 0.15f)),
          {Material::Opaque(kLemon)}, {-1.6f, 0.45f, -5.3f});
    Place(world, "Cone", engine::Model::FromMesh(Geometry::Cone(0.5f, 1.1f, 32)), {Material::Opaque(kLilac)},
          {0.0f, 0.55f, -5.3f});
    auto& torus = Place(world, "Torus", engine::Model::FromMesh(Geometry::Torus(0.4f, 0.17f, 40, 18)),
                        {Material::Opaque(kPeach)}, {1.6f, 0.65f, -5.3f}, {70, 0, 0});
    controller.spinners.push_back(&torus);

    // These points repeat the x and z of the primitives and of three of the material samples, so
    // moving one of those objects means changing its point here as well.
    for (const glm::vec3 p : {glm::vec3(-1.5f, 0, -7.5f), glm::vec3(0, 0, -7.5f), glm::vec3(1.5f, 0, -7.5f),
                              glm::vec3(-1.6f, 0, -5.3f), glm::vec3(0, 0, -5.3f), glm::vec3(1.6f, 0, -5.3f),
                              glm::vec3(-2.0f, 0, -3.0f), glm::vec3(0.7f, 0, -3.0f), glm::vec3(2.0f, 0, -3.0f)})
        Shadow(world, p, 1.7f);
    // The gem gets a smaller and fainter disc because it floats: its lowest point is 0.85 - 0.5 *
    // 1.2 = 0.25 above the ground.
    Shadow(world, {-0.7f, 0, -3.0f}, 1.0f, 0.3f);

    // Materials: glass, glowing gem, texture, vertex colours.
    Material glass = Material::Transparent(Color(0.75f, 0.9f, 1.0f, 0.45f));
    glass.glossiness = 1.0f;
    Place(world, "Glass", engine::Model::FromMesh(Geometry::Sphere(0.5f, 32, 20)), {glass}, {-2.0f, 0.5f, -3.0f});
    Material gem = Material::Opaque(Color::FromRgb(0x58E1FF));
    gem.emissive = Color(0.2f, 0.75f, 1.0f, 0.55f);
    gem.glossiness = 1.0f;
    // With 6 segments and 2 rings the sphere is just a six-sided double pyramid, and the uneven
    // scale stretches it into the shape of a gem.
    auto& gemObj = Place(world, "Gem", engine::Model::FromMesh(Geometry::Sphere(0.5f, 6, 2)), {gem},
                         {-0.7f, 0.85f, -3.0f}, {0, 0, 0}, {0.8f, 1.2f, 0.8f});
    controller.spinners.push_back(&gemObj);
    Material checker;
    checker.texture = CheckerTexture();
    Place(world, "Textured", engine::Model::FromMesh(Geometry::RoundedBox({0.9f, 0.9f, 0.9f}, 0.15f, 3)), {checker},
          {0.7f, 0.45f, -3.0f}, {0, -20, 0});
    Place(world, "VertexColours", RainbowModel(), {Material{}}, {2.0f, 0.45f, -3.0f});
    Effect(world, "Sparkles", engine::ParticlePresets::Sparkles(Color::FromRgb(0xBFF4FF)), {-0.7f, 1.0f, -3.0f})
        .settings()
        .shapeSize = glm::vec3(0.8f);

    // Composed models and the scenery.
    Place(world, "MushroomHouse", MushroomHouseModel(), {Material::Opaque(Color(1, 1, 1)), Material{}, Material{}},
          {-2.6f, 0.0f, 0.5f}, {0, 20, 0});
    auto& cottage = Place(world, "Cottage", CottageModel(), {Material{}, Material{}}, {2.6f, 0.0f, 1.2f}, {0, -25, 0});
    // TransformPoint carries the chimney point through the cottage's position and its turn of -25
    // degrees. This happens once and the smoke is not a child of the cottage, so moving the
    // cottage later would leave the smoke behind.
    Effect(world, "Smoke", engine::ParticlePresets::Smoke(), cottage.transform().TransformPoint({0.4f, 2.0f, 0.25f}));
    // The second material, built in place by the lambda, belongs to slot 1, the glowing brew.
    Place(world, "Cauldron", CauldronModel(),
          {Material{},
           [] {
               Material m;
               m.emissive = Color(0.5f, 1.0f, 0.6f, 0.4f);
               return m;
           }()},
          {0.0f, 0.0f, -0.2f});
    // Starts right at the surface of the brew, whose disc is 0.04 thick and centred at 0.93, so
    // its top is at 0.95.
    Effect(world, "Steam", engine::ParticlePresets::Steam(), {0.0f, 0.95f, -0.2f});
    Effect(world, "Bubbles", engine::ParticlePresets::Bubbles(), {0.0f, 1.0f, -0.2f}).settings().shapeSize =
        glm::vec3(0.35f);

    Shadow(world, {-2.6f, 0, 0.5f}, 2.6f);
    Shadow(world, {2.6f, 0, 1.2f}, 2.6f);
    Shadow(world, {0.0f, 0, -0.2f}, 1.8f);
    // Belongs to the lantern, which is placed at the end of this method.
    Shadow(world, {2.7f, 0, -1.3f}, 0.7f);

    const Color leaves[] = {Color::FromRgb(0x7CCB5B), Color::FromRgb(0x9ADB6A), Color::FromRgb(0x66B85A)};
    const glm::vec3 trees[] = {{-5.0f, 0, 4.0f}, {-3.6f, 0, 6.5f}, {4.8f, 0, 4.5f},  {-0.8f, 0, 7.5f},
                               {3.2f, 0, 8.0f},  {-6.5f, 0, 9.0f}, {6.0f, 0, 10.0f}, {1.2f, 0, 12.0f}};
    int ti = 0;
    for (const auto& p : trees) {
        // The index cycles size and leaf colour together and turns each tree by 47 degrees more.
        // Tree 4 has 4 % 3 = 1, so its scale is 0.9 + 0.15 = 1.05, it takes the second colour and
        // it is turned by 188 degrees.
        const float s = 0.9f + 0.15f * static_cast<float>(ti % 3);
        Shadow(world, p, 1.9f * s, 0.4f);
        Place(world, "Tree", TreeModel(leaves[ti % 3]), {Material{}, Material{}}, p,
              {0, static_cast<float>(ti) * 47.0f, 0}, glm::vec3(s));
        ++ti;
    }

    // A little rain cloud with splashes where the drops land.
    Place(world, "Cloud", CloudModel(), {Material::Opaque(Color(1, 1, 1))}, {1.3f, 4.6f, 3.8f}, {}, glm::vec3(0.9f));
    // Cloud, rain and splash share x 1.3 and z 3.8 and have to be moved together: the rain starts
    // at 4.2, below the cloud at 4.6, and the splash sits at 0.05, just over the ground.
    auto rain = engine::ParticlePresets::Rain(1.6f, 4.4f);
    rain.rate = 70.0f;
    Effect(world, "Rain", rain, {1.3f, 4.2f, 3.8f});
    auto& splash =
        Effect(world, "Splash", engine::ParticlePresets::Splash(Color::FromRgb(0x8FD3FF)), {1.3f, 0.05f, 3.8f}, false);
    splash.settings().burst = 14;
    splash.settings().sizeStart = 0.15f;
    // Splash and burst are created with playOnAwake false and are handed to the controller through
    // this list instead.
    controller.oneShots.push_back(&splash);

    // A celebration burst above the primitives.
    auto& burst =
        Effect(world, "Burst", engine::ParticlePresets::Burst(Color::FromRgb(0xFFC94D)), {-1.9f, 3.0f, 0.5f}, false);
    controller.oneShots.push_back(&burst);

    // The campfire burns at night.
    Place(world, "Campfire", CampfireModel(), {Material{}}, {-1.2f, 0.0f, 2.8f});
    // The fire is an object of its own at the campfire's position, so it can be switched without
    // the stones and logs.
    engine::GameObject& fire = world.CreateObject("Fire");
    fire.transform().SetLocalPosition({-1.2f, 0.0f, 2.8f});
    Material flame = Material::Opaque(Color(1, 1, 1));
    // Unlit, so the flame keeps its full colour whatever the scene's light is.
    flame.unlit = true;
    fire.AddComponent<engine::MeshRenderer>(FlameModel(), std::vector<Material>{flame});
    // Takes a copy of the sparkle preset and reshapes it before the system is made: a small disc
    // that sends soft dots upwards within 15 degrees, shrinking from 0.18 to 0.05. What is not set
    // here stays as the preset has it.
    auto sparks = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFB347));
    sparks.shape = engine::EmitShape::Disc;
    sparks.shapeSize = glm::vec3(0.3f);
    sparks.direction = glm::vec3(0, 1, 0);
    sparks.spreadDegrees = 15.0f;
    sparks.speedMin = 0.6f;
    sparks.speedMax = 1.2f;
    sparks.sprite = engine::ParticleSprite::SoftDot;
    sparks.sizeStart = 0.18f;
    sparks.sizeEnd = 0.05f;
    // A child of the fire, so listing the fire alone as night-only takes the sparks along. Its
    // local position puts them 0.5 above the fire's origin.
    engine::GameObject& sparkObj = world.CreateObject("FireSparks", &fire.transform());
    sparkObj.transform().SetLocalPosition({0, 0.5f, 0});
    sparkObj.AddComponent<engine::ParticleSystem>(sparks);
    controller.nightOnly.push_back(&fire);

    // A lantern post that glows at night (the bulb is slot 0, the material the controller lights).
    ModelBuilder lamp;
    // The post is added first yet uses slot 1: the slot number and not the order of the Add calls
    // decides which material a part gets.
    lamp.Add(Geometry::Cylinder(0.06f, 1.6f, 10, 0.02f, Color::FromRgb(0x5C4B43)), glm::vec3(0, 0.8f, 0), {},
             glm::vec3(1), 1);
    lamp.Add(Geometry::Sphere(0.2f, 16, 12, Color::FromRgb(0xFFE2A0)), glm::vec3(0, 1.75f, 0), {}, glm::vec3(1), 0);
    auto& lampObj =
        Place(world, "Lantern", lamp.Build(), {Material::Opaque(Color(1, 1, 1)), Material{}}, {2.7f, 0.0f, -1.3f});
    controller.lantern = lampObj.GetComponent<engine::MeshRenderer>();
}

} // namespace tolvane
