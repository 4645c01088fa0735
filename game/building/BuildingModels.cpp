/*
 * Assembles the 3D models of the building slots from simple coloured shapes: the structures, the
 * empty plot, the construction site, the gauge parts and the markers. Structure turns a level into
 * a share t from 0 to 1, and Make passes it to the function that draws the kind, where sizes and
 * counts grow with it. Each finished model is kept and shared, so its shapes are put together
 * once, on first request. Y points up and the ground lies at 0. The meshes are placed by their
 * centre, which is why heights are so often halved.
 */
#include "game/building/BuildingModels.h"

#include "engine/render/Geometry.h"
#include "engine/render/Model.h"
#include "engine/render/LodQueue.h"
#include "engine/render/ModelBuilder.h"
#include "game/building/BuildableItemsConfig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;

namespace {

const Color kBark = Color::FromRgb(0x8A5A3B), kBarkDark = Color::FromRgb(0x6E452C);
const Color kLeaf = Color::FromRgb(0x5DBB4C), kLeafLight = Color::FromRgb(0x8BD463),
            kLeafDark = Color::FromRgb(0x3F9A45);
// Shared by several models: changing kWood, for example, recolours the sawmill, the quarry's
// crane, the fishery hut, the gate posts and the beams of the site.
const Color kWood = Color::FromRgb(0xC48A55), kWoodLight = Color::FromRgb(0xE0AE72),
            kWoodDark = Color::FromRgb(0x8E5E35);
const Color kStone = Color::FromRgb(0xA7A9B0), kStoneDark = Color::FromRgb(0x7F838C),
            kStoneLight = Color::FromRgb(0xC9CBD1);
const Color kRoof = Color::FromRgb(0xE8655A), kDirt = Color::FromRgb(0xB08A5A), kSoil = Color::FromRgb(0x7A5532);
const Color kWater = Color::FromRgb(0x4FB6E8), kCream = Color::FromRgb(0xFFF3DC), kGold = Color::FromRgb(0xF2C14E);

// The radius is 1, so the scale given to Add is the ball's radius along each axis. The second
// count follows the first in whole numbers: 12 gives 12 * 2 / 3 + 2 = 10, and 7 gives 6.
engine::Mesh Ball(const Color& c, int seg = 10) { return Geometry::Sphere(1.0f, seg, seg * 2 / 3 + 2, c); }

// A fruit tree: a trunk and a crown of balls that grows fuller with the level, hung with fruit.
void FruitTree(ModelBuilder& b, float t, const Color& crown, const Color& fruit, float fruitSize, int fruits,
               bool ring) {
    // From t = 0 to 1 the trunk rises from 2.4 to 3.8 and the crown's radius from 1.5 to 2.4. The
    // other parts are placed from these two, so the tree keeps its shape as it grows.
    const float h = 2.4f + 1.4f * t, r = 1.5f + 0.9f * t;
    b.Add(Geometry::Cylinder(0.28f + 0.12f * t, h, 8, 0.0f, kBark), glm::vec3(0, h * 0.5f, 0));
    b.Add(Geometry::Cone(0.55f, 0.7f, 7, kBarkDark), glm::vec3(0, 0.3f, 0));
    b.Add(Ball(crown, 12), glm::vec3(0, h + r * 0.55f, 0), glm::vec3(0), glm::vec3(r));
    // Three puffs at first and seven at the top level. The cast drops the fraction, so the last
    // one appears at t = 1 exactly.
    const int puffs = 3 + int(t * 4.0f);
    for (int i = 0; i < puffs; ++i) {
        // Splits the full circle evenly among the puffs, while i % 2 below alternates their tint
        // and i % 3 steps through three heights.
        const float a = float(i) * 6.2831853f / float(puffs);
        const Color c = Color::Lerp(crown, kLeafLight, 0.2f * float(i % 2));
        b.Add(Ball(c, 9),
              glm::vec3(std::cos(a) * r * 0.8f, h + r * (0.25f + 0.2f * float(i % 3)), std::sin(a) * r * 0.8f),
              glm::vec3(0), glm::vec3(r * 0.6f));
    }
    // The angle step of 2.39996 is the golden angle in radians, which spreads any number of fruits
    // without lining them up. (i * 7) % 5 runs 0, 2, 4, 1, 3, so neighbours hang at different
    // heights.
    for (int i = 0; i < fruits; ++i) {
        // Hung on the outside of the crown, where the eye finds them.
        const float a = float(i) * 2.39996f, y = h + r * (0.05f + 0.6f * float((i * 7) % 5) / 5.0f);
        // The puffs reach out to 0.8 + 0.6 = 1.4 crown radii. A fruit centred at 1.3 stays
        // attached to the crown and still pokes out by its own size.
        const glm::vec3 at(std::cos(a) * r * 1.3f, y, std::sin(a) * r * 1.3f);
        if (ring)
            b.Add(Geometry::Torus(fruitSize * 0.8f, fruitSize * 0.45f, 12, 8, fruit), at,
                  glm::vec3(90, 0, float(i) * 40.0f));
        else
            b.Add(Ball(fruit, 8), at, glm::vec3(0), glm::vec3(fruitSize));
    }
}

// A planted field: furrows of soil with rows of the crop, more and bigger as the field rises.
void Field(ModelBuilder& b, float t, const Color& crop, const Color& stripe, float size) {
    b.Add(Geometry::RoundedBox(glm::vec3(6.6f, 0.25f, 6.6f), 0.1f, 2, kSoil), glm::vec3(0, 0.1f, 0));
    // Between three and five rows. The spacing below divides by rows - 1, so there must be at
    // least two.
    const int rows = 3 + int(t * 2.0f);
    for (int r = 0; r < rows; ++r) {
        // Spreads the rows from -2.6 to 2.6 whatever their number: three rows lie 2.6 apart, five
        // lie 1.3 apart.
        const float z = -2.6f + 5.2f * float(r) / float(rows - 1);
        b.Add(Geometry::Box(glm::vec3(6.2f, 0.12f, 0.3f), kLeafDark), glm::vec3(0, 0.28f, z));
        for (int i = 0; i < 3; ++i) {
            // Odd rows are shifted by 0.3, so the crops do not stand in a strict grid.
            const float x = -2.0f + 2.0f * float(i) + 0.3f * float(r % 2);
            // Grows from 0.7 to 1.2 times the given size; a pumpkin of 0.42 goes from about 0.29
            // to 0.50.
            const float s = size * (0.7f + 0.5f * t);
            b.Add(Ball(crop, 10), glm::vec3(x, 0.3f + s * 0.7f, z), glm::vec3(0), glm::vec3(s * 1.15f, s * 0.85f, s));
            // A thin slab through the middle of the crop. Its corners reach past the rounded ball,
            // and those parts show as the stripe.
            b.Add(Geometry::Box(glm::vec3(0.08f, s * 1.5f, s * 2.0f), stripe), glm::vec3(x, 0.3f + s * 0.7f, z));
            b.Add(Geometry::Cylinder(0.06f, 0.3f, 5, 0.0f, kLeafDark), glm::vec3(x, 0.35f + s * 1.5f, z));
        }
    }
    // A little fence that closes in as the field is improved.
    const int posts = 4 + int(t * 8.0f);
    // Four posts at t = 0 and twelve at t = 1, on a circle of radius 4.2 whatever the count, so
    // the gaps narrow with the level.
    for (int i = 0; i < posts; ++i) {
        const float a = float(i) * 6.2831853f / float(posts);
        b.Add(Geometry::Cylinder(0.08f, 0.8f, 6, 0.0f, kWoodLight),
              glm::vec3(std::cos(a) * 4.2f, 0.4f, std::sin(a) * 4.2f));
    }
}

// Draws a box with a pointed roof; y is the height of its floor, not of its centre.
void Roofed(ModelBuilder& b, glm::vec3 size, float y, const Color& walls, const Color& roof) {
    b.Add(Geometry::RoundedBox(size, 0.12f, 2, walls), glm::vec3(0, y + size.y * 0.5f, 0));
    // A cone with four sides is a pyramid, and the 45 degree turn lines its edges up with the
    // walls. Half the diagonal of a square is 0.71 of its side, so a radius of 0.78 leaves small
    // eaves. The longer wall sets the size.
    b.Add(Geometry::Cone(std::max(size.x, size.z) * 0.78f, size.y * 0.8f, 4, roof),
          glm::vec3(0, y + size.y + size.y * 0.4f, 0), glm::vec3(0, 45, 0));
}

void Sawmill(ModelBuilder& b, float t) {
    Roofed(b, glm::vec3(3.6f + t, 2.4f + 0.8f * t, 3.0f), 0.0f, kWood, kRoof);
    // The saw blade, a flat disc turned on its edge. The wall stands at 1.8 + 0.5 * t, so the
    // blade keeps 0.8 away from it as the house widens, and its radius of at most 1.3 stays clear
    // of the ground.
    b.Add(Geometry::Cylinder(1.0f + 0.3f * t, 0.12f, 20, 0.0f, kStoneLight), glm::vec3(2.6f + t * 0.5f, 1.4f, 0),
          glm::vec3(0, 0, 90));
    // Over the sawmill's five levels t is 0, 0.25, 0.5, 0.75 and 1, which gives 2, 3, 4, 5 and 7
    // logs.
    const int logs = 2 + int(t * 5.0f);
    for (int i = 0; i < logs; ++i)
        b.Add(Geometry::Cylinder(0.32f, 3.2f, 10, 0.05f, i % 2 ? kBark : kWoodDark),
              glm::vec3(-0.6f + 0.66f * float(i % 3), 0.32f + 0.6f * float(i / 3), 2.6f), glm::vec3(0, 0, 90));
}

void Quarry(ModelBuilder& b, float t) {
    b.Add(Geometry::RoundedBox(glm::vec3(6.4f, 0.2f, 6.4f), 0.08f, 2, kDirt), glm::vec3(0, 0.1f, 0));
    const int rocks = 3 + int(t * 5.0f);
    for (int i = 0; i < rocks; ++i) {
        // Rocks cycle through three distances from the middle: 0.8, 1.6 and 2.4.
        const float a = float(i) * 2.1f, r = 0.8f + 1.6f * float(i % 3) / 2.0f;
        // (i * 5) % 3 runs 0, 2, 1, so base sizes go 0.6, 1.3, 0.95 and the biggest rocks do not
        // follow the order of placing. The height is set from s too, which keeps each rock partly
        // sunk in the ground.
        const float s = 0.6f + 0.35f * float((i * 5) % 3) + 0.3f * t;
        b.Add(Ball(i % 2 ? kStone : kStoneDark, 7), glm::vec3(std::cos(a) * r, s * 0.6f, std::sin(a) * r),
              glm::vec3(float(i) * 20, 0, 0), glm::vec3(s, s * 0.8f, s * 1.1f));
    }
    // A crane of timber that grows taller with the level.
    const float h = 3.0f + 2.0f * t;
    b.Add(Geometry::Cylinder(0.15f, h, 8, 0.0f, kWood), glm::vec3(-2.6f, h * 0.5f, -2.6f));
    // The arm sits on top of the post and spans x from -2.7 to 0.3, with the load below near its
    // free end. Both take their height from h and rise with the post.
    b.Add(Geometry::Box(glm::vec3(3.0f, 0.18f, 0.18f), kWood), glm::vec3(-1.2f, h, -2.6f));
    b.Add(Geometry::Box(glm::vec3(0.6f, 0.5f, 0.6f), kStoneLight), glm::vec3(0.1f, h - 1.2f, -2.6f));
    b.Add(Geometry::RoundedBox(glm::vec3(1.4f, 0.6f, 0.9f), 0.1f, 2, kWoodDark), glm::vec3(2.3f, 0.5f, -2.0f));
}

void Fishery(ModelBuilder& b, float t) {
    // A jetty over a little pool, a hut and hanging fish.
    b.Add(Geometry::Cylinder(2.6f, 0.15f, 20, 0.0f, kWater), glm::vec3(1.0f, 0.08f, 0));
    // Planks 0.7 wide set 0.75 apart leave narrow gaps between them. Pool and jetty keep their
    // size; the hut and the number of fish follow the level.
    for (int i = 0; i < 5; ++i)
        b.Add(Geometry::Box(glm::vec3(0.7f, 0.12f, 2.2f), kWoodLight),
              glm::vec3(-1.8f + 0.75f * float(i), 0.35f, -2.2f));
    Roofed(b, glm::vec3(2.2f + 0.6f * t, 1.8f + 0.6f * t, 2.0f), 0.0f, kWood, Color::FromRgb(0x4F8FD8));
    // One fish at t = 0 and five at t = 1, hung in a line beside the jetty.
    const int fish = 1 + int(t * 4.0f);
    for (int i = 0; i < fish; ++i)
        b.Add(Ball(Color::FromRgb(0x7FC4E8), 8), glm::vec3(-1.6f + 0.5f * float(i), 1.2f, -3.2f), glm::vec3(0),
              glm::vec3(0.32f, 0.16f, 0.1f));
    b.Add(Geometry::Cylinder(0.06f, 3.2f, 5, 0.0f, kWoodDark), glm::vec3(2.6f, 1.8f, -1.0f), glm::vec3(0, 0, -30));
}

void DiamondsMine(ModelBuilder& b, float t) {
    // The ball's centre is near the ground, so its lower half is mostly buried and the rest shows
    // as a mound. The mound grows by t in height.
    b.Add(Ball(kStoneDark, 12), glm::vec3(0, 0.8f, 0), glm::vec3(0), glm::vec3(3.2f, 2.4f + t, 3.0f));
    b.Add(Geometry::RoundedBox(glm::vec3(2.0f, 2.2f, 0.4f), 0.1f, 2, Color::FromRgb(0x2B2230)),
          glm::vec3(0, 1.1f, 2.75f));
    b.Add(Geometry::Box(glm::vec3(2.4f, 0.3f, 0.4f), kWoodDark), glm::vec3(0, 2.3f, 2.85f));
    // Runs for -1 and 1 only: a post on either side of the entrance.
    for (int s = -1; s <= 1; s += 2)
        b.Add(Geometry::Box(glm::vec3(0.3f, 2.3f, 0.4f), kWoodDark), glm::vec3(1.1f * float(s), 1.15f, 2.85f));
    // The mine has three levels, so t is 0, 0.5 or 1 and the gems number 2, 5 or 8.
    const int gems = 2 + int(t * 6.0f);
    for (int i = 0; i < gems; ++i) {
        const float a = float(i) * 1.3f;
        b.Add(Geometry::Cone(0.35f, 0.9f, 5, Color::FromRgb(i % 2 ? 0x7FE6FF : 0xC59BFF)),
              glm::vec3(std::cos(a) * 2.6f, 1.6f + 1.2f * float(i % 3) / 2.0f + t, std::sin(a) * 2.2f),
              glm::vec3(float(i) * 25, 0, 20));
    }
    b.Add(Geometry::Box(glm::vec3(1.2f, 0.6f, 0.9f), kWood), glm::vec3(1.6f, 0.3f, 3.6f));
}

void Flowerbed(ModelBuilder& b, float t) {
    b.Add(Geometry::Cylinder(2.6f + 0.4f * t, 0.4f, 20, 0.08f, kStoneLight), glm::vec3(0, 0.2f, 0));
    // The soil is 0.2 narrower than the stone and its top slightly higher, 0.455 against 0.4, so
    // it shows inside a stone rim and the two surfaces do not coincide.
    b.Add(Geometry::Cylinder(2.4f + 0.4f * t, 0.45f, 20, 0.0f, kSoil), glm::vec3(0, 0.23f, 0));
    const Color petals[5] = {Color::FromRgb(0xFF8FB5), Color::FromRgb(0xFFE066), Color::FromRgb(0xFFFFFF),
                             Color::FromRgb(0xB79BFF), Color::FromRgb(0xFF9F5A)};
    // From 6 flowers to 24; over five levels 6, 10, 15, 19 and 24.
    const int flowers = 6 + int(t * 18.0f);
    for (int i = 0; i < flowers; ++i) {
        // The square root spreads the flowers evenly over the disc; without it they would crowd at
        // the centre. The first stands in the middle, and the share stays below 1, so they remain
        // within the soil, which is 0.4 wider than this limit.
        const float a = float(i) * 2.39996f, r = std::sqrt(float(i) / float(flowers)) * (2.0f + 0.4f * t);
        const glm::vec3 at(std::cos(a) * r, 0.45f, std::sin(a) * r);
        b.Add(Geometry::Cylinder(0.05f, 0.7f, 4, 0.0f, kLeafDark), at + glm::vec3(0, 0.35f, 0));
        b.Add(Ball(petals[i % 5], 7), at + glm::vec3(0, 0.75f, 0), glm::vec3(0), glm::vec3(0.3f, 0.18f, 0.3f));
    }
}

// Takes no t, because the firebowl's top level is 1 and it has a single look.
void Firebowl(ModelBuilder& b) {
    b.Add(Geometry::Cylinder(0.35f, 1.6f, 10, 0.05f, kStoneDark), glm::vec3(0, 0.8f, 0));
    // The bowl is turned from a profile and set at 1.6, the top of the stem below it.
    b.Add(Geometry::Lathe({{0.2f, 0.0f, 0, 1}, {1.3f, 0.5f, 0.6f, 0.4f}, {1.5f, 1.0f, 0.2f, 1.0f}}, 18,
                          Color::FromRgb(0x3B3F4A)),
          glm::vec3(0, 1.6f, 0));
    b.Add(Ball(Color::FromRgb(0xFF9A2E), 10), glm::vec3(0, 2.5f, 0), glm::vec3(0), glm::vec3(0.9f, 1.1f, 0.9f));
    b.Add(Geometry::Cone(0.6f, 1.6f, 10, Color::FromRgb(0xFFD65C)), glm::vec3(0, 3.1f, 0));
}

void FairyPond(ModelBuilder& b, float t) {
    b.Add(Geometry::Cylinder(2.8f + 0.3f * t, 0.35f, 24, 0.1f, kStoneLight), glm::vec3(0, 0.15f, 0));
    // The water is 0.3 narrower than the stone and its top lies at 0.39, just above the rim. The
    // pads at 0.42 rest right on it, so these heights have to move together.
    b.Add(Geometry::Cylinder(2.5f + 0.3f * t, 0.38f, 24, 0.0f, Color::FromRgb(0x8FD8F2)), glm::vec3(0, 0.2f, 0));
    const int pads = 2 + int(t * 4.0f);
    for (int i = 0; i < pads; ++i) {
        const float a = float(i) * 2.3f;
        b.Add(Geometry::Cylinder(0.45f, 0.05f, 10, 0.0f, kLeaf),
              glm::vec3(std::cos(a) * 1.6f, 0.42f, std::sin(a) * 1.5f));
    }
    // Toadstools and glowing sparks about the rim.
    const int stools = 1 + int(t * 4.0f);
    // At 3.3 the toadstools stand outside the rim, which reaches 3.1 at most. Steps of 1.25
    // radians are close to a fifth of a circle, so the full five go evenly round.
    for (int i = 0; i < stools; ++i) {
        const float a = float(i) * 1.25f + 0.5f;
        const glm::vec3 at(std::cos(a) * 3.3f, 0, std::sin(a) * 3.3f);
        b.Add(Geometry::Cylinder(0.12f, 0.6f, 6, 0.0f, kCream), at + glm::vec3(0, 0.3f, 0));
        b.Add(Ball(Color::FromRgb(0xC59BFF), 8), at + glm::vec3(0, 0.65f, 0), glm::vec3(0),
              glm::vec3(0.4f, 0.22f, 0.4f));
    }
    // Three to eight sparks, floating at heights of 1.2, 1.6 and 2.0 in turn.
    for (int i = 0; i < 3 + int(t * 5.0f); ++i) {
        const float a = float(i) * 0.9f;
        b.Add(Ball(Color::FromRgb(0xFFF6A0), 6),
              glm::vec3(std::cos(a) * 1.2f, 1.2f + 0.4f * float(i % 3), std::sin(a) * 1.2f), glm::vec3(0),
              glm::vec3(0.1f));
    }
}

// Has one look, as the entrance's top level is 1.
void RunnerGate(ModelBuilder& b) {
    // A wooden arch with a track sign: the way to the runner.
    for (int i = 0; i < 2; ++i) {
        const float s = i ? 1.0f : -1.0f;
        b.Add(Geometry::Cylinder(0.35f, 5.0f, 12, 0.1f, kWood), glm::vec3(s * 2.6f, 2.5f, 0));
        b.Add(Geometry::Cone(0.6f, 0.9f, 12, kRoof), glm::vec3(s * 2.6f, 5.4f, 0));
    }
    b.Add(Geometry::RoundedBox(glm::vec3(6.4f, 1.3f, 0.4f), 0.2f, 3, kWoodLight), glm::vec3(0, 4.3f, 0));
    const Color stripes[3] = {Color::FromRgb(0xF46B5E), Color::FromRgb(0xFFD65C), Color::FromRgb(0x5FB8FF)};
    // The board's face is at 0.2 and the stripes reach 0.27, so they stand out from it instead of
    // sharing its surface.
    for (int i = 0; i < 3; ++i)
        b.Add(Geometry::RoundedBox(glm::vec3(1.4f, 0.5f, 0.1f), 0.1f, 2, stripes[i]),
              glm::vec3(-1.7f + 1.7f * float(i), 4.3f, 0.22f));
    for (int i = 0; i < 6; ++i)
        b.Add(Geometry::RoundedBox(glm::vec3(4.0f, 0.1f, 0.7f), 0.05f, 2, Color::FromRgb(0xD9C7A5)),
              glm::vec3(0, 0.05f, 1.2f + 1.1f * float(i)));
}

// Expects t between 0 and 1; the counts and sizes in the drawing functions are laid out for that
// range.
std::shared_ptr<const engine::Model> Make(BuildableItems kind, float t) {
    ModelBuilder b;
    switch (kind) {
    case BuildableItems::APPLE_TREE:
    case BuildableItems::TEST_APPLE_TREE:
        FruitTree(b, t, kLeaf, Color::FromRgb(0xE8403A), 0.28f, 2 + int(t * 10.0f), false);
        break;
    case BuildableItems::AVOCADO_TREE:
        FruitTree(b, t, kLeafDark, Color::FromRgb(0x6B8E23), 0.32f, 2 + int(t * 8.0f), false);
        break;
    case BuildableItems::DONUTS_TREE:
        FruitTree(b, t, Color::FromRgb(0x9BD07A), Color::FromRgb(0xFF8FB5), 0.3f, 2 + int(t * 8.0f), true);
        break;
    case BuildableItems::PUMPKIN_FIELD: Field(b, t, Color::FromRgb(0xF08A24), Color::FromRgb(0xD46A12), 0.42f); break;
    case BuildableItems::WATERMELON_FIELD:
        Field(b, t, Color::FromRgb(0x3E9B3A), Color::FromRgb(0x9ED86A), 0.45f);
        break;
    case BuildableItems::SAWMILL: Sawmill(b, t); break;
    case BuildableItems::QUARRY: Quarry(b, t); break;
    case BuildableItems::FISHERY: Fishery(b, t); break;
    case BuildableItems::DIAMONDS_MINE: DiamondsMine(b, t); break;
    case BuildableItems::FLOWERBED: Flowerbed(b, t); break;
    case BuildableItems::FIREBOWL: Firebowl(b); break;
    case BuildableItems::FAIRY_POND: FairyPond(b, t); break;
    case BuildableItems::DRAGON_RUNNER_ENTRANCE: RunnerGate(b); break;
    // A plain block for kinds without a shape of their own, such as NONE and Test1, so the model
    // is not empty.
    default: b.Add(Geometry::RoundedBox(glm::vec3(2.0f), 0.3f, 3, kWoodLight), glm::vec3(0, 1.0f, 0)); break;
    }
    return b.Build();
}

// The static belongs to one instance of the template, and each lambda has its own type, so each
// caller below gets its own model. Two calls passing the same type, such as function pointers of
// one signature, would share the first one's result.
template <class F> std::shared_ptr<const engine::Model> Cached(F make) {
    static std::shared_ptr<const engine::Model> m = make();
    return m;
}

} // namespace

