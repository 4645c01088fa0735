/*
 * Builds the ball and coin models from simple shapes and shares the finished ones. Ball looks in a
 * cache indexed by the enum value and calls Make only for an empty slot; Coin keeps a single model
 * the same way. Callers get shared pointers to const models, so one model can serve many objects.
 */
#include "game/minigames/fetch/BallModels.h"

#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"

#include <array>
#include <cmath>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;

namespace {

constexpr float kR = 0.5f;

std::shared_ptr<const engine::Model> Make(Balls ball) {
    ModelBuilder b;
    switch (ball) {
    case Balls::SOCCER: {
        b.Add(Geometry::Sphere(kR, 20, 14, Color::FromRgb(0xF7F7F2)), glm::vec3(0));
        // Black patches on the twelve faces of a dodecahedron.
        const float g = 1.618034f;
        // These are the corners of an icosahedron, which point along the face normals of a
        // dodecahedron. They are not unit length (about 1.9), so each is normalized before use.
        const std::array<glm::vec3, 12> dirs{glm::vec3(0, 1, g), {0, -1, g}, {0, 1, -g}, {0, -1, -g},
                                             {1, g, 0},          {-1, g, 0}, {1, -g, 0}, {-1, -g, 0},
                                             {g, 0, 1},          {-g, 0, 1}, {g, 0, -1}, {-g, 0, -1}};
        for (const glm::vec3& d : dirs) {
            const glm::vec3 n = glm::normalize(d);
            // Pitch is the angle away from straight up and yaw the heading around Y. Tilting the
            // up axis by pitch about X and then turning it by yaw about Y gives n: for +X both are
            // 90 degrees.
            const float pitch = glm::degrees(std::acos(n.y));
            const float yaw = glm::degrees(std::atan2(n.x, n.z));
            // Five sides make the patch a pentagon.
            b.Add(Geometry::Cylinder(0.17f, 0.04f, 5, 0.0f, Color::FromRgb(0x222222)), n * (kR - 0.005f),
                  glm::vec3(pitch, yaw, 0.0f));
        }
        break;
    }
    case Balls::EYE:
        b.Add(Geometry::Sphere(kR, 20, 14, Color::FromRgb(0xFBF6EE)), glm::vec3(0));
        b.Add(Geometry::Sphere(0.22f, 14, 10, Color::FromRgb(0x3E9BE0)), glm::vec3(0, 0, kR - 0.14f), glm::vec3(0),
              glm::vec3(1, 1, 0.6f));
        b.Add(Geometry::Sphere(0.11f, 12, 8, Color::FromRgb(0x111111)), glm::vec3(0, 0, kR - 0.03f), glm::vec3(0),
              glm::vec3(1, 1, 0.5f));
        for (int i = 0; i < 5; ++i)
            b.Add(Geometry::Capsule(0.012f, 0.25f, 4, 1, Color::FromRgb(0xD9413A)),
                  glm::vec3(std::cos(float(i) * 1.3f) * 0.3f, std::sin(float(i) * 1.3f) * 0.3f, 0.37f),
                  glm::vec3(0, 0, float(i) * 75.0f));
        break;
    case Balls::YOYO:
        // A turn of 90 degrees about Z lays the cylinder's upright axis along X, so the two discs
        // stand side by side with the thin axle between them.
        b.Add(Geometry::Cylinder(kR, 0.22f, 20, 0.06f, Color::FromRgb(0xE84B8A)), glm::vec3(0.14f, 0, 0),
              glm::vec3(0, 0, 90));
        b.Add(Geometry::Cylinder(kR, 0.22f, 20, 0.06f, Color::FromRgb(0xE84B8A)), glm::vec3(-0.14f, 0, 0),
              glm::vec3(0, 0, 90));
        b.Add(Geometry::Cylinder(0.12f, 0.1f, 10, 0.0f, Color::FromRgb(0xFFF1A8)), glm::vec3(0), glm::vec3(0, 0, 90));
        b.Add(Geometry::Cylinder(0.2f, 0.03f, 14, 0.0f, Color::FromRgb(0xFFF1A8)), glm::vec3(0.26f, 0, 0),
              glm::vec3(0, 0, 90));
        b.Add(Geometry::Cylinder(0.2f, 0.03f, 14, 0.0f, Color::FromRgb(0xFFF1A8)), glm::vec3(-0.26f, 0, 0),
              glm::vec3(0, 0, 90));
        break;
    case Balls::WHEEL:
        b.Add(Geometry::Torus(0.36f, 0.15f, 24, 10, Color::FromRgb(0x2B2B2E)), glm::vec3(0), glm::vec3(0, 0, 90));
        b.Add(Geometry::Cylinder(0.26f, 0.14f, 16, 0.02f, Color::FromRgb(0xC9CED6)), glm::vec3(0), glm::vec3(0, 0, 90));
        // Each bar runs through the centre and makes two spokes, so five bars 36 degrees apart
        // give ten evenly spaced ones. They are 0.16 wide against the hub's 0.14, to show on its
        // faces.
        for (int i = 0; i < 5; ++i)
            b.Add(Geometry::Box(glm::vec3(0.16f, 0.05f, 0.44f), Color::FromRgb(0x8D949E)), glm::vec3(0),
                  glm::vec3(float(i) * 36.0f, 0, 0));
        break;
    case Balls::SPIKE: {
        // Smaller than kR to leave room for the spikes.
        b.Add(Geometry::Sphere(0.36f, 16, 12, Color::FromRgb(0x7FC241)), glm::vec3(0));
        for (int i = 0; i < 14; ++i) {
            // Spreads the spikes evenly: the height goes down in equal steps, from about 0.93 to
            // -0.93, and the half step keeps them off the poles.
            const float y = 1.0f - 2.0f * (float(i) + 0.5f) / 14.0f;
            // The radius of the unit sphere's circle at height y, which makes n unit length.
            const float r = std::sqrt(1.0f - y * y);
            // The golden angle in radians, about 137.5 degrees, so that neighbouring spikes do not
            // line up in columns.
            const float a = float(i) * 2.39996f;
            const glm::vec3 n(std::cos(a) * r, y, std::sin(a) * r);
            const float pitch = glm::degrees(std::acos(n.y));
            const float yaw = glm::degrees(std::atan2(n.x, n.z));
            b.Add(Geometry::Cone(0.08f, 0.22f, 8, Color::FromRgb(0xF2E9C9)), n * 0.36f, glm::vec3(pitch, yaw, 0));
        }
        break;
    }
    case Balls::BOMB:
        b.Add(Geometry::Sphere(kR, 20, 14, Color::FromRgb(0x2A2C34)), glm::vec3(0));
        b.Add(Geometry::Cylinder(0.14f, 0.12f, 12, 0.02f, Color::FromRgb(0x777B86)), glm::vec3(0, kR, 0));
        // The fuse leans 20 degrees towards +X. Half its length of 0.28 reaches from (0.05, 0.7)
        // to about (0.1, 0.83), where the spark below is placed; move them together.
        b.Add(Geometry::Capsule(0.03f, 0.28f, 6, 2, Color::FromRgb(0xC8A36B)), glm::vec3(0.05f, kR + 0.2f, 0),
              glm::vec3(0, 0, -20));
        b.Add(Geometry::Sphere(0.06f, 8, 6, Color::FromRgb(0xFFC83D)), glm::vec3(0.1f, kR + 0.34f, 0));
        break;
    default:
        // The basic ball: red and yellow halves with a white band.
        b.Add(Geometry::Sphere(kR, 20, 14, Color::FromRgb(0xE8473B)), glm::vec3(0), glm::vec3(0), glm::vec3(1, 1, 1));
        b.Add(Geometry::Sphere(kR * 1.005f, 20, 14, Color::FromRgb(0xFFC93C)), glm::vec3(0, -0.001f, 0), glm::vec3(0),
              glm::vec3(1, 0.55f, 1));
        b.Add(Geometry::Torus(kR, 0.04f, 28, 6, Color::FromRgb(0xFFFFFF)), glm::vec3(0));
        break;
    }
    return b.Build();
}

} // namespace

