/*
 * Builds the dragon's three forms from simple solids: a table of measurements per form feeds one
 * function per body part, and Build hangs the resulting models on a tree of bones. It then merges
 * them into a single skin and derives the collider from the same measurements. Part models are
 * made around their own joint, so turning a bone swings its part naturally. Get builds the rigs
 * once and shares them, while the player's colours stay out of the geometry and arrive through
 * Materials.
 */
#include "game/models/DragonModel.h"

#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;

namespace {

// The measurements that make one form look its age (unit space, before the form's size).
struct Shape {
    // Applied once, as the body bone's scale; the other bones hang below the body and inherit it,
    // so the remaining measurements are given before scaling.
    float size; // uniform scale of the whole body
    float head; // head radius
    float eye; // eye radius
    glm::vec3 body; // body half extents
    float neck; // neck length
    float neckRadius;
    float wing; // wing span
    float horn; // horn length
    bool curledHorns;
    // Split evenly over three tail bones.
    float tail; // tail length
    float tailRadius;
    float leg; // leg length below the hip
    float legRadius;
    int spikes;
};

// The values are positional and must follow the field order of Shape. A form without its own case
// gets the baby's measurements.
Shape ShapeOf(DragonModel::Form form) {
    switch (form) {
    case DragonModel::Form::TEEN:
        return {1.28f, 0.47f, 0.14f, {0.58f, 0.52f, 0.86f}, 0.55f, 0.19f, 1.05f, 0.42f, false, 1.45f, 0.2f,
                0.5f,  0.14f, 5};
    case DragonModel::Form::ADULT:
        return {1.55f, 0.45f, 0.115f, {0.66f, 0.58f, 1.02f}, 0.85f, 0.21f, 1.6f, 0.55f, true, 1.9f, 0.24f,
                0.56f, 0.16f, 7};
    case DragonModel::Form::BABY:
    default:
        return {1.0f, 0.55f, 0.18f, {0.6f, 0.55f, 0.72f}, 0.22f, 0.2f, 0.55f, 0.22f, false, 0.95f, 0.2f,
                0.4f, 0.15f, 3};
    }
}

constexpr int S(DragonMaterialSlot s) { return int(s); }
// These numbers select the material for a piece of mesh and must agree with the indices that
// Materials fills.
const int SCALES = S(DragonMaterialSlot::SCALES);
const int BELLY = S(DragonMaterialSlot::BELLY);
const int DETAIL = S(DragonMaterialSlot::DETAIL);
const int EYES = S(DragonMaterialSlot::EYES);

// These colours are baked into the meshes, as the DETAIL and EYES materials do not depend on the
// player's colours.
const Color kIvory = Color::FromRgb(0xFFF0D2);
const Color kPupil = Color::FromRgb(0x24160F);
const Color kIris = Color::FromRgb(0x3B2A1E);
const Color kWhite = Color::FromRgb(0xFFFFFF);
const Color kCheek = Color::FromRgb(0xFF8FA3);
const Color kMouth = Color::FromRgb(0x8C2F3C);
const Color kTongue = Color::FromRgb(0xF0728A);

// A unit ball, so the scale given when it is added equals its half extents. The second count uses
// integer division: detail 28 gives 56 / 3 + 2 = 20.
engine::Mesh Ball(int detail, const Color& c = Color()) {
    return Geometry::Sphere(1.0f, detail, detail * 2 / 3 + 2, c);
}

std::shared_ptr<const engine::Model> BodyModel(const Shape& s) {
    ModelBuilder b;
    b.Add(Ball(28), glm::vec3(0.0f), glm::vec3(0.0f), s.body, SCALES);
    // The pale belly bulges at the front and underneath.
    b.Add(Ball(24), glm::vec3(0.0f, -s.body.y * 0.2f, s.body.z * 0.16f), glm::vec3(0.0f),
          glm::vec3(s.body.x * 0.8f, s.body.y * 0.78f, s.body.z * 0.84f), BELLY);
    // A chubby chest where the neck starts.
    b.Add(Ball(20), glm::vec3(0.0f, s.body.y * 0.25f, s.body.z * 0.55f), glm::vec3(0.0f),
          glm::vec3(s.body.x * 0.7f, s.body.y * 0.62f, s.body.z * 0.5f), SCALES);
    // Soft spikes along the spine.
    const engine::Mesh spike = Geometry::Cone(1.0f, 1.0f, 10, kIvory);
    for (int i = 0; i < s.spikes; ++i) {
        // Runs from 0 at the front spike to 1 at the rear one; a single spike takes the middle,
        // which avoids dividing by zero.
        const float t = s.spikes == 1 ? 0.5f : float(i) / float(s.spikes - 1);
        // Goes from 0.45 of the body's half length in front of the centre to 0.8 behind it.
        const float z = s.body.z * (0.45f - 1.25f * t);
        // Keeps the square root below from getting a negative number, should the range above be
        // widened.
        const float zn = std::clamp(z / s.body.z, -0.98f, 0.98f);
        // Height of the body's ellipsoid at z, sunk by 0.03 so the spike is rooted in the skin.
        // For the baby's last spike zn is -0.8, so y = 0.55 × 0.6 − 0.03 = 0.30.
        const float y = s.body.y * std::sqrt(1.0f - zn * zn) - 0.03f;
        // Thickest at t = 0.35 and thinner towards both ends; the size term thickens spikes
        // slightly on bigger forms, on top of the body's own scale.
        const float r = 0.075f * (1.0f - 0.35f * std::abs(t - 0.35f)) * (0.8f + 0.1f * s.size);
        b.Add(spike, glm::vec3(0.0f, y, z), glm::vec3(-25.0f - 20.0f * t, 0.0f, 0.0f), glm::vec3(r, r * 2.6f, r),
              DETAIL);
    }
    return b.Build();
}

std::shared_ptr<const engine::Model> NeckModel(const Shape& s) {
    ModelBuilder b;
    // Longer than the neck by 2.2 radii so that its ends sink into chest and head and no gap opens
    // when they turn. The baby gets 0.22 + 0.44 = 0.66.
    const float h = s.neck + s.neckRadius * 2.2f;
    b.Add(Geometry::Capsule(s.neckRadius, h, 16, 6), glm::vec3(0.0f, s.neck * 0.5f, 0.0f), glm::vec3(0.0f),
          glm::vec3(1.0f), SCALES);
    // Slimmer but moved forward: its front reaches 0.78 + 0.32 = 1.10 radii and shows, while its
    // back stays inside the scales.
    b.Add(Geometry::Capsule(s.neckRadius * 0.78f, h * 0.92f, 14, 5),
          glm::vec3(0.0f, s.neck * 0.5f, s.neckRadius * 0.32f), glm::vec3(0.0f), glm::vec3(1.0f), BELLY);
    return b.Build();
}

// The eye position comes from Build, which places the lids at the same point; computing it twice
// would let eyes and lids drift apart.
std::shared_ptr<const engine::Model> HeadModel(const Shape& s, glm::vec3 eyeCentre) {
    ModelBuilder b;
    const float h = s.head;
    b.Add(Ball(28), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(h, h * 0.9f, h * 0.95f), SCALES);
    // Snout with its nostrils; the mouth inside shows when the jaw drops.
    b.Add(Ball(22), glm::vec3(0.0f, -h * 0.2f, h * 0.7f), glm::vec3(0.0f), glm::vec3(h * 0.62f, h * 0.46f, h * 0.58f),
          SCALES);
    // Uses the EYES slot because its colour is in the mesh.
    b.Add(Ball(12, kMouth), glm::vec3(0.0f, -h * 0.52f, h * 0.72f), glm::vec3(0.0f),
          glm::vec3(h * 0.42f, h * 0.1f, h * 0.45f), EYES);
    b.AddMirrored(Ball(8, kPupil),
                  ModelBuilder::Trs(glm::vec3(h * 0.17f, -h * 0.06f, h * 1.24f), glm::vec3(0.0f),
                                    glm::vec3(h * 0.06f, h * 0.045f, h * 0.04f)),
                  EYES);
    // Big glossy eyes: white, a dark iris and two highlights.
    const glm::vec3 look = glm::normalize(glm::vec3(0.32f, 0.06f, 0.95f));
    b.AddMirrored(Ball(18, kWhite), ModelBuilder::Trs(eyeCentre, glm::vec3(0.0f), glm::vec3(s.eye)), EYES);
    // The eye's layers are pushed out along the gaze so that they do not hide each other. The iris
    // reaches 0.72 + 0.36 = 1.08 eye radii, just outside the white, and the pupil 0.80 + 0.32 =
    // 1.12.
    const glm::vec3 irisAt = eyeCentre + look * (s.eye * 0.72f);
    // Turns the flattened discs to face the gaze, about 18.6 degrees outwards.
    const float yaw = glm::degrees(std::atan2(look.x, look.z));
    b.AddMirrored(
        Ball(14, kIris),
        ModelBuilder::Trs(irisAt, glm::vec3(0.0f, yaw, 0.0f), glm::vec3(s.eye * 0.76f, s.eye * 0.82f, s.eye * 0.36f)),
        EYES);
    b.AddMirrored(Ball(10, kPupil),
                  ModelBuilder::Trs(irisAt + look * (s.eye * 0.08f), glm::vec3(0.0f, yaw, 0.0f),
                                    glm::vec3(s.eye * 0.46f, s.eye * 0.54f, s.eye * 0.32f)),
                  EYES);
    b.AddMirrored(Ball(8, kWhite),
                  ModelBuilder::Trs(irisAt + look * (s.eye * 0.26f) + glm::vec3(-s.eye * 0.1f, s.eye * 0.26f, 0.0f),
                                    glm::vec3(0.0f), glm::vec3(s.eye * 0.17f)),
                  EYES);
    b.AddMirrored(Ball(6, kWhite),
                  ModelBuilder::Trs(irisAt + look * (s.eye * 0.28f) + glm::vec3(s.eye * 0.16f, -s.eye * 0.18f, 0.0f),
                                    glm::vec3(0.0f), glm::vec3(s.eye * 0.08f)),
                  EYES);
    // Rosy cheeks.
    b.AddMirrored(Ball(10, kCheek),
                  ModelBuilder::Trs(glm::vec3(h * 0.6f, -h * 0.2f, h * 0.55f), glm::vec3(0.0f, 48.0f, 0.0f),
                                    glm::vec3(h * 0.17f, h * 0.11f, h * 0.05f)),
                  EYES);
    // Little fin ears in the parts colour.
    b.AddMirrored(Geometry::Cone(1.0f, 1.0f, 10),
                  ModelBuilder::Trs(glm::vec3(h * 0.82f, h * 0.12f, -h * 0.2f), glm::vec3(-30.0f, 0.0f, -68.0f),
                                    glm::vec3(h * 0.22f, h * 0.55f, h * 0.07f)),
                  BELLY);
    // Horns sweeping back; the adult's curl once more.
    const engine::Mesh horn = Geometry::Cone(1.0f, 1.0f, 12, kIvory);
    // Longer horns are also thicker: radius 0.127 for the baby, 0.184 for the adult.
    const float hr = 0.09f + 0.17f * s.horn;
    for (const float side : {1.0f, -1.0f}) {
        // Puts the following pieces into the horn's own frame, rooted on the skull and leaning
        // back by 42 degrees; side flips the offset and the sideways lean.
        b.Push(ModelBuilder::Trs(glm::vec3(side * h * 0.42f, h * 0.66f, -h * 0.22f),
                                 glm::vec3(-42.0f, 0.0f, side * -14.0f)));
        b.Add(horn, glm::vec3(0.0f, s.horn * 0.5f, 0.0f), glm::vec3(0.0f), glm::vec3(hr, s.horn, hr), DETAIL);
        // The second cone starts at 0.85 of the first one's length, overlapping it, and bends back
        // by a further 55 degrees.
        if (s.curledHorns)
            b.Add(horn,
                  ModelBuilder::Trs(glm::vec3(0.0f, s.horn * 0.85f, 0.0f), glm::vec3(-55.0f, 0.0f, 0.0f)) *
                      ModelBuilder::Trs(glm::vec3(0.0f, s.horn * 0.3f, 0.0f), glm::vec3(0.0f),
                                        glm::vec3(hr * 0.55f, s.horn * 0.6f, hr * 0.55f)),
                  DETAIL);
        // Has to match the Push above, or the second horn and the tuft would be placed relative to
        // this horn.
        b.Pop();
    }
    // A tuft of small spikes between the horns.
    b.Add(horn, glm::vec3(0.0f, h * 0.86f, -h * 0.05f), glm::vec3(-30.0f, 0.0f, 0.0f),
          glm::vec3(hr * 0.7f, s.horn * 0.45f, hr * 0.7f), DETAIL);
    return b.Build();
}

// The origin is the hinge and the pieces lie in front of it, so pitching the bone opens the mouth.
std::shared_ptr<const engine::Model> JawModel(const Shape& s) {
    ModelBuilder b;
    const float h = s.head;
    b.Add(Ball(18), glm::vec3(0.0f, 0.0f, h * 0.42f), glm::vec3(0.0f), glm::vec3(h * 0.5f, h * 0.15f, h * 0.56f),
          SCALES);
    // Its underside lies at 0.16 of the head radius below the hinge, against 0.15 for the scales,
    // so the pale colour shows from below.
    b.Add(Ball(14), glm::vec3(0.0f, -h * 0.03f, h * 0.38f), glm::vec3(0.0f), glm::vec3(h * 0.4f, h * 0.13f, h * 0.48f),
          BELLY);
    b.Add(Ball(10, kTongue), glm::vec3(0.0f, h * 0.1f, h * 0.42f), glm::vec3(0.0f),
          glm::vec3(h * 0.28f, h * 0.06f, h * 0.36f), EYES);
    return b.Build();
}

// A full ball of 1.25 eye radii, which at unit scale encloses the white, iris, pupil and
// highlights.
std::shared_ptr<const engine::Model> LidModel(const Shape& s) {
    ModelBuilder b;
    b.Add(Ball(16), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(s.eye * 1.25f), SCALES);
    return b.Build();
}

// Runs along -z from the joint, with radius r0 at the start and r1 at the end. The next segment
// must start with this one's r1 for the tail to look unbroken.
std::shared_ptr<const engine::Model> TailSegment(float length, float r0, float r1, bool tip) {
    ModelBuilder b;
    // A tapering run of overlapping balls reads as one smooth tail.
    const int steps = 4;
    for (int i = 0; i < steps; ++i) {
        // Samples the middle of each quarter: 0.125, 0.375, 0.625 and 0.875.
        const float t = (float(i) + 0.5f) / float(steps);
        const float r = r0 + (r1 - r0) * t;
        // Balls are a quarter length apart and have a half length of 0.9 of that plus a share of
        // the radius, so neighbours always overlap.
        b.Add(Ball(14), glm::vec3(0.0f, 0.0f, -length * t), glm::vec3(0.0f),
              glm::vec3(r, r * 0.95f, length / float(steps) * 0.9f + r * 0.4f), SCALES);
    }
    if (tip) {
        // The spade at the end, in the parts colour.
        b.Add(Geometry::Cone(1.0f, 1.0f, 14), glm::vec3(0.0f, 0.02f, -length - r1 * 1.4f),
              glm::vec3(-90.0f, 0.0f, 0.0f), glm::vec3(r1 * 3.0f, r1 * 3.2f, r1 * 0.9f), BELLY);
        // Bridges tail and spade: it begins one r1 before the segment's end and stretches to the
        // point where the cone is placed.
        b.Add(Ball(12), glm::vec3(0.0f, 0.02f, -length - r1 * 0.2f), glm::vec3(0.0f),
              glm::vec3(r1 * 2.2f, r1 * 0.7f, r1 * 1.2f), BELLY);
    } else {
        b.Add(Geometry::Cone(1.0f, 1.0f, 8, kIvory), glm::vec3(0.0f, r0 * 0.9f, -length * 0.45f),
              glm::vec3(-60.0f, 0.0f, 0.0f), glm::vec3(r0 * 0.35f, r0 * 0.8f, r0 * 0.35f), DETAIL);
    }
    return b.Build();
}

// A bat-like wing extending along +x from the shoulder (mirrored for the right side).
std::shared_ptr<const engine::Model> WingModel(const Shape& s, bool mirrored) {
    ModelBuilder b;
    // Reflects everything up to the Pop, so both wings share the numbers below and cannot come to
    // differ.
    if (mirrored) b.Push(glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)));
    const float w = s.wing;
    // The arm: shoulder to wrist to the tip.
    b.Add(Geometry::Capsule(0.045f + 0.015f * w, w * 0.55f, 12, 4), glm::vec3(w * 0.25f, w * 0.06f, 0.0f),
          glm::vec3(0.0f, 0.0f, -78.0f), glm::vec3(1.0f), SCALES);
    b.Add(Geometry::Capsule(0.035f + 0.012f * w, w * 0.6f, 12, 4), glm::vec3(w * 0.72f, w * 0.16f, -w * 0.05f),
          glm::vec3(0.0f, 12.0f, -80.0f), glm::vec3(1.0f), SCALES);
    // The skin: three scallops fanning back from the arm.
    for (int i = 0; i < 3; ++i) {
        // Takes the values 0, 0.5 and 1. Towards the tip the scallops sit farther out and higher,
        // get smaller, and turn from -20 to 5 degrees.
        const float t = float(i) / 2.0f;
        const glm::vec3 at(w * (0.3f + 0.32f * t), w * (0.06f + 0.08f * t), -w * (0.3f - 0.04f * t));
        b.Add(Ball(16), at, glm::vec3(0.0f, -20.0f + 25.0f * t, 0.0f),
              glm::vec3(w * (0.34f - 0.03f * t), 0.04f + 0.012f * w, w * (0.4f - 0.06f * t)), BELLY);
    }
    // A little claw at the wrist.
    b.Add(Geometry::Cone(1.0f, 1.0f, 8, kIvory), glm::vec3(w * 1.0f, w * 0.22f, -w * 0.04f),
          glm::vec3(0.0f, 0.0f, -60.0f), glm::vec3(0.035f + 0.01f * w, 0.12f + 0.03f * w, 0.035f + 0.01f * w), DETAIL);
    if (mirrored) b.Pop();
    return b.Build();
}

