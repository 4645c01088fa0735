/*
 * Models the arena's monsters from simple solids in code and turns them into named pictures, one
 * for each kind and state. Register hands the asset store a callback per picture; when called, it
 * runs Draw, which has Build pose the body, lays a material on it and renders it. Build sets the
 * lean of the whole figure and passes the state on to a body function, which moves the limbs and
 * the face. The figures stand on y = 0 and look towards +z. Names, suffixes and gloss depend on
 * the order of the enums, so a new kind or state touches several places.
 */
#include "game/minigames/arena/MonsterModels.h"

#include "engine/assets/Assets.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/RenderFrame.h"
#include "game/models/ModelPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;
using State = MonsterModels::State;

namespace {

// Indexed by the numeric value of State, so the order here must match the enum: the ready look has
// no suffix, then attack, damage and die.
constexpr std::array<std::string_view, 4> kStateSuffix = {"", "-attack", "-damage", "-die"};

// Each kind's own colour.
Color KindColour(Enemies kind) {
    switch (kind) {
    case Enemies::BAT_RED:
    case Enemies::SLIME_RED:
    case Enemies::RABBIT_RED: return Color::FromRgb(0xE0483A);
    case Enemies::BAT_VIOLET:
    case Enemies::GHOST_VIOLET: return Color::FromRgb(0x9B5CF0);
    case Enemies::BAT_YELLOW:
    case Enemies::SLIME_YELLOW:
    case Enemies::RABBIT_YELLOW: return Color::FromRgb(0xF4C83A);
    case Enemies::BAT_GREEN:
    case Enemies::SLIME_GREEN:
    case Enemies::GHOST_GREEN:
    case Enemies::RABBIT_GREEN: return Color::FromRgb(0x58C85A);
    case Enemies::SLIME_BLUE: return Color::FromRgb(0x3C8CF0);
    case Enemies::GHOST_WHITE: return Color::FromRgb(0xF2F2FA);
    case Enemies::GHOST_BROWN: return Color::FromRgb(0xA0704A);
    case Enemies::RABBIT_CYAN: return Color::FromRgb(0x4CD6E0);
    // The skeleton has no case of its own and gets its colour here, as would a kind added without
    // one.
    default: return Color::FromRgb(0xEDE6D6); // bone
    }
}

const Color kInk = Color::FromRgb(0x1E1424), kWhite = Color::FromRgb(0xFFFFFF), kFang = Color::FromRgb(0xFFF6E0);
const Color kSteel = Color::FromRgb(0xB8C4D0), kHilt = Color::FromRgb(0x7A4A28), kPink = Color::FromRgb(0xFF9AB0);

// A factor above 1 lightens instead, as for the bat's belly (1.15) or the slime's highlight (1.3).
// The channels are not clamped here, and alpha is set to 1.
Color Darker(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, 1.0f); }

// Two eyes on a face looking at +z; closed (flat lines) when hurt or beaten.
void Eyes(ModelBuilder& b, glm::vec3 at, float spread, float size, State state, bool angry) {
    const bool shut = state == State::DAMAGE || state == State::DIE;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 p = at + glm::vec3(side * spread, 0, 0);
        if (shut) {
            // A shut eye is one flat bar, tilted in mirror image on the two sides and more steeply
            // when beaten (35) than when hurt (15). The continue then skips eyeball, pupil and
            // brow.
            b.Add(Geometry::Box({size * 1.6f, size * 0.3f, size * 0.4f}, kInk), p,
                  {0, 0, side * (state == State::DIE ? 35.0f : 15.0f)});
            continue;
        }
        b.Add(Geometry::Sphere(size, 14, 10, kWhite), p);
        // The pupil has to poke out of the eyeball to be seen: its centre is 0.6 of the size
        // forward and its radius 0.55, so it reaches 1.15 where the white ends at 1.
        b.Add(Geometry::Sphere(size * 0.55f, 12, 8, kInk), p + glm::vec3(side * -0.05f * size, 0, size * 0.6f));
        if (angry)
            b.Add(Geometry::Box({size * 1.8f, size * 0.35f, size * 0.4f}, kInk),
                  p + glm::vec3(0, size * 1.1f, size * 0.3f), {0, 0, side * -22.0f});
    }
}

