/*
 * Builds the hats, neck pieces and tail pieces a dragon can wear, and says where and with which
 * materials they are shown. Each piece is modelled round a head, neck or tail of radius about 1,
 * with +z as the front. Socket supplies the matrix that scales and moves it onto a dragon of a
 * given form. The table in Makers is the single source: Names is read from it, Build searches it,
 * and Register publishes each of its names. Helpers add their parts to the builder they are given,
 * and each Push is matched by a Pop so the frame is restored for the caller.
 */
#include "game/models/WearableModels.h"

#include "engine/assets/Assets.h"
#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::Mesh;
using engine::ModelBuilder;
using glm::vec3;

namespace {

// The slot numbers given to the builder are also the indices into Materials(), so the two must
// agree.
constexpr int CLOTH = WearableModels::CLOTH;
constexpr int METAL = WearableModels::METAL;
constexpr int GEM = WearableModels::GEM;
constexpr float kPi = std::numbers::pi_v<float>;

Color Rgb(uint32_t rgb) { return Color::FromRgb(rgb); }
// A unit ball, sized by the scale passed to Add. The second count follows from the first: detail
// 16 gives 32 / 3 + 2 = 12, in whole numbers.
Mesh Ball(const Color& c, int detail = 16) { return Geometry::Sphere(1.0f, detail, detail * 2 / 3 + 2, c); }
Mesh Disc(float r, float h, const Color& c, int segments = 32) {
    return Geometry::Cylinder(r, h, segments, h * 0.3f, c);
}
Mesh Ring(float r, float thickness, const Color& c) { return Geometry::Torus(r, thickness, 40, 10, c); }
// The edge radius comes from the thinnest side. At 0.35 of it the rounding stays under half the
// thickness, so even a flat plate keeps a flat face.
Mesh Slab(vec3 size, const Color& c) {
    return Geometry::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.35f, 3, c);
}

const Color kGold = Rgb(0xF2C04A), kGoldDark = Rgb(0xC8922E);
const Color kSilver = Rgb(0xDCE2EA), kSteel = Rgb(0xA6AFBA), kSteelDark = Rgb(0x6E7783);
const Color kIvory = Rgb(0xF4EAD0), kWhite = Rgb(0xFFFFFF), kInk = Rgb(0x26222B);

// A small four-pointed star facing +z.
void Star(ModelBuilder& b, const glm::mat4& at, const Color& c, int slot) {
    // Two long bars form the points and two shorter ones, turned by 45 degrees, fill the middle.
    // Everything is placed relative to `at`, on top of the frame the caller has already pushed.
    b.Push(at);
    b.Add(Slab({0.05f, 0.2f, 0.03f}, c), vec3(0.0f), vec3(0.0f), vec3(1.0f), slot);
    b.Add(Slab({0.2f, 0.05f, 0.03f}, c), vec3(0.0f), vec3(0.0f), vec3(1.0f), slot);
    b.Add(Slab({0.12f, 0.04f, 0.03f}, c), vec3(0.0f), vec3(0.0f, 0.0f, 45.0f), vec3(1.0f), slot);
    b.Add(Slab({0.12f, 0.04f, 0.03f}, c), vec3(0.0f), vec3(0.0f, 0.0f, -45.0f), vec3(1.0f), slot);
    b.Pop();
}

// Where the top of a unit head is at depth z (the crown stands at the origin's height + 0.28).
float SkullY(float z) { return 0.9f * std::sqrt(std::max(0.0f, 1.0f - z * z)) - 0.62f; }

// ---- Head ---------------------------------------------------------------------------------------

void CowboyHat(ModelBuilder& b) {
    const Color felt = Rgb(0x9A6233), dark = Rgb(0x5A3418);
    b.Add(Disc(1.0f, 0.06f, felt), vec3(0.0f, 0.02f, 0.0f), vec3(0.0f), vec3(1.32f, 1.0f, 1.15f), CLOTH);
    // The brim's sides curl up.
    for (float side : {1.0f, -1.0f})
        b.Add(Ball(felt), vec3(side * 1.18f, 0.1f, 0.0f), vec3(0.0f, 0.0f, side * -35.0f), vec3(0.2f, 0.05f, 0.78f),
              CLOTH);
    // The crown is a disc from y = 0.05 to 0.55, and the ball added next rounds off its top.
    b.Add(Disc(0.64f, 0.5f, felt), vec3(0.0f, 0.3f, 0.0f), vec3(0.0f), vec3(1.0f, 1.0f, 1.08f), CLOTH);
    b.Add(Ball(felt), vec3(0.0f, 0.55f, 0.0f), vec3(0.0f), vec3(0.62f, 0.16f, 0.66f), CLOTH);
    // Rises only 0.01 above the crown's top at 0.71, so it shows as a dark crease.
    b.Add(Ball(dark), vec3(0.0f, 0.66f, 0.0f), vec3(0.0f), vec3(0.14f, 0.06f, 0.5f), CLOTH); // the pinch
    // Slightly wider than the crown, with the same stretch along z, so the band shows evenly all
    // round. The buckle below sits at z = 0.71, on the band's front.
    b.Add(Disc(0.66f, 0.11f, dark), vec3(0.0f, 0.12f, 0.0f), vec3(0.0f), vec3(1.0f, 1.0f, 1.08f), CLOTH);
    b.Add(Ball(kGold), vec3(0.0f, 0.12f, 0.71f), vec3(0.0f), vec3(0.09f), METAL);
}