std::shared_ptr<const engine::Model> LegModel(const Shape& s, bool front) {
    ModelBuilder b;
    const float l = s.leg;
    // Hind legs are the sturdier pair: from the baby's 0.15 the front gets 0.138 and the back
    // 0.162.
    const float r = s.legRadius * (front ? 0.92f : 1.08f);
    // Chunky thigh, shin and a round foot with three claws.
    b.Add(Ball(16), glm::vec3(0.0f, -l * 0.2f, 0.0f), glm::vec3(0.0f), glm::vec3(r * 1.35f, r * 1.6f, r * 1.45f),
          SCALES);
    b.Add(Geometry::Capsule(r, l, 14, 5), glm::vec3(0.0f, -l * 0.5f, 0.0f), glm::vec3(0.0f), glm::vec3(1.0f), SCALES);
    b.Add(Ball(16), glm::vec3(0.0f, -l + r * 0.45f, r * 0.45f), glm::vec3(0.0f),
          glm::vec3(r * 1.25f, r * 0.62f, r * 1.55f), SCALES);
    const engine::Mesh claw = Geometry::Cone(1.0f, 1.0f, 8, kIvory);
    // One claw in the middle and one on either side, splayed by 12 degrees.
    for (int i = -1; i <= 1; ++i)
        b.Add(claw, glm::vec3(float(i) * r * 0.62f, -l + r * 0.3f, r * 1.8f), glm::vec3(80.0f, float(i) * 12.0f, 0.0f),
              glm::vec3(r * 0.26f, r * 0.62f, r * 0.26f), DETAIL);
    return b.Build();
}

} // namespace