// Takes from the state just the sword arm and the eye sockets; leaning and falling come from the
// transform Build has already pushed.
void Skeleton(ModelBuilder& b, State s) {
    const Color bone = KindColour(Enemies::SKELETON), shade = Darker(bone, 0.75f);
    // Legs, pelvis, spine and ribs.
    for (float side : {-1.0f, 1.0f}) {
        b.Add(Geometry::Capsule(0.09f, 0.9f, 10, 4, bone), {side * 0.2f, 0.5f, 0});
        b.Add(Geometry::RoundedBox({0.22f, 0.1f, 0.34f}, 0.04f, 3, shade), {side * 0.2f, 0.05f, 0.08f});
    }
    b.Add(Geometry::RoundedBox({0.56f, 0.16f, 0.24f}, 0.06f, 3, bone), {0, 1.0f, 0});
    b.Add(Geometry::Cylinder(0.06f, 0.8f, 10, 0.0f, shade), {0, 1.45f, 0});
    // The ribs narrow upward: radii 0.26, 0.23 and 0.20 at heights 1.30, 1.47 and 1.64.
    for (int i = 0; i < 3; ++i)
        b.Add(Geometry::Torus(0.26f - 0.03f * float(i), 0.045f, 20, 8, bone), {0, 1.3f + 0.17f * float(i), 0},
              {90, 0, 0}, {1.0f, 1.0f, 0.75f});
    // Arms: the right one swings the sword down on the attack.
    const float swing = s == State::ATTACK ? -70.0f : s == State::DAMAGE ? 40.0f : 10.0f;
    b.Add(Geometry::Capsule(0.07f, 0.7f, 10, 4, bone), {-0.42f, 1.45f, 0}, {0, 0, -20});
    // Moves the origin to the shoulder, so the arm, hilt and blade below are placed relative to it
    // and one angle swings them together. Without the matching Pop the skull would hang from the
    // arm as well.
    b.Push(ModelBuilder::Trs({0.42f, 1.75f, 0}, {swing, 0, 15}));
    b.Add(Geometry::Capsule(0.07f, 0.7f, 10, 4, bone), {0, -0.3f, 0});
    b.Add(Geometry::Box({0.08f, 0.08f, 0.34f}, kHilt), {0, -0.65f, 0.1f});
    b.Add(Geometry::Box({0.1f, 0.9f, 0.03f}, kSteel), {0, -0.62f, 0.55f}, {90, 0, 0});
    b.Pop();
    // The skull with its sockets and teeth.
    b.Add(Geometry::Sphere(0.36f, 20, 14, bone), {0, 2.15f, 0}, {0, 0, 0}, {1.0f, 0.95f, 1.0f});
    b.Add(Geometry::RoundedBox({0.4f, 0.2f, 0.3f}, 0.06f, 3, bone), {0, 1.88f, 0.08f});
    const bool shut = s == State::DAMAGE || s == State::DIE;
    // The skull has sockets instead of the shared Eyes. Shut ones shrink to slits: half the height
    // is 0.05 * 0.4 = 0.02 against 0.1 * 1.1 = 0.11 when open.
    for (float side : {-1.0f, 1.0f})
        b.Add(Geometry::Sphere(shut ? 0.05f : 0.1f, 12, 8, kInk), {side * 0.14f, 2.18f, 0.3f}, {0, 0, 0},
              {1.0f, shut ? 0.4f : 1.1f, 0.6f});
    b.Add(Geometry::Cone(0.06f, 0.1f, 8, kInk), {0, 2.04f, 0.33f}, {180, 0, 0});
    for (int i = -2; i <= 2; ++i) b.Add(Geometry::Box({0.05f, 0.07f, 0.04f}, kFang), {0.07f * float(i), 1.86f, 0.23f});
}