void FiremanHelmet(ModelBuilder& b) {
    const Color red = Rgb(0xD62828), deep = Rgb(0xA01818);
    b.Add(Ball(red, 24), vec3(0.0f, 0.0f, 0.0f), vec3(0.0f), vec3(0.82f, 0.62f, 0.9f), METAL);
    // Shifted back by 0.16, so the brim reaches 1.38 behind but only 1.06 in front.
    b.Add(Disc(1.0f, 0.05f, red), vec3(0.0f, 0.0f, -0.16f), vec3(0.0f), vec3(0.96f, 1.0f, 1.22f), METAL);
    b.Add(Slab({0.14f, 0.2f, 1.45f}, deep), vec3(0.0f, 0.58f, -0.05f), vec3(0.0f), vec3(1.0f), METAL);
    // Leans back by 22 degrees to follow the dome behind it.
    b.Add(Slab({0.5f, 0.5f, 0.08f}, kGold), vec3(0.0f, 0.32f, 0.8f), vec3(-22.0f, 0.0f, 0.0f), vec3(1.0f), METAL);
    b.Add(Ball(red), vec3(0.0f, 0.33f, 0.86f), vec3(0.0f), vec3(0.1f, 0.1f, 0.04f), METAL);
}

void Mohawk(ModelBuilder& b) {
    const Color pink = Rgb(0xFF3FA4), violet = Rgb(0x9B4DFF);
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 at the front spike to 1 at the last, which places z from 0.62 back to -0.83.
        const float t = float(i) / float(n - 1);
        const float z = 0.62f - 1.45f * t;
        // The roots follow the skull and sit 0.04 below its surface, so no gap opens under a
        // spike.
        const float y = SkullY(z * 0.95f) - 0.04f;
        // Spikes are 0.5 high at both ends and close to 0.75 in the middle.
        const float h = 0.5f + 0.25f * std::sin(kPi * t);
        // The cone is 1 high and stretched by h. Its centre is 0.45h above the root rather than
        // 0.5h, which sinks the base a little more. For the first spike, z = 0.62 gives a root at
        // 0.067 and a centre at 0.067 + 0.225 = 0.292. The tilt grows from 18 to 53 degrees, so
        // the spikes lean further back towards the neck.
        b.Add(Geometry::Cone(0.2f, 1.0f, 14, i % 2 ? violet : pink), vec3(0.0f, y + h * 0.45f, z),
              vec3(-18.0f - 35.0f * t, 0.0f, 0.0f), vec3(1.0f, h, 0.45f), CLOTH);
    }
}

void RastaHat(ModelBuilder& b) {
    const Color green = Rgb(0x2E9E4F), gold = Rgb(0xF4C430), red = Rgb(0xD7263D), black = Rgb(0x2A2622);
    // The three bands are 0.1 high at steps of 0.09, so each overlaps the next by 0.01 and no seam
    // shows. Each is also a little wider and further back than the one below, leading into the
    // top.
    b.Add(Disc(0.76f, 0.1f, green), vec3(0.0f, 0.04f, 0.0f), vec3(0.0f), vec3(1.0f), CLOTH);
    b.Add(Disc(0.77f, 0.1f, gold), vec3(0.0f, 0.13f, -0.01f), vec3(0.0f), vec3(1.0f), CLOTH);
    b.Add(Disc(0.78f, 0.1f, red), vec3(0.0f, 0.22f, -0.02f), vec3(0.0f), vec3(1.0f), CLOTH);
    // The slouchy knitted top falls back over the neck.
    b.Add(Ball(black, 24), vec3(0.0f, 0.42f, -0.16f), vec3(-14.0f, 0.0f, 0.0f), vec3(0.98f, 0.44f, 1.08f), CLOTH);
    b.Add(Ball(green), vec3(0.0f, 0.8f, -0.18f), vec3(0.0f), vec3(0.12f), CLOTH);
}