// The vector is indexed by slot, so a new slot needs a larger size and its own entry. Alpha is
// forced to 1, so a translucent input colour still gives an opaque dragon.
std::vector<engine::Material> DragonModel::Materials(const Color& scales, const Color& belly) {
    std::vector<engine::Material> m(4);
    m[std::size_t(DragonMaterialSlot::SCALES)] = engine::Material::Opaque(scales.WithAlpha(1.0f));
    m[std::size_t(DragonMaterialSlot::SCALES)].glossiness = 0.35f;
    m[std::size_t(DragonMaterialSlot::BELLY)] = engine::Material::Opaque(belly.WithAlpha(1.0f));
    m[std::size_t(DragonMaterialSlot::BELLY)].glossiness = 0.3f;
    m[std::size_t(DragonMaterialSlot::DETAIL)] = engine::Material::Opaque(Color());
    m[std::size_t(DragonMaterialSlot::DETAIL)].glossiness = 0.45f;
    m[std::size_t(DragonMaterialSlot::EYES)] = engine::Material::Opaque(Color());
    m[std::size_t(DragonMaterialSlot::EYES)].glossiness = 0.9f;
    return m;
}

// Carrying an egg does not change the adult's shape; stages without a case of their own look like
// the baby.
DragonModel::Form DragonModel::FormOf(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::TEEN: return Form::TEEN;
    case DragonStadium::ADULT:
    case DragonStadium::ADULT_WITH_EGG: return Form::ADULT;
    default: return Form::BABY;
    }
}