// The state changes the wings' angle and the eyes. A beaten bat has the same wing angle as a ready
// one, since its fall is done by Build.
void Bat(ModelBuilder& b, Enemies kind, State s) {
    const Color fur = KindColour(kind), wing = Darker(fur, 0.6f);
    const float flap = s == State::ATTACK ? 35.0f : s == State::DAMAGE ? -25.0f : 10.0f;
    b.Add(Geometry::Sphere(0.55f, 22, 16, fur), {0, 1.4f, 0}, {0, 0, 0}, {1.0f, 1.05f, 0.9f});
    b.Add(Geometry::Sphere(0.4f, 18, 12, Darker(fur, 1.15f)), {0, 1.3f, 0.22f}, {0, 0, 0}, {0.85f, 0.9f, 0.6f});
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying the angle by side mirrors the wings, so both rise or sink together; the
        // origin moves to the wing's root so that it turns there.
        b.Push(ModelBuilder::Trs({side * 0.5f, 1.5f, -0.05f}, {0, 0, side * flap}));
        // Three flattened cones make a wing, each 0.28 further out, 0.1 lower and turned 18
        // degrees more than the one before: 100, 118, 136.
        for (int i = 0; i < 3; ++i)
            b.Add(Geometry::Cone(0.32f, 0.9f, 3, wing), {side * (0.35f + 0.28f * float(i)), -0.1f * float(i), 0},
                  {0, 0, side * (100.0f + 18.0f * float(i))}, {1.0f, 1.0f, 0.12f});
        b.Pop();
        // After the Pop, so ears, fangs and feet stay with the body while the wings beat.
        b.Add(Geometry::Cone(0.16f, 0.42f, 10, fur), {side * 0.3f, 2.0f, 0}, {0, 0, side * -18.0f});
        b.Add(Geometry::Cone(0.04f, 0.13f, 6, kFang), {side * 0.09f, 1.2f, 0.5f}, {180, 0, 0});
        b.Add(Geometry::Capsule(0.05f, 0.22f, 8, 3, wing), {side * 0.18f, 0.8f, 0});
    }
    Eyes(b, {0, 1.55f, 0.45f}, 0.2f, 0.11f, s, true);
}

void Slime(ModelBuilder& b, Enemies kind, State s) {
    const Color goo = KindColour(kind);
    // Stretches the slime upward to strike and flattens it when hurt. The width is divided by the
    // root of the same factor, which keeps the volume: at 0.75 high it is about 1.155 wide both
    // ways, and 0.75 * 1.155 * 1.155 is about 1.
    const float squash = s == State::ATTACK ? 1.25f : s == State::DAMAGE ? 0.75f : 1.0f;
    // The outline that is spun round the upright axis: from the middle of the floor out to 0.9 at
    // height 0.3, then in to a closed tip at 1.38.
    const std::vector<engine::LathePoint> blob = {
        {0.0f, 0.0f, 0.0f, -1.0f}, {0.75f, 0.02f, 0.3f, -1.0f}, {0.9f, 0.3f, 1.0f, -0.2f}, {0.78f, 0.75f, 1.0f, 0.4f},
        {0.5f, 1.1f, 0.7f, 0.7f},  {0.22f, 1.32f, 0.3f, 1.0f},  {0.0f, 1.38f, 0.0f, 1.0f},
    };
    b.Add(Geometry::Lathe(blob, 28, goo), {0, 0, 0}, {0, 0, 0},
          {1.0f / std::sqrt(squash), squash, 1.0f / std::sqrt(squash)});
    // Highlight, eyes and mouth multiply their height by squash so that they ride with the body:
    // the eyes at 0.75 rise to about 0.94 on the attack. A new feature on the face needs the same
    // factor.
    b.Add(Geometry::Sphere(0.2f, 12, 8, Darker(goo, 1.3f)), {-0.35f, 0.95f * squash, 0.45f}, {0, 0, 0},
          {1.0f, 0.6f, 0.5f});
    Eyes(b, {0, 0.75f * squash, 0.72f}, 0.25f, 0.14f, s, kind == Enemies::SLIME_RED);
    b.Add(Geometry::Torus(0.14f, 0.035f, 16, 6, kInk), {0, 0.42f * squash, 0.8f}, {90, 0, 0},
          {1.0f, 1.0f, s == State::ATTACK ? 1.6f : 0.6f});
}