void VikingHelmet(ModelBuilder& b) {
    const Color brass = Rgb(0xC8953A);
    b.Add(Ball(kSteel, 24), vec3(0.0f), vec3(0.0f), vec3(0.8f, 0.68f, 0.86f), METAL);
    // Stretched by 1.07 along z because the dome is deeper (0.86) than it is wide (0.8).
    b.Add(Ring(0.8f, 0.075f, brass), vec3(0.0f, 0.04f, 0.0f), vec3(0.0f), vec3(1.0f, 1.0f, 1.07f), METAL);
    // The scale applies before the turn, so 0.69 on x becomes the height once the ring stands
    // upright. The result is an arch from front to back, just outside the dome's 0.68 by 0.86.
    b.Add(Geometry::Torus(1.0f, 0.07f, 40, 10, brass), vec3(0.0f), vec3(0.0f, 0.0f, 90.0f), vec3(0.69f, 1.0f, 0.87f),
          METAL);
    b.Add(Slab({0.16f, 0.46f, 0.07f}, kSteelDark), vec3(0.0f, -0.1f, 0.85f), vec3(8.0f, 0.0f, 0.0f), vec3(1.0f), METAL);
    for (float side : {1.0f, -1.0f}) {
        // Each horn is two cones: a thick one leaning out by 62 degrees, then a thinner one near
        // its tip leaning by only 18, so the horn bends upwards. Multiplying x and the angle by
        // side mirrors the pair.
        b.Add(Geometry::Cone(0.2f, 0.75f, 16, kIvory), vec3(side * 0.92f, 0.32f, 0.0f), vec3(0.0f, 0.0f, side * -62.0f),
              vec3(1.0f), CLOTH);
        b.Add(Geometry::Cone(0.12f, 0.55f, 14, kIvory), vec3(side * 1.2f, 0.72f, 0.0f), vec3(0.0f, 0.0f, side * -18.0f),
              vec3(1.0f), CLOTH);
    }
}

void RomanHelmet(ModelBuilder& b) {
    const Color bronze = Rgb(0xD9A93A), plume = Rgb(0xC62D2D);
    b.Add(Ball(bronze, 24), vec3(0.0f), vec3(0.0f), vec3(0.8f, 0.66f, 0.86f), METAL);
    b.Add(Ring(0.8f, 0.06f, kGoldDark), vec3(0.0f, 0.03f, 0.0f), vec3(0.0f), vec3(1.0f, 1.0f, 1.07f), METAL);
    for (float side : {1.0f, -1.0f})
        b.Add(Slab({0.08f, 0.5f, 0.4f}, bronze), vec3(side * 0.76f, -0.2f, 0.2f), vec3(0.0f, 0.0f, side * 8.0f),
              vec3(1.0f), METAL);
    b.Add(Disc(0.86f, 0.05f, bronze), vec3(0.0f, -0.04f, -0.36f), vec3(-18.0f, 0.0f, 0.0f), vec3(0.9f, 1.0f, 0.55f),
          METAL);
    // The holder of the crest; the plume's balls stand along it.
    b.Add(Slab({0.1f, 0.12f, 1.0f}, kGoldDark), vec3(0.0f, 0.64f, -0.02f), vec3(0.0f), vec3(1.0f), METAL);
    for (int i = 0; i < 11; ++i) {
        const float t = float(i) / 10.0f;
        // The balls are 0.13 apart and 0.14 deep to each side of their centre, so they merge into
        // one plume. The sine lifts it from 0.78 at the ends to 0.98 in the middle.
        b.Add(Ball(plume), vec3(0.0f, 0.78f + 0.2f * std::sin(kPi * t), 0.58f - 1.3f * t), vec3(0.0f),
              vec3(0.09f, 0.22f, 0.14f), CLOTH);
    }
}

void WizardHat(ModelBuilder& b) {
    const Color blue = Rgb(0x3B4CCA), band = Rgb(0x8E44AD), star = Rgb(0xFFD23F);
    b.Add(Disc(1.12f, 0.05f, blue), vec3(0.0f, 0.02f, 0.0f), vec3(0.0f), vec3(1.0f), CLOTH);
    b.Add(Geometry::Cone(0.72f, 1.3f, 28, blue), vec3(0.0f, 0.66f, -0.05f), vec3(-8.0f, 0.0f, 0.0f), vec3(1.0f), CLOTH);
    // A second cone leaning back by 42 degrees instead of 8 makes the hat's tip flop over.
    b.Add(Geometry::Cone(0.3f, 0.62f, 18, blue), vec3(0.0f, 1.42f, -0.32f), vec3(-42.0f, 0.0f, 0.0f), vec3(1.0f),
          CLOTH);
    b.Add(Disc(0.71f, 0.12f, band), vec3(0.0f, 0.1f, 0.0f), vec3(0.0f), vec3(1.0f), CLOTH);
    const vec3 stars[] = {{0.0f, 0.5f, 0.62f}, {0.42f, 0.8f, 0.3f}, {-0.38f, 0.36f, 0.55f}, {-0.3f, 0.95f, 0.12f}};
    for (const vec3& p : stars)
        Star(b, ModelBuilder::Trs(p, vec3(-10.0f, glm::degrees(std::atan2(p.x, p.z)), 0.0f), vec3(1.2f)), star, METAL);
}