std::shared_ptr<const engine::Model> BuildingModels::Structure(BuildableItems kind, int32_t level) {
    static std::map<std::pair<int, int>, std::shared_ptr<const engine::Model>> cache;
    // The placeholder configuration has a top level of 0. Raising it to 1 keeps the clamp's upper
    // bound from falling below its lower one, which is undefined.
    const int32_t maxLevel = std::max(1, BuildableItemsConfig::GetConfig(kind).maxLevel);
    // Comes before the lookup, so levels 0 and 1, or a level above the top, share one entry
    // instead of building the same model again.
    level = std::clamp(level, 1, maxLevel);
    // A new key starts as a null pointer, which marks a model still to be built. Level 1 of 5 then
    // gives t = 0, level 3 gives 0.5 and level 5 gives 1. A kind with one level takes t = 1, which
    // also avoids dividing by 0.
    auto& slot = cache[{int(kind), level}];
    // Coarser versions for the map, where a whole village of them shows at once.
    if (!slot)
        slot = engine::LodQueue::WithLods(
            *Make(kind, maxLevel > 1 ? float(level - 1) / float(maxLevel - 1) : 1.0f), 2, 0.3f, 1.5f);
    return slot;
}

std::shared_ptr<const engine::Model> BuildingModels::Plot() {
    return Cached([] {
        ModelBuilder b;
        // A patch of raked earth with four little stakes and a string around.
        b.Add(Geometry::RoundedBox(glm::vec3(7.0f, 0.16f, 7.0f), 0.08f, 2, kDirt), glm::vec3(0, 0.04f, 0));
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the side along x and i / 2 the side along z, so four passes reach the
            // four corners.
            const float sx = i % 2 ? 1.0f : -1.0f, sz = i / 2 ? 1.0f : -1.0f;
            b.Add(Geometry::Cylinder(0.1f, 0.9f, 8, 0.02f, kWoodLight), glm::vec3(sx * 3.3f, 0.45f, sz * 3.3f));
            b.Add(Ball(Color::FromRgb(0xF46B5E), 6), glm::vec3(sx * 3.3f, 0.95f, sz * 3.3f), glm::vec3(0),
                  glm::vec3(0.12f));
        }
        for (int i = 0; i < 4; ++i) {
            // The first two strings run along x and the other two along z. Each is 6.6 long, the
            // distance between stakes at -3.3 and 3.3.
            const bool alongX = i < 2;
            const float s = i % 2 ? 1.0f : -1.0f;
            b.Add(Geometry::Box(alongX ? glm::vec3(6.6f, 0.03f, 0.03f) : glm::vec3(0.03f, 0.03f, 6.6f), kCream),
                  alongX ? glm::vec3(0, 0.8f, s * 3.3f) : glm::vec3(s * 3.3f, 0.8f, 0));
        }
        // The furrows reach 0.15, just above the earth's top at 0.12, so they stay visible.
        for (int i = 0; i < 3; ++i)
            b.Add(Geometry::Box(glm::vec3(6.0f, 0.04f, 0.25f), Color::FromRgb(0x9C7849)),
                  glm::vec3(0, 0.13f, -2.0f + 2.0f * float(i)));
        // Twenty of them lie about the map: coarser ones for the distance.
        return engine::LodQueue::WithLods(*b.Build(), 2, 0.3f, 1.5f);
    });
}