void Ghost(ModelBuilder& b, Enemies kind, State s) {
    const Color sheet = KindColour(kind);
    // Unlike the slime's, this outline does not start on the axis but at radius 0.62 and height
    // 0.2, so the sheet has no floor and the hem below covers its edge.
    const std::vector<engine::LathePoint> body = {
        {0.62f, 0.2f, 1.0f, -0.2f}, {0.6f, 0.7f, 1.0f, 0.0f}, {0.56f, 1.3f, 1.0f, 0.2f},
        {0.42f, 1.75f, 0.8f, 0.6f}, {0.2f, 2.0f, 0.4f, 0.9f}, {0.0f, 2.06f, 0.0f, 1.0f},
    };
    b.Add(Geometry::Lathe(body, 28, sheet), {0, 0, 0});
    // The ragged hem.
    for (int i = 0; i < 8; ++i) {
        // Eight points round the circle, 45 degrees apart (6.2832 is a full turn): for i = 2 the
        // sine is 1 and the cone stands at x = 0.5, z = 0.
        const float a = float(i) / 8.0f * 6.2832f;
        b.Add(Geometry::Cone(0.18f, 0.32f, 8, sheet), {std::sin(a) * 0.5f, 0.1f, std::cos(a) * 0.5f}, {180, 0, 0});
    }
    // Both arms take the same pitch, so they reach out together; just their sideways spread is
    // mirrored.
    const float reach = s == State::ATTACK ? -60.0f : s == State::DAMAGE ? 50.0f : 0.0f;
    for (float side : {-1.0f, 1.0f})
        b.Add(Geometry::Capsule(0.11f, 0.5f, 10, 4, sheet), {side * 0.66f, 1.15f, 0.1f}, {reach, 0, side * 40.0f});
    Eyes(b, {0, 1.45f, 0.48f}, 0.19f, 0.12f, s, false);
    b.Add(Geometry::Sphere(0.12f, 12, 8, kInk), {0, 1.1f, 0.55f}, {0, 0, 0},
          {1.0f, s == State::ATTACK ? 1.4f : 0.8f, 0.4f});
}

void Rabbit(ModelBuilder& b, Enemies kind, State s) {
    const Color fur = KindColour(kind), belly = Darker(fur, 1.2f);
    // The ears tip one way to strike and the other way when hurt; a beaten rabbit keeps them at 0.
    const float ears = s == State::ATTACK ? -25.0f : s == State::DAMAGE ? 30.0f : 0.0f;
    b.Add(Geometry::Sphere(0.55f, 22, 16, fur), {0, 0.65f, 0}, {0, 0, 0}, {1.0f, 1.1f, 0.95f});
    b.Add(Geometry::Sphere(0.38f, 18, 12, belly), {0, 0.6f, 0.28f}, {0, 0, 0}, {0.9f, 1.0f, 0.6f});
    b.Add(Geometry::Sphere(0.42f, 20, 14, fur), {0, 1.45f, 0.08f});
    for (float side : {-1.0f, 1.0f}) {
        b.Add(Geometry::Capsule(0.11f, 0.75f, 10, 4, fur), {side * 0.18f, 2.05f, 0}, {ears, 0, side * -12.0f});
        // The pink lining uses the ear's own angles and sits 0.06 further forward. Change the
        // angles of both together, or the lining leaves the ear.
        b.Add(Geometry::Capsule(0.06f, 0.55f, 8, 3, kPink), {side * 0.18f, 2.05f, 0.06f}, {ears, 0, side * -12.0f});
        b.Add(Geometry::Sphere(0.16f, 12, 8, belly), {side * 0.28f, 0.1f, 0.3f}, {0, 0, 0}, {1.0f, 0.6f, 1.6f});
        b.Add(Geometry::Sphere(0.1f, 10, 8, fur), {side * 0.42f, 0.85f, 0.35f});
    }
    // The tail is the one part placed well behind the body, at -z; the face is on the +z side.
    b.Add(Geometry::Sphere(0.18f, 12, 8, kWhite), {0, 0.55f, -0.55f});
    b.Add(Geometry::Sphere(0.06f, 10, 6, kPink), {0, 1.38f, 0.48f});
    for (float side : {-1.0f, 1.0f}) b.Add(Geometry::Box({0.07f, 0.1f, 0.03f}, kFang), {side * 0.04f, 1.24f, 0.46f});
    Eyes(b, {0, 1.55f, 0.36f}, 0.16f, 0.1f, s, kind == Enemies::RABBIT_RED);
}

} // namespace