// ---- Neck ---------------------------------------------------------------------------------------

void BowTie(ModelBuilder& b, const Color& c, const Color* dots) {
    b.Add(Ball(c), vec3(0.0f, 0.0f, 1.12f), vec3(0.0f), vec3(0.26f, 0.24f, 0.2f), CLOTH);
    for (float side : {1.0f, -1.0f}) {
        b.Add(Ball(c, 20), vec3(side * 0.62f, 0.0f, 1.06f), vec3(0.0f, side * -18.0f, side * 6.0f),
              vec3(0.52f, 0.4f, 0.16f), CLOTH);
        // Turned so that its tip points at the knot on either side, which pinches the bow in the
        // middle.
        b.Add(Geometry::Cone(0.34f, 0.6f, 16, c), vec3(side * 0.36f, 0.0f, 1.1f), vec3(0.0f, 0.0f, side * 90.0f),
              vec3(1.0f, 1.0f, 0.5f), CLOTH);
        if (!dots) continue;
        const glm::vec2 spots[] = {{0.5f, 0.18f}, {0.78f, -0.1f}, {0.55f, -0.2f}, {0.9f, 0.16f}, {0.32f, 0.02f}};
        for (const auto& s : spots)
            b.Add(Ball(*dots, 8), vec3(side * s.x, s.y, 1.2f - 0.12f * s.x), vec3(0.0f), vec3(0.07f, 0.07f, 0.04f),
                  CLOTH);
    }
}

// The chain of every pendant, lower at the front; the jewel hangs from its bail at `Jewel()`.
void Chain(ModelBuilder& b, const Color& metal) {
    // The 20 degree tilt brings the ring's front to about y = -0.51, z = 1.18. The small bail in
    // the next line is placed right there, so moving or tilting the chain means moving the bail
    // and Jewel() too.
    b.Add(Ring(1.2f, 0.055f, metal), vec3(0.0f, -0.1f, 0.05f), vec3(20.0f, 0.0f, 0.0f), vec3(1.0f), METAL);
    b.Add(Ring(0.08f, 0.03f, metal), vec3(0.0f, -0.54f, 1.22f), vec3(0.0f, 0.0f, 90.0f), vec3(1.0f), METAL);
}
// The frame shared by the pendants: its origin is 0.24 below the bail and it leans back slightly.
// Parts added inside it use small local offsets, with +z towards the viewer.
glm::mat4 Jewel() { return ModelBuilder::Trs(vec3(0.0f, -0.78f, 1.32f), vec3(-12.0f, 0.0f, 0.0f)); }

// A faceted gem facing +z in a metal rim.
void Gem(ModelBuilder& b, const Color& stone, const Color& rim, vec3 size) {
    b.Push(Jewel());
    // Only 8 by 5 divisions, so the ball looks cut into facets.
    b.Add(Geometry::Sphere(1.0f, 8, 5, stone), vec3(0.0f, 0.0f, 0.03f), vec3(0.0f), size, GEM);
    // The torus lies flat until the 90 degree turn, and the scale comes first. That is why size.y
    // goes into the z scale: a stone of 0.24 by 0.3 gets a rim 0.24 wide and 0.3 high.
    b.Add(Geometry::Torus(1.0f, 0.12f, 24, 6, rim), vec3(0.0f), vec3(90.0f, 0.0f, 0.0f), vec3(size.x, 1.0f, size.y),
          METAL);
    b.Pop();
}

void GoldPendant(ModelBuilder& b) {
    Chain(b, kGold);
    b.Push(Jewel());
    // Turned by 90 degrees so that the coin's flat side faces forward. Its front is at z = 0.04,
    // and the ring and star that follow are centred slightly beyond that so they stand out in
    // relief.
    b.Add(Disc(0.32f, 0.08f, kGold), vec3(0.0f), vec3(90.0f, 0.0f, 0.0f), vec3(1.0f), METAL);
    b.Add(Ring(0.24f, 0.03f, kGoldDark), vec3(0.0f, 0.0f, 0.045f), vec3(90.0f, 0.0f, 0.0f), vec3(1.0f), METAL);
    Star(b, ModelBuilder::Trs(vec3(0.0f, 0.0f, 0.05f)), kGoldDark, METAL);
    b.Pop();
}

void GlassPendant(ModelBuilder& b) {
    Chain(b, kSilver);
    b.Push(Jewel());
    b.Add(Ball(Rgb(0xBFEFFF), 18), vec3(0.0f, -0.06f, 0.0f), vec3(0.0f), vec3(0.2f, 0.3f, 0.18f), GEM);
    // A small white ball near the front of the drop serves as a painted highlight.
    b.Add(Ball(kWhite, 8), vec3(-0.06f, 0.02f, 0.15f), vec3(0.0f), vec3(0.05f), GEM);
    b.Add(Geometry::Cone(0.12f, 0.12f, 12, kSilver), vec3(0.0f, 0.24f, 0.0f), vec3(0.0f), vec3(1.0f), METAL);
    b.Pop();
}