// Depends on neither kind nor level: one site model serves whatever is being built.
std::shared_ptr<const engine::Model> BuildingModels::Site() {
    return Cached([] {
        ModelBuilder b;
        // Scaffolding over a dug plot, a stack of planks and a pile of stones.
        b.Add(Geometry::RoundedBox(glm::vec3(7.0f, 0.2f, 7.0f), 0.08f, 2, kSoil), glm::vec3(0, 0.05f, 0));
        for (int i = 0; i < 4; ++i) {
            const float sx = i % 2 ? 1.0f : -1.0f, sz = i / 2 ? 1.0f : -1.0f;
            b.Add(Geometry::Cylinder(0.12f, 3.2f, 6, 0.0f, kWoodLight), glm::vec3(sx * 2.4f, 1.6f, sz * 2.4f));
        }
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 2; ++i) {
                // k is the tier, with beams at 1.4 and 2.9, both below the tops of the 3.2 poles;
                // i picks opposite sides.
                const float s = i ? 1.0f : -1.0f, y = 1.4f + 1.5f * float(k);
                b.Add(Geometry::Box(glm::vec3(5.0f, 0.14f, 0.3f), kWood), glm::vec3(0, y, s * 2.4f));
                b.Add(Geometry::Box(glm::vec3(0.3f, 0.14f, 5.0f), kWood), glm::vec3(s * 2.4f, y, 0));
            }
        // Each plank lies 0.15 higher than the last and is turned 7 degrees more, so the stack
        // looks loosely piled.
        for (int i = 0; i < 4; ++i)
            b.Add(Geometry::Box(glm::vec3(2.4f, 0.14f, 0.4f), i % 2 ? kWoodLight : kWood),
                  glm::vec3(-1.2f, 0.25f + 0.15f * float(i), 3.3f), glm::vec3(0, float(i) * 7.0f, 0));
        // Three stones at the bottom and two above them, from i % 3 and i / 3.
        for (int i = 0; i < 5; ++i)
            b.Add(Ball(i % 2 ? kStone : kStoneDark, 6),
                  glm::vec3(1.6f + 0.4f * float(i % 3), 0.3f + 0.25f * float(i / 3), 3.0f), glm::vec3(0),
                  glm::vec3(0.4f));
        b.Add(Geometry::RoundedBox(glm::vec3(0.9f, 0.7f, 0.7f), 0.1f, 2, Color::FromRgb(0xFFD65C)),
              glm::vec3(-2.9f, 0.4f, -2.9f));
        return b.Build();
    });
}