// Values are before the body's scale. The tail is given per segment, with the same division by
// three as in Build.
DragonModel::Measures DragonModel::MeasuresOf(Form form) {
    const Shape s = ShapeOf(form);
    return {s.head, s.neck, s.neckRadius, s.tail / 3.0f, s.tailRadius};
}

const DragonRig& DragonModel::Get(Form form) {
    // All three are built on the first call and live until the program ends, so the returned
    // reference may be kept. The order must match the numeric values of Form, which index the
    // array.
    static const DragonRig rigs[3] = {Build(Form::BABY), Build(Form::TEEN), Build(Form::ADULT)};
    return rigs[int(form)];
}

DragonRig DragonModel::Build(Form form) {
    const Shape s = ShapeOf(form);
    DragonRig rig;
    // Returns the new bone's index for use as a parent. Parents therefore come before their
    // children, which DragonBody relies on.
    auto add = [&rig](std::string_view name, int parent, glm::vec3 pos, glm::vec3 euler,
                      std::shared_ptr<const engine::Model> model, glm::vec3 scale = glm::vec3(1.0f)) {
        rig.bones.push_back({std::string(name), parent, pos, euler, scale, std::move(model)});
        return int(rig.bones.size()) - 1;
    };

    const float hipDrop = s.body.y * 0.5f;
    // Lifts the body until the leg length ends at the root's y = 0. The baby gets (0.275 + 0.4) ×
    // 1 = 0.675, the adult (0.29 + 0.56) × 1.55 = 1.3175.
    const float bodyY = (hipDrop + s.leg) * s.size;
    const int body = add(BODY, -1, glm::vec3(0.0f, bodyY, 0.0f), glm::vec3(0.0f), BodyModel(s), glm::vec3(s.size));

    const int neck =
        add(NECK, body, glm::vec3(0.0f, s.body.y * 0.5f, s.body.z * 0.62f), glm::vec3(28.0f, 0.0f, 0.0f), NeckModel(s));
    const glm::vec3 eyeCentre(s.head * 0.42f, s.head * 0.14f, s.head * 0.7f);
    // Pitches back by the 28 degrees the neck leans forward, which keeps the face level.
    const int head = add(HEAD, neck, glm::vec3(0.0f, s.neck + s.head * 0.25f, 0.0f), glm::vec3(-28.0f, 0.0f, 0.0f),
                         HeadModel(s, eyeCentre));
    add(JAW, head, glm::vec3(0.0f, -s.head * 0.46f, s.head * 0.28f), glm::vec3(0.0f), JawModel(s));
    const auto lid = LidModel(s);
    add(EYE_LID_LEFT, head, eyeCentre, glm::vec3(0.0f), lid);
    // Reflects the position across the body's middle; the lid is symmetric, so both sides share
    // one model.
    add(EYE_LID_RIGHT, head, eyeCentre * glm::vec3(-1.0f, 1.0f, 1.0f), glm::vec3(0.0f), lid);

    const float seg = s.tail / 3.0f;
    const float tr = s.tailRadius;
    // The pitches add up along the chain: the tail dips by 12 degrees, then 20, and the tip rises
    // back to 6.
    const int tail = add(TAIL, body, glm::vec3(0.0f, -s.body.y * 0.15f, -s.body.z * 0.8f),
                         glm::vec3(-12.0f, 0.0f, 0.0f), TailSegment(seg, tr, tr * 0.75f, false));
    // The radii continue from segment to segment; for the baby they run 0.2, 0.15, 0.1 and 0.056.
    const int tail2 = add(TAIL_MIDDLE, tail, glm::vec3(0.0f, 0.0f, -seg), glm::vec3(-8.0f, 0.0f, 0.0f),
                          TailSegment(seg, tr * 0.75f, tr * 0.5f, false));
    add(TAIL_TIP, tail2, glm::vec3(0.0f, 0.0f, -seg), glm::vec3(14.0f, 0.0f, 0.0f),
        TailSegment(seg, tr * 0.5f, tr * 0.28f, true));

    const glm::vec3 shoulder(s.body.x * 0.55f, s.body.y * 0.62f, s.body.z * 0.05f);
    add(WING_LEFT, body, shoulder, glm::vec3(0.0f, 55.0f, 50.0f), WingModel(s, false));
    // A reflection in x reverses turns about y and z, hence the negated angles beside the mirrored
    // model.
    add(WING_RIGHT, body, shoulder * glm::vec3(-1.0f, 1.0f, 1.0f), glm::vec3(0.0f, -55.0f, -50.0f), WingModel(s, true));

    const auto frontLeg = LegModel(s, true);
    const auto backLeg = LegModel(s, false);
    // The hip height must be the same hipDrop that went into bodyY, or the feet would leave the
    // ground.
    const glm::vec3 front(s.body.x * 0.55f, -hipDrop, s.body.z * 0.5f);
    const glm::vec3 back(s.body.x * 0.62f, -hipDrop, -s.body.z * 0.45f);
    add(LEG_FRONT_LEFT, body, front, glm::vec3(0.0f), frontLeg);
    add(LEG_FRONT_RIGHT, body, front * glm::vec3(-1.0f, 1.0f, 1.0f), glm::vec3(0.0f), frontLeg);
    add(LEG_BACK_LEFT, body, back, glm::vec3(0.0f), backLeg);
    add(LEG_BACK_RIGHT, body, back * glm::vec3(-1.0f, 1.0f, 1.0f), glm::vec3(0.0f), backLeg);

    std::vector<std::shared_ptr<const engine::Model>> parts;
    // Merged in bone order, so that a part's number in the skin equals its bone's index.
    for (const DragonBone& bone : rig.bones) parts.push_back(bone.model);
    rig.skin = engine::Model::MergeParts(parts);

    // In root units, hence the scaling by size, which the root itself does not carry. For the
    // baby: 0.675 + 0.275 + 0.22 + 0.88 = 2.05.
    const float top = bodyY + (s.body.y * 0.5f + s.neck + s.head * 1.6f) * s.size;
    rig.colliderSize = glm::vec3(s.body.x * 2.2f * s.size, top, (s.body.z * 2.0f + s.head * 1.2f) * s.size);
    // Half the height, so the box stands on y = 0 and ends at top.
    rig.colliderCenter = glm::vec3(0.0f, top * 0.5f, s.body.z * 0.2f * s.size);
    // Left unscaled, unlike the collider, as the lids and eyes sit below the scaled body.
    rig.eyeRadius = s.eye;
    return rig;
}

} // namespace tolvane