void CrystalPendant(ModelBuilder& b) {
    Chain(b, kSilver);
    const Color ice = Rgb(0x5CB8FF);
    b.Push(Jewel());
    // Two six-sided cones set base to base, the lower one longer and turned over, make a crystal
    // with a point at each end.
    b.Add(Geometry::Cone(0.17f, 0.2f, 6, ice), vec3(0.0f, 0.08f, 0.0f), vec3(0.0f), vec3(1.0f), GEM);
    b.Add(Geometry::Cone(0.17f, 0.55f, 6, ice), vec3(0.0f, -0.3f, 0.0f), vec3(180.0f, 0.0f, 0.0f), vec3(1.0f), GEM);
    b.Add(Geometry::Cone(0.1f, 0.1f, 10, kSilver), vec3(0.0f, 0.22f, 0.0f), vec3(0.0f), vec3(1.0f), METAL);
    b.Pop();
}

void HorusPendant(ModelBuilder& b) {
    Chain(b, kGold);
    const Color lapis = Rgb(0x1F4FB0);
    b.Push(Jewel());
    b.Add(Disc(0.34f, 0.07f, kGold), vec3(0.0f), vec3(90.0f, 0.0f, 0.0f), vec3(1.0f), METAL);
    b.Add(Ball(kWhite, 12), vec3(0.0f, 0.04f, 0.05f), vec3(0.0f), vec3(0.2f, 0.1f, 0.03f), GEM);
    // The layers are stacked along z: the coin ends at 0.035, the white of the eye is centred at
    // 0.05 and the pupil at 0.08. Bringing the pupil back to the white's depth would bury it.
    b.Add(Ball(kInk, 10), vec3(0.0f, 0.04f, 0.08f), vec3(0.0f), vec3(0.07f, 0.07f, 0.02f), GEM);
    b.Add(Slab({0.42f, 0.05f, 0.04f}, lapis), vec3(0.0f, 0.17f, 0.06f), vec3(0.0f), vec3(1.0f), GEM);
    b.Add(Slab({0.05f, 0.2f, 0.04f}, lapis), vec3(-0.03f, -0.12f, 0.06f), vec3(0.0f, 0.0f, -15.0f), vec3(1.0f), GEM);
    b.Add(Slab({0.2f, 0.05f, 0.04f}, lapis), vec3(0.1f, -0.09f, 0.06f), vec3(0.0f, 0.0f, 30.0f), vec3(1.0f), GEM);
    b.Pop();
}

// A small golden dragon's head with ruby eyes.
void DragonEmblem(ModelBuilder& b, const glm::mat4& at) {
    b.Push(at);
    b.Add(Ball(kGold, 16), vec3(0.0f), vec3(0.0f), vec3(0.24f, 0.21f, 0.18f), METAL);
    b.Add(Ball(kGold, 12), vec3(0.0f, -0.06f, 0.15f), vec3(0.0f), vec3(0.13f, 0.1f, 0.14f), METAL);
    for (float side : {1.0f, -1.0f}) {
        b.Add(Geometry::Cone(0.05f, 0.24f, 10, kGoldDark), vec3(side * 0.13f, 0.2f, -0.04f),
              vec3(-30.0f, 0.0f, side * -25.0f), vec3(1.0f), METAL);
        b.Add(Ball(Rgb(0xE0182D), 8), vec3(side * 0.1f, 0.05f, 0.14f), vec3(0.0f), vec3(0.04f), GEM);
    }
    b.Pop();
}

void DragonPendant(ModelBuilder& b) {
    Chain(b, kGold);
    DragonEmblem(b, Jewel());
}

void FireCrystalPendant(ModelBuilder& b) {
    Chain(b, kSilver);
    const Color glass = Rgb(0xBDEBFF), flame = Rgb(0xFF7A1A), core = Rgb(0xFFE066);
    b.Push(Jewel());
    // A hollow double point: its edges, and the flame burning inside.
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 60.0f;
        b.Push(ModelBuilder::Trs(vec3(0.0f), vec3(0.0f, a, 0.0f)));
        // The upper bar leans inwards at its top and the lower one at its bottom, so they cross
        // near y = -0.02, the widest place. Repeated every 60 degrees, they outline a crystal with
        // open sides.
        b.Add(Slab({0.035f, 0.34f, 0.035f}, glass), vec3(0.0f, 0.12f, 0.13f), vec3(-20.0f, 0.0f, 0.0f), vec3(1.0f),
              GEM);
        b.Add(Slab({0.035f, 0.34f, 0.035f}, glass), vec3(0.0f, -0.16f, 0.13f), vec3(20.0f, 0.0f, 0.0f), vec3(1.0f),
              GEM);
        b.Pop();
    }
    // The flame stands on the axis, inside the ring of bars, and shows through the gaps between
    // them.
    b.Add(Geometry::Cone(0.1f, 0.26f, 12, flame), vec3(0.0f, 0.0f, 0.0f), vec3(0.0f), vec3(1.0f), GEM);
    b.Add(Ball(core, 10), vec3(0.0f, -0.06f, 0.0f), vec3(0.0f), vec3(0.07f), GEM);
    b.Add(Geometry::Cone(0.08f, 0.1f, 10, kSilver), vec3(0.0f, 0.32f, 0.0f), vec3(0.0f), vec3(1.0f), METAL);
    b.Pop();
}