std::shared_ptr<const engine::Model> BallModels::Ball(Balls ball) {
    // Sized by kBallNames, so the enum values must stay gapless from 0. A new ball needs a name
    // there and a case in Make, or it gets the basic shape.
    static std::array<std::shared_ptr<const engine::Model>, kBallNames.size()> made;
    const auto i = static_cast<std::size_t>(ball);
    // A negative value becomes a huge index in the cast and also lands here. BASIC is index 0, so
    // the call does not repeat itself.
    if (i >= made.size()) return Ball(Balls::BASIC);
    if (!made[i]) made[i] = Make(ball);
    return made[i];
}

std::shared_ptr<const engine::Model> BallModels::Coin() {
    static const auto coin = [] {
        ModelBuilder b;
        // Turned about X to stand on its edge; with radius 0.5 and its centre at 0.55, the rim
        // clears the ground by 0.05.
        b.Add(Geometry::Cylinder(0.5f, 0.12f, 24, 0.03f, Color::FromRgb(0xF7C53A)), glm::vec3(0, 0.55f, 0),
              glm::vec3(90, 0, 0));
        // Thicker than the coin by 0.02, so the lighter disc stands out on both faces.
        b.Add(Geometry::Cylinder(0.34f, 0.14f, 20, 0.0f, Color::FromRgb(0xFFE07A)), glm::vec3(0, 0.55f, 0),
              glm::vec3(90, 0, 0));
        return b.Build();
    }();
    return coin;
}

} // namespace tolvane