std::shared_ptr<const engine::Model> BuildingModels::GaugeTube() {
    return Cached([] {
        ModelBuilder b;
        // The two end caps sit at 0 and 2, which fixes the gauge's length; the glass is 2.0 high
        // to match.
        b.Add(Geometry::Cylinder(0.5f, 0.12f, 16, 0.0f, kWoodDark), glm::vec3(0, 0.0f, 0));
        b.Add(Geometry::Cylinder(0.5f, 0.12f, 16, 0.0f, kWoodDark), glm::vec3(0, 2.0f, 0));
        return b.Build();
    });
}

// This mesh is centred on its own origin, unlike the caps, so it has to be raised by 1 to fill the
// space between them.
std::shared_ptr<const engine::Model> BuildingModels::GaugeGlass() {
    return Cached(
        [] { return engine::Model::FromMesh(Geometry::Cylinder(0.55f, 2.0f, 16, 0.0f, Color::FromRgb(0xFFFFFF))); });
}

std::shared_ptr<const engine::Model> BuildingModels::GaugeFill() {
    // A unit-high column: the gauge scales it to the share done.
    return Cached(
        [] { return engine::Model::FromMesh(Geometry::Cylinder(0.4f, 1.0f, 16, 0.0f, Color::FromRgb(0x6EDB6E))); });
}

std::shared_ptr<const engine::Model> BuildingModels::ReadyMarker() {
    return Cached([] {
        ModelBuilder b;
        // Turned upside down, the cone has its tip at 0, so the marker's origin is the point it
        // shows. The ball's underside at 0.75 overlaps the cone's wide end at 0.9 and leaves no
        // gap.
        b.Add(Geometry::Cone(0.5f, 0.9f, 12, kGold), glm::vec3(0, 0.45f, 0), glm::vec3(180, 0, 0));
        b.Add(Ball(kGold, 12), glm::vec3(0, 1.3f, 0), glm::vec3(0), glm::vec3(0.55f));
        return b.Build();
    });
}

// A radius of 4.4 clears the sides of the plot, which lie 3.5 from its centre, while the plot's
// corners reach about 4.95 and stick out past the ring.
std::shared_ptr<const engine::Model> BuildingModels::HighlightRing() {
    return Cached(
        [] { return engine::Model::FromMesh(Geometry::Torus(4.4f, 0.14f, 40, 6, Color::FromRgb(0xFFF3A0))); });
}

} // namespace tolvane