// Overlapping plates around the neck in two rows, with a rim above and below.
void NeckArmour(ModelBuilder& b, const Color& plate, const Color& trim, bool rivets) {
    for (int row = 0; row < 2; ++row) {
        const int n = 10;
        const float radius = row == 0 ? 1.32f : 1.14f;
        const float y = row == 0 ? -0.28f : 0.14f;
        for (int i = 0; i < n; ++i) {
            // Ten plates are 36 degrees apart. The upper row starts half a step later, at 18
            // degrees, so its plates stand above the gaps of the lower row.
            const float a = (float(i) + (row == 0 ? 0.0f : 0.5f)) * 360.0f / float(n);
            const float r = glm::radians(a);
            // Sine goes to x and cosine to z, so angle 0 is the front and the same angle used as
            // yaw turns each plate outwards. Plate 0 of the lower row is thus centred at the
            // front, where the table adds an emblem or a stone. The pitch of -16 leans the top
            // edges in towards the neck.
            b.Push(ModelBuilder::Trs(vec3(std::sin(r) * radius, y, std::cos(r) * radius), vec3(-16.0f, a, 0.0f)));
            b.Add(Slab({0.62f, 0.48f, 0.1f}, plate), vec3(0.0f), vec3(0.0f), vec3(1.0f), METAL);
            if (rivets) b.Add(Ball(trim, 8), vec3(0.0f, 0.12f, 0.06f), vec3(0.0f), vec3(0.05f), METAL);
            b.Pop();
        }
    }
    // The rims lie at the plates' outer edges: the upper row ends near 0.38 and the lower one near
    // -0.52.
    b.Add(Ring(1.12f, 0.07f, trim), vec3(0.0f, 0.4f, 0.0f), vec3(0.0f), vec3(1.0f), METAL);
    b.Add(Ring(1.36f, 0.08f, trim), vec3(0.0f, -0.52f, 0.0f), vec3(0.0f), vec3(1.0f), METAL);
}

// ---- Tail ---------------------------------------------------------------------------------------

// A band around the tail (which runs along z), `width` along the tail.
void Band(ModelBuilder& b, const Color& c, float width, float radius = 1.06f) {
    // The tube is 0.4 thick, so width / 0.4 stretches it to the wanted width: 0.7 gives a factor
    // of 1.75. The scale is on y because the turn that follows takes y to the tail's axis. With
    // the default radius the band spans 0.86 to 1.26, so its inner side is inside a tail of radius
    // 1 and no gap shows.
    b.Add(Geometry::Torus(radius, 0.2f, 36, 12, c), vec3(0.0f), vec3(90.0f, 0.0f, 0.0f), vec3(1.0f, width / 0.4f, 1.0f),
          CLOTH);
}

void Bandana(ModelBuilder& b, const Color& cloth, const Color& pattern) {
    Band(b, cloth, 0.7f);
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 2.0f * kPi / 10.0f + 0.3f;
        // 1.26 is the band's outer radius, so the dots are half sunk into the cloth. Alternating z
        // makes two staggered rows of five.
        b.Add(Ball(pattern, 8), vec3(std::cos(a) * 1.26f, std::sin(a) * 1.26f, (i % 2 ? 0.12f : -0.12f)), vec3(0.0f),
              vec3(0.07f), CLOTH);
    }
    // The knot on top and its two ends fluttering back.
    b.Add(Ball(cloth), vec3(0.0f, 1.28f, 0.0f), vec3(0.0f), vec3(0.3f, 0.24f, 0.26f), CLOTH);
    for (float side : {1.0f, -1.0f})
        b.Add(Geometry::Cone(0.26f, 0.9f, 14, cloth), vec3(side * 0.25f, 1.3f, -0.45f),
              vec3(-112.0f, side * 18.0f, 0.0f), vec3(1.0f, 1.0f, 0.32f), CLOTH);
}

