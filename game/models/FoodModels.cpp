/*
 * Builds small food models from coloured primitives and publishes them under their names. Each
 * food is a recipe, a function that adds meshes to a ModelBuilder, kept in one table by model
 * name. Build looks the name up and runs its recipe on a fresh builder, so two calls share nothing
 * but the constant table. Register walks the separate list in Names and hands the engine two
 * callbacks per food, one that builds the model and one that shows it on an object. A new food
 * therefore needs both a recipe and an entry in Names.
 */
#include "game/models/FoodModels.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"

#include <cmath>
#include <functional>
#include <map>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;
using V = glm::vec3;

namespace {
Color C(std::uint32_t rgb) { return Color::FromRgb(rgb); }

// The shaft is centred on `at` and runs along y before the turn, so an angleZ of 90 lays the bone
// along x. Two knobs sit side by side at each end: with length 0.2 they are at y = 0.1 and -0.1,
// 0.035 to either side of the axis. Pop must match Push, or whatever the recipe adds next would
// land in the bone's frame.
void Bone(ModelBuilder& b, const V& at, float length, float angleZ) {
    b.Push(ModelBuilder::Trs(at, {0, 0, angleZ}));
    b.Add(Geometry::Cylinder(0.035f, length, 10, 0.01f, C(0xFFF6E6)), V(0, 0, 0));
    for (float s : {-1.0f, 1.0f}) {
        b.Add(Geometry::Sphere(0.045f, 10, 8, C(0xFFF6E6)), V(0.035f, s * length * 0.5f, 0));
        b.Add(Geometry::Sphere(0.045f, 10, 8, C(0xFFF6E6)), V(-0.035f, s * length * 0.5f, 0));
    }
    b.Pop();
}

using Maker = std::function<void(ModelBuilder&)>;

// The table is made on the first call and kept for the program's life. std::less<> lets find()
// compare a string_view with the keys directly, without building a std::string. The map sorts by
// name, so the order of the food table has to come from Names.
const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
        {"Food-Apple",
         [](ModelBuilder& b) {
             // The radius 0.22 flattened by 0.9 is 0.198, so with its centre at 0.2 the apple just
             // rests on y = 0. The other recipes choose their heights the same way.
             b.Add(Geometry::Sphere(0.22f, 24, 16, C(0xF0443A)), V(0, 0.2f, 0), {}, V(1, 0.9f, 1));
             b.Add(Geometry::Cylinder(0.018f, 0.12f, 8, 0.0f, C(0x7A4A2A)), V(0, 0.43f, 0), {0, 0, 12});
             b.Add(Geometry::Sphere(0.07f, 12, 8, C(0x5DBB46)), V(0.06f, 0.44f, 0), {0, 0, -30}, V(1, 0.35f, 0.6f));
         }},
        {"Food-Avocado",
         [](ModelBuilder& b) {
             // Half an avocado lying cut side up.
             b.Add(Geometry::Sphere(0.2f, 24, 16, C(0x3E7A2E)), V(0, 0.09f, 0), {}, V(0.8f, 0.5f, 1.15f));
             b.Add(Geometry::Sphere(0.19f, 24, 16, C(0xD8E68A)), V(0, 0.12f, 0), {}, V(0.72f, 0.2f, 1.05f));
             b.Add(Geometry::Sphere(0.075f, 16, 12, C(0x8A5530)), V(0, 0.15f, -0.04f));
         }},
        {"Food-BeefSteak",
         [](ModelBuilder& b) {
             b.Add(Geometry::RoundedBox({0.46f, 0.1f, 0.34f}, 0.05f, 3, C(0xF2E3D0)), V(0, 0.05f, 0), {0, 15, 0});
             // The meat is 0.03 narrower than the fat on each side but 0.01 taller, so it shows on
             // top with a pale rim round it. Both need the same 15 degree turn to keep that rim
             // even.
             b.Add(Geometry::RoundedBox({0.4f, 0.11f, 0.28f}, 0.05f, 3, C(0xB5483A)), V(0.01f, 0.055f, 0), {0, 15, 0});
             // Centred just under the meat's top at 0.11, so the lower part of the bone is sunk
             // in.
             Bone(b, V(-0.08f, 0.1f, 0.0f), 0.2f, 90);
         }},
        {"Food-Cake",
         [](ModelBuilder& b) {
             b.Add(Geometry::Cylinder(0.22f, 0.16f, 28, 0.03f, C(0xF5D6A0)), V(0, 0.08f, 0));
             // The icing overlaps the sponge by 0.005 in height and is 0.005 wider, which hides
             // the seam between them.
             b.Add(Geometry::Cylinder(0.225f, 0.05f, 28, 0.02f, C(0xFF9EC2)), V(0, 0.18f, 0));
             b.Add(Geometry::Sphere(0.045f, 12, 8, C(0xE8283A)), V(0, 0.24f, 0));
             for (int i = 0; i < 6; ++i) {
                 // 1.047 radians is about 60 degrees, so six dabs close the ring.
                 const float a = static_cast<float>(i) * 1.047f;
                 b.Add(Geometry::Sphere(0.03f, 10, 6, C(0xFFFFFF)), V(std::cos(a) * 0.16f, 0.21f, std::sin(a) * 0.16f));
             }
         }},
        {"Food-Cheese",
         [](ModelBuilder& b) {
             b.Add(Geometry::RoundedBox({0.38f, 0.2f, 0.26f}, 0.04f, 3, C(0xFFD24A)), V(0, 0.1f, 0), {0, 20, 0});
             // The holes are darker flattened balls set into the surface, not cuts. The first two
             // lie in the top face at y = 0.2, the third is flattened along z for the side face.
             b.Add(Geometry::Sphere(0.04f, 10, 8, C(0xE0A820)), V(0.1f, 0.2f, -0.06f), {}, V(1, 0.4f, 1));
             b.Add(Geometry::Sphere(0.03f, 10, 8, C(0xE0A820)), V(-0.08f, 0.2f, 0.02f), {}, V(1, 0.4f, 1));
             b.Add(Geometry::Sphere(0.035f, 10, 8, C(0xE0A820)), V(-0.02f, 0.13f, -0.13f), {}, V(1, 1, 0.4f));
         }},
        {"Food-ChickenThigh",
         [](ModelBuilder& b) {
             b.Add(Geometry::Sphere(0.15f, 20, 14, C(0xC9783A)), V(0.05f, 0.13f, 0), {0, 0, -20},
                   V(1.25f, 0.9f, 0.95f));
             // One end of the bone is buried in the meat and the other sticks out towards -x.
             Bone(b, V(-0.14f, 0.14f, 0), 0.2f, 70);
         }},
        {"Food-Donuts",
         [](ModelBuilder& b) {
             b.Add(Geometry::Torus(0.15f, 0.08f, 28, 14, C(0xE0A863)), V(0, 0.08f, 0));
             b.Add(Geometry::Torus(0.15f, 0.07f, 28, 14, C(0xFF8FC0)), V(0, 0.11f, 0), {}, V(1.02f, 0.7f, 1.02f));
             const std::uint32_t sprinkle[3] = {0xFFFFFF, 0x7FD4FF, 0xFFE066};
             for (int i = 0; i < 10; ++i) {
                 // Steps of 0.628 radians (36 degrees) spread ten sprinkles over the full turn,
                 // while the sine moves each between 0.11 and 0.19 from the centre. The pattern is
                 // fixed, so each build gives the same donut.
                 const float a = static_cast<float>(i) * 0.628f,
                             r = 0.15f + 0.04f * std::sin(static_cast<float>(i) * 2.1f);
                 b.Add(Geometry::Capsule(0.01f, 0.05f, 6, 2, C(sprinkle[i % 3])),
                       V(std::cos(a) * r, 0.16f, std::sin(a) * r), {90, static_cast<float>(i) * 50.0f, 0});
             }
         }},
        {"Food-Fish",
         [](ModelBuilder& b) {
             b.Add(Geometry::Sphere(0.16f, 24, 14, C(0x5BA8E8)), V(0, 0.13f, 0), {}, V(1.5f, 0.85f, 0.55f));
             b.Add(Geometry::Cone(0.1f, 0.14f, 12, C(0x3F86C8)), V(-0.28f, 0.13f, 0), {0, 0, 90}, V(1, 1, 0.35f));
             b.Add(Geometry::Sphere(0.03f, 10, 8, C(0xFFFFFF)), V(0.15f, 0.17f, -0.07f));
             // The pupil reaches z = -0.111 and the white only -0.1, so the pupil stays visible in
             // front of it.
             b.Add(Geometry::Sphere(0.016f, 8, 6, C(0x222233)), V(0.16f, 0.17f, -0.095f));
         }},
        {"Food-Hamburger",
         [](ModelBuilder& b) {
             b.Add(Geometry::Cylinder(0.2f, 0.07f, 28, 0.03f, C(0xE9A857)), V(0, 0.035f, 0));
             b.Add(Geometry::Cylinder(0.21f, 0.06f, 28, 0.025f, C(0x7A4127)), V(0, 0.1f, 0));
             // Turned by 45 degrees, the square slice reaches 0.255 from the centre at its
             // corners, past the patty's radius of 0.21, so the corners poke out.
             b.Add(Geometry::RoundedBox({0.36f, 0.015f, 0.36f}, 0.006f, 1, C(0xFFD23F)), V(0, 0.135f, 0), {0, 45, 0});
             b.Add(Geometry::Cylinder(0.215f, 0.02f, 28, 0.01f, C(0x7BCB4A)), V(0, 0.15f, 0));
             // Only the upper half of this ball shows as the bun's top; the layers below cover the
             // rest.
             b.Add(Geometry::Sphere(0.2f, 28, 14, C(0xEFAE5C)), V(0, 0.16f, 0), {}, V(1, 0.55f, 1));
             for (int i = 0; i < 7; ++i) {
                 // Seven steps of 0.9 radians go once round, and i % 3 gives radii of 0.05, 0.07
                 // and 0.09. That keeps the seeds near the top, where the dome is between 0.258
                 // and 0.267 high, so one height of 0.265 suits them all.
                 const float a = static_cast<float>(i) * 0.9f, r = 0.05f + 0.02f * static_cast<float>(i % 3);
                 b.Add(Geometry::Sphere(0.012f, 6, 4, C(0xFFF3D6)), V(std::cos(a) * r, 0.265f, std::sin(a) * r), {},
                       V(1.6f, 0.7f, 1));
             }
         }},
        {"Food-HamburgerSteak",
         [](ModelBuilder& b) {
             b.Add(Geometry::Cylinder(0.22f, 0.02f, 28, 0.01f, C(0xFFFFFF)), V(0, 0.01f, 0));
             b.Add(Geometry::Cylinder(0.16f, 0.08f, 24, 0.035f, C(0x8A4A2C)), V(0, 0.06f, 0), {}, V(1.2f, 1, 1));
             // Smaller than the patty and half sunk into its top at y = 0.1, so the sauce reads as
             // a thin layer.
             b.Add(Geometry::Sphere(0.12f, 20, 10, C(0x5C2A18)), V(0, 0.1f, 0), {}, V(1.3f, 0.25f, 1.0f));
         }},
        {"Food-HamEgg",
         [](ModelBuilder& b) {
             b.Add(Geometry::Cylinder(0.2f, 0.025f, 24, 0.01f, C(0xF59AA0)), V(0, 0.0125f, 0), {}, V(1.1f, 1, 0.9f));
             b.Add(Geometry::Sphere(0.15f, 24, 12, C(0xFFFFFF)), V(0.02f, 0.035f, 0), {}, V(1.1f, 0.15f, 0.95f));
             b.Add(Geometry::Sphere(0.06f, 16, 12, C(0xFFB62E)), V(0.03f, 0.06f, 0), {}, V(1, 0.6f, 1));
         }},
        {"Food-IceCream",
         [](ModelBuilder& b) {
             // Turned over so the tip is at y = 0 and the open end at 0.28, inside the first
             // scoop, which begins at 0.19.
             b.Add(Geometry::Cone(0.1f, 0.28f, 16, C(0xD9A05B)), V(0, 0.14f, 0), {180, 0, 0});
             b.Add(Geometry::Sphere(0.11f, 20, 14, C(0xFFC6D9)), V(0, 0.3f, 0));
             b.Add(Geometry::Sphere(0.09f, 20, 14, C(0xFFF4DE)), V(0, 0.42f, 0));
             b.Add(Geometry::Sphere(0.03f, 10, 8, C(0xE8283A)), V(0, 0.52f, 0));
         }},
        {"Food-Meat_With_Bone",
         [](ModelBuilder& b) {
             b.Add(Geometry::Sphere(0.17f, 24, 14, C(0xB9573E)), V(0, 0.15f, 0), {0, 0, 10}, V(1.2f, 0.85f, 0.9f));
             // Longer than the meat, which reaches about 0.2 to each side, so both ends of the
             // bone show.
             Bone(b, V(0, 0.15f, 0), 0.52f, 90);
         }},
        {"Food-Milk",
         [](ModelBuilder& b) {
             b.Add(Geometry::Cylinder(0.11f, 0.3f, 24, 0.04f, C(0xFFFFFF)), V(0, 0.15f, 0));
             // The label is 0.003 wider than the bottle; with equal radii the two surfaces would
             // coincide and flicker.
             b.Add(Geometry::Cylinder(0.113f, 0.1f, 24, 0.0f, C(0x5BA8E8)), V(0, 0.15f, 0));
             b.Add(Geometry::Cylinder(0.05f, 0.08f, 16, 0.02f, C(0xFFFFFF)), V(0, 0.33f, 0));
             b.Add(Geometry::Cylinder(0.055f, 0.04f, 16, 0.015f, C(0x4A8FE0)), V(0, 0.38f, 0));
         }},
        {"Food-Pumpkin",
         [](ModelBuilder& b) {
             for (int i = 0; i < 6; ++i) {
                 const float a = static_cast<float>(i) * 1.047f;
                 // Each lobe turns with its place on the ring, so its narrow side (0.8) points
                 // outwards. The yaw is negative because the angle runs from x towards z, against
                 // a positive turn about y.
                 b.Add(Geometry::Sphere(0.12f, 16, 12, C(0xFF8A1F)), V(std::cos(a) * 0.09f, 0.15f, std::sin(a) * 0.09f),
                       {0, -static_cast<float>(i) * 60.0f, 0}, V(0.8f, 1.15f, 1.0f));
             }
             b.Add(Geometry::Cylinder(0.03f, 0.1f, 8, 0.01f, C(0x4E8B2F)), V(0, 0.31f, 0), {0, 0, 10});
         }},
        {"Food-Sausage",
         [](ModelBuilder& b) {
             // Laid along x with its centre one radius up, so it touches the ground.
             b.Add(Geometry::Capsule(0.07f, 0.42f, 16, 6, C(0xC0563E)), V(0, 0.07f, 0), {0, 0, 90});
             for (float x : {-0.08f, 0.0f, 0.08f})
                 b.Add(Geometry::Capsule(0.012f, 0.08f, 6, 2, C(0x8E3A28)), V(x, 0.135f, 0), {90, 0, 30});
         }},
        {"Food-Waffle",
         [](ModelBuilder& b) {
             b.Add(Geometry::RoundedBox({0.38f, 0.06f, 0.38f}, 0.025f, 2, C(0xE8A94F)), V(0, 0.03f, 0), {0, 20, 0});
             // The same turn as the base, so the squares can be placed on a plain grid and still
             // line up with its edges. They are 0.08 wide at steps of 0.11, which leaves grooves
             // of 0.03.
             b.Push(ModelBuilder::Trs(V(0, 0.065f, 0), {0, 20, 0}));
             for (int i = 0; i < 3; ++i)
                 for (int j = 0; j < 3; ++j)
                     b.Add(Geometry::RoundedBox({0.08f, 0.02f, 0.08f}, 0.008f, 1, C(0xF6C46E)),
                           V(static_cast<float>(i - 1) * 0.11f, 0, static_cast<float>(j - 1) * 0.11f));
             b.Add(Geometry::RoundedBox({0.08f, 0.05f, 0.08f}, 0.015f, 2, C(0xFFF0A0)), V(0.02f, 0.03f, 0.0f),
                   {0, 30, 0});
             b.Pop();
         }},
        {"Food-Watermelon",
         [](ModelBuilder& b) {
             engine::Mesh m = Geometry::Sphere(0.2f, 28, 18);
             // Dark stripes from pole to pole.
             for (auto& v : m.Vertices()) {
                 // The angle round the y axis picks the colour: sin(7a) gives seven dark stripes,
                 // and the threshold 0.3 makes them narrower than the light ones. The colour is
                 // stored per vertex, so far fewer segments would break the stripes up.
                 const float a = std::atan2(v.position.z, v.position.x);
                 v.rgba = (std::sin(a * 7.0f) > 0.3f ? C(0x2E7A2E) : C(0x5FB84A)).ToRgba();
             }
             // Tipped by 80 degrees, the stripes' poles point sideways and the longer x radius of
             // 0.23 stands almost upright, which is why the centre is at 0.23.
             b.Add(m, V(0, 0.23f, 0), {0, 0, 80}, V(1.15f, 0.95f, 0.95f));
         }},
        {"Food-Wiener",
         [](ModelBuilder& b) {
             b.Add(Geometry::Capsule(0.075f, 0.4f, 16, 6, C(0xF0B468)), V(0, 0.07f, 0), {0, 0, 90}, V(1, 1, 1.4f));
             // Longer than the bun, so its ends stick out.
             b.Add(Geometry::Capsule(0.05f, 0.46f, 16, 6, C(0xD0553A)), V(0, 0.13f, 0), {0, 0, 90});
             b.Add(Geometry::Capsule(0.015f, 0.34f, 8, 3, C(0xFFD23F)), V(0, 0.18f, 0), {0, 0, 90});
         }},
    };
    return makers;
}
} // namespace