// Builds a new model on each call and keeps none. The lean is pushed first and so carries
// everything the body function adds, including that function's own nested transforms.
std::shared_ptr<const engine::Model> MonsterModels::Build(Enemies kind, State state) {
    ModelBuilder b;
    // The pose of the whole body: leaning in to strike, reeling back, fallen on its side.
    const glm::vec3 lean = state == State::ATTACK   ? glm::vec3(12, -20, 8)
                           : state == State::DAMAGE ? glm::vec3(-14, 8, -10)
                           : state == State::DIE    ? glm::vec3(0, 0, 88)
                                                    : glm::vec3(0);
    // A beaten body is turned 88 degrees onto its side and moved by 0.9 and 0.4: a head at height
    // 2 lands near x = -1.1, y = 0.47, so the figure lies about the middle of the picture instead
    // of off to one side.
    b.Push(ModelBuilder::Trs(state == State::DIE ? glm::vec3(0.9f, 0.4f, 0) : glm::vec3(0), lean));
    switch (kind) {
    case Enemies::SKELETON: Skeleton(b, state); break;
    case Enemies::BAT_RED:
    case Enemies::BAT_VIOLET:
    case Enemies::BAT_YELLOW:
    case Enemies::BAT_GREEN: Bat(b, kind, state); break;
    case Enemies::SLIME_BLUE:
    case Enemies::SLIME_GREEN:
    case Enemies::SLIME_RED:
    case Enemies::SLIME_YELLOW: Slime(b, kind, state); break;
    case Enemies::GHOST_VIOLET:
    case Enemies::GHOST_WHITE:
    case Enemies::GHOST_BROWN:
    case Enemies::GHOST_GREEN: Ghost(b, kind, state); break;
    // The four rabbits come here, and so would a kind without a case of its own.
    default: Rabbit(b, kind, state); break;
    }
    b.Pop();
    return b.Build();
}

engine::Image MonsterModels::Draw(Enemies kind, State state, int size) {
    const auto model = Build(kind, state);
    engine::Material skin = engine::Material::Opaque(Color());
    // Slimes are shinier than the rest. The test is a range, so the slime kinds must stay next to
    // each other in the enum, with SLIME_BLUE first and SLIME_YELLOW last.
    skin.glossiness = kind >= Enemies::SLIME_BLUE && kind <= Enemies::SLIME_YELLOW ? 0.85f : 0.3f;
    // Replaces the whole material with a greyish one, the gloss set above included, so a beaten
    // slime does not shine like a living one.
    if (state == State::DIE) skin = engine::Material::Opaque(Color(0.62f, 0.6f, 0.66f, 1.0f));
    engine::RenderFrame frame;
    const std::vector<engine::Material> materials = {skin};
    frame.Add(*model, materials, glm::mat4(1.0f));

    // From the front and a little to the left, towards the dragon it fights. Every monster keeps the
    // same scale in its four moments, so a blow does not zoom.
    return ModelPicture::Draw(frame, glm::vec3(-0.55f, 0.3f, 1.0f), size, 1.45f);
}

// Lowers the name and turns underscores into hyphens: a name BAT_RED in the attack state gives
// monster-bat-red-attack. Whoever asks for a picture must arrive at the same string.
std::string MonsterModels::PictureName(Enemies kind, State state) {
    std::string name = "monster-" + std::string(EnemyName(kind));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : name) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + std::string(kStateSuffix[static_cast<size_t>(state)]);
}

void MonsterModels::Register() {
    // The flag is set before the loop and lasts for the whole run, so further calls return without
    // registering the names again.
    static bool done = false;
    if (done) return;
    done = true;
    // Walks the enums by number: the kinds must run from 0 without gaps up to kEnemyKindCount, and
    // the states from 0 to 3.
    for (int k = 0; k < kEnemyKindCount; ++k)
        for (int s = 0; s < 4; ++s) {
            const auto kind = static_cast<Enemies>(k);
            const auto state = static_cast<State>(s);
            // The callback copies kind and state, since both loop variables are gone by the time
            // it may run. Nothing is drawn in this loop itself; the work is done when the callback
            // is called.
            engine::Assets::RegisterPicture(
                PictureName(kind, state), [kind, state] { return std::optional<engine::Image>(Draw(kind, state)); },
                engine::TextureOptions{true, false, true});
        }
}

} // namespace tolvane