// A leather collar with metal rims and spikes pointing out all round.
void Collar(ModelBuilder& b, const Color& leather, const Color& spike, int spikes, float spikeSize, bool twoRows) {
    Band(b, leather, 0.55f, 1.05f);
    for (float z : {0.26f, -0.26f})
        b.Add(Geometry::Torus(1.07f, 0.05f, 36, 8, spike), vec3(0.0f, 0.0f, z), vec3(90.0f, 0.0f, 0.0f), vec3(1.0f),
              METAL);
    const int rows = twoRows ? 2 : 1;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < spikes; ++i) {
            // The second row is turned by half a step, so its spikes stand between those of the
            // first. With 8 spikes that is 22.5 degrees.
            const float a = (float(i) + 0.5f * float(row)) * 360.0f / float(spikes);
            const float r = glm::radians(a);
            const float z = twoRows ? (row == 0 ? 0.13f : -0.13f) : 0.0f;
            // Puts a spike's base at 1.22 - 0.05 * spikeSize, just under the leather's surface at
            // 1.25. For a size of 0.3 the centre is at 1.355 and the base at 1.205.
            const float out = 1.22f + spikeSize * 0.45f;
            // Cones point along y, while angle 0 here is along x, hence the turn by a - 90.
            b.Add(Geometry::Cone(spikeSize * 0.34f, spikeSize, 12, spike),
                  vec3(std::cos(r) * out, std::sin(r) * out, z), vec3(0.0f, 0.0f, a - 90.0f), vec3(1.0f), METAL);
        }
}

using Maker = std::function<void(ModelBuilder&)>;

// A vector rather than a map, so the order written here is the order Names returns. The part
// before the slash matters too: PartOf uses it to choose the body part.
const std::vector<std::pair<std::string, Maker>>& Makers() {
    // A static, so the lambdas below can take its address without a capture.
    static const Color kWhiteDots = kWhite;
    static const std::vector<std::pair<std::string, Maker>> makers = {
        {"Helmets/CowboyHat", CowboyHat},
        {"Helmets/FiremanHelmet", FiremanHelmet},
        {"Helmets/Mohawk", Mohawk},
        {"Helmets/RastafarianHat", RastaHat},
        {"Helmets/VikingHelmet", VikingHelmet},
        {"Helmets/HelmetRoman", RomanHelmet},
        {"Helmets/HelmetWizardHat", WizardHat},
        {"Neck/BowTieBlue", [](ModelBuilder& b) { BowTie(b, Rgb(0x2F6FE0), nullptr); }},
        {"Neck/BowTieGold", [](ModelBuilder& b) { BowTie(b, Rgb(0xE8B23A), nullptr); }},
        {"Neck/BowTieGreen", [](ModelBuilder& b) { BowTie(b, Rgb(0x2FA84A), nullptr); }},
        {"Neck/BowTiePink", [](ModelBuilder& b) { BowTie(b, Rgb(0xFF7EB6), nullptr); }},
        {"Neck/BowTieBlackDots", [](ModelBuilder& b) { BowTie(b, Rgb(0x24222A), &kWhiteDots); }},
        {"Neck/BowTieRedDots", [](ModelBuilder& b) { BowTie(b, Rgb(0xD62828), &kWhiteDots); }},
        {"Neck/Pendant1", GoldPendant},
        {"Neck/Pendant2", GlassPendant},
        {"Neck/Pendant3",
         [](ModelBuilder& b) {
             Chain(b, kGold);
             Gem(b, Rgb(0xD3122F), kGold, vec3(0.24f, 0.3f, 0.14f));
         }},
        {"Neck/Pendant4",
         [](ModelBuilder& b) {
             Chain(b, kGold);
             Gem(b, Rgb(0x17B25A), kGold, vec3(0.26f, 0.3f, 0.14f));
         }},
        {"Neck/PendantBlueCrystal", CrystalPendant},
        {"Neck/PendantHorusEye", HorusPendant},
        {"Neck/PendantDragon", DragonPendant},
        {"Neck/PendantHollowCrystalAndFire", FireCrystalPendant},
        {"Neck/NeckArmorDragon",
         [](ModelBuilder& b) {
             NeckArmour(b, Rgb(0x8A1E22), kGold, false);
             // Set in the armour's own frame rather than Jewel()'s: z = 1.46 is in front of the
             // lower row's front plate.
             DragonEmblem(b, ModelBuilder::Trs(vec3(0.0f, -0.1f, 1.46f), vec3(-10.0f, 0.0f, 0.0f), vec3(1.4f)));
         }},
        // The steel armour's model carries the gold-and-silver name, and the gold armour's the steel
        // name: each looks as the item it dresses is called.
        {"Neck/NeckArmorGoldSilver", [](ModelBuilder& b) { NeckArmour(b, kSteel, kSteelDark, true); }},
        {"Neck/NeckArmorSteel",
         [](ModelBuilder& b) {
             NeckArmour(b, kGold, kGoldDark, false);
             // The stone sits at the height of the lower row, on its front plate.
             b.Add(Geometry::Sphere(1.0f, 8, 5, Rgb(0xD3122F)), vec3(0.0f, -0.28f, 1.42f), vec3(0.0f),
                   vec3(0.13f, 0.16f, 0.08f), GEM);
         }},
        {"Tail/BandanaRed", [](ModelBuilder& b) { Bandana(b, Rgb(0xD62828), kWhite); }},
        {"Tail/BandanaPink", [](ModelBuilder& b) { Bandana(b, Rgb(0xFF7EB6), kWhite); }},
        {"Tail/BandanaYellow", [](ModelBuilder& b) { Bandana(b, Rgb(0xFFC928), Rgb(0xC4541E)); }},
        {"Tail/BandanaSilver", [](ModelBuilder& b) { Bandana(b, Rgb(0xC3CAD3), Rgb(0x5C6572)); }},
        {"Tail/CollarWithMiniSpikesBlackSilver",
         [](ModelBuilder& b) { Collar(b, Rgb(0x232128), kSilver, 14, 0.3f, false); }},
        {"Tail/CollarWithMiniSpikesRedSteel",
         [](ModelBuilder& b) { Collar(b, Rgb(0xB3202A), kSteel, 14, 0.3f, false); }},
        {"Tail/CollarSpikedSteel", [](ModelBuilder& b) { Collar(b, Rgb(0x5B3A24), kSteel, 8, 0.55f, true); }},
        {"Tail/CollarSpikedDark", [](ModelBuilder& b) { Collar(b, Rgb(0x2A2730), Rgb(0x4A4756), 8, 0.55f, true); }},
    };
    return makers;
}

} // namespace