const std::vector<std::string>& FoodModels::Names() {
    static const std::vector<std::string> names = {
        "Food-Apple",        "Food-Avocado",  "Food-BeefSteak",      "Food-Cake",      "Food-Cheese",
        "Food-ChickenThigh", "Food-Donuts",   "Food-Fish",           "Food-Hamburger", "Food-HamburgerSteak",
        "Food-HamEgg",       "Food-IceCream", "Food-Meat_With_Bone", "Food-Milk",      "Food-Pumpkin",
        "Food-Sausage",      "Food-Waffle",   "Food-Watermelon",     "Food-Wiener"};
    return names;
}

// An unknown name returns before a builder is made. Each successful call builds a new model;
// nothing is cached here.
std::shared_ptr<const engine::Model> FoodModels::Build(std::string_view name) {
    const auto& makers = Makers();
    auto it = makers.find(name);
    if (it == makers.end()) return nullptr;
    ModelBuilder b;
    it->second(b);
    return b.Build();
}

void FoodModels::Register() {
    for (const std::string& name : Names()) {
        // The callbacks capture their own copy of the name, since they may run after this loop has
        // ended.
        engine::Assets::RegisterModel(name, [name] { return Build(name); });
        engine::Templates::Register(name, [name](engine::GameObject& root) {
            engine::Material m;
            m.glossiness = 0.45f;
            // One material is enough because the recipes put everything in slot 0. The model is
            // fetched by the name registered just above.
            root.AddComponent<engine::MeshRenderer>(engine::Assets::LoadModel(name), std::vector<engine::Material>{m});
        });
    }
}

} // namespace tolvane