// Filled once from the table, so the names cannot drift from what Build knows. The reference stays
// valid for the rest of the program.
const std::vector<std::string>& WearableModels::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, maker] : Makers()) out.push_back(name);
        return out;
    }();
    return names;
}

// A linear search that makes a new model on each call and gives nullptr for a name outside the
// table.
std::shared_ptr<const engine::Model> WearableModels::Build(std::string_view name) {
    for (const auto& [n, maker] : Makers()) {
        if (n != name) continue;
        ModelBuilder b;
        maker(b);
        return b.Build();
    }
    return nullptr;
}

// Anything without one of the two prefixes counts as headwear. An unknown name also gives HEAD, so
// this cannot be used to test whether a name exists.
WearableModels::Part WearableModels::PartOf(std::string_view name) {
    if (name.starts_with("Neck/")) return Part::NECK;
    if (name.starts_with("Tail/")) return Part::TAIL;
    return Part::HEAD;
}

// The matrix puts a piece modelled at unit size into the frame of the body part it is worn on. The
// scale is that part's own measure, so one model fits each form.
glm::mat4 WearableModels::Socket(Part part, DragonModel::Form form) {
    const DragonModel::Measures m = DragonModel::MeasuresOf(form);
    switch (part) {
    case Part::NECK: {
        // The baby's head hides most of its short neck: its decorations sit at the neck's root.
        if (form == DragonModel::Form::BABY)
            return ModelBuilder::Trs(vec3(0.0f, -0.12f, 0.13f), vec3(-12.0f, 0.0f, 0.0f), vec3(m.neckRadius * 1.25f));
        // A little below the middle of the neck, at 42% of its length.
        return ModelBuilder::Trs(vec3(0.0f, m.neck * 0.42f, 0.0f), vec3(0.0f), vec3(m.neckRadius));
    }
    case Part::TAIL: {
        // Around the end of the first segment, clear of the body, where the tail is this thick.
        const float t = 0.85f;
        // The radius shrinks by a quarter over the segment's length. At 0.85 of the way it is 1 -
        // 0.2125 = 0.7875 of the tail's radius, so the band fits there and not at the root.
        const float r = m.tailRadius * (1.0f - 0.25f * t);
        return ModelBuilder::Trs(vec3(0.0f, 0.0f, -m.tailSegment * t), vec3(0.0f), vec3(r));
    }
    case Part::HEAD:
    default:
        // Stands 0.62 head sizes up, the offset SkullY subtracts, so hats shaped with SkullY meet
        // the skull. It also tips headwear back by 10 degrees.
        return ModelBuilder::Trs(vec3(0.0f, 0.62f * m.head, -0.05f * m.head), vec3(-10.0f, 0.0f, 0.0f), vec3(m.head));
    }
}

const std::vector<engine::Material>& WearableModels::Materials() {
    static const std::vector<engine::Material> materials = [] {
        // Three entries, one for each slot constant. A new slot would need the vector enlarged, or
        // the indexing below would run past its end.
        std::vector<engine::Material> m(3, engine::Material::Opaque(Color()));
        m[CLOTH].glossiness = 0.15f;
        m[METAL].glossiness = 0.85f;
        m[GEM].glossiness = 1.0f;
        m[GEM].emissive = Color(1.0f, 1.0f, 1.0f, 0.12f);
        return m;
    }();
    return materials;
}

void WearableModels::Register() {
    // Each callback keeps its own copy of the name, and the model is built when the callback runs.
    for (const std::string& name : Names()) engine::Assets::RegisterModel(name, [name] { return Build(name); });
}

} // namespace tolvane
