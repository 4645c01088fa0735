/*
 * Builds the egg scene's models in code from simple solids. Most functions fill a local
 * ModelBuilder with shapes, each with its offset, rotation and scale, and return the result; the
 * meadow is one mesh made from a height grid. No state is shared, so the functions can be called
 * in any order. Parts that need their own material go to separate slots, while fixed colours are
 * given to the geometry.
 */
#include "game/scenes/EggModels.h"

#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"
#include "game/care/EggShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;

std::shared_ptr<const engine::Model> EggModels::Egg() {
    // The egg's profile turned on a lathe. Slot 0 the shell, slot 1 its spots.
    ModelBuilder b;
    b.Add(Geometry::Lathe(EggShape::Profile(), 40), glm::vec3(0), {}, glm::vec3(1), 0);
    const glm::vec3 spots[] = {{0.62f, 1.4f, -0.62f},   {-0.7f, 1.0f, -0.6f}, {0.1f, 2.2f, -0.45f}, {0.92f, 0.8f, 0.0f},
                               {-0.35f, 1.85f, -0.72f}, {-0.92f, 1.5f, 0.2f}, {0.3f, 0.65f, -0.9f}};
    for (const auto& p : spots) {
        // Dropping y keeps the push level and away from the egg's axis: (0.92, 0.8, 0) gives (1,
        // 0, 0) and a centre at x 0.94. A spot on the axis would have no direction to normalise.
        const glm::vec3 outward = glm::normalize(glm::vec3(p.x, 0.0f, p.z));
        b.Add(Geometry::Sphere(0.2f, 14, 10), p + outward * 0.02f, {}, glm::vec3(1.0f, 1.0f, 0.45f), 1);
    }
    return b.Build();
}

std::shared_ptr<const engine::Model> EggModels::Nest() {
    ModelBuilder b;
    const Color straw = Color::FromRgb(0xC9964F), dark = Color::FromRgb(0x9C6B35);
    b.Add(Geometry::Torus(1.25f, 0.38f, 40, 14, straw), glm::vec3(0, 0.2f, 0), {}, glm::vec3(1.0f, 0.7f, 1.0f));
    b.Add(Geometry::Cylinder(1.2f, 0.2f, 32, 0.1f, dark), glm::vec3(0, 0.05f, 0));
    for (int i = 0; i < 14; ++i) {
        // Fourteen steps of 0.4488 radians close the circle. The first angle below stays within
        // -20 to 19 and looks irregular (3 for i = 1, -14 for i = 2), yet is the same at each
        // build.
        const float a = float(i) * 0.4488f;
        b.Add(Geometry::Capsule(0.05f, 1.1f, 6, 2, i % 2 ? straw : dark),
              glm::vec3(std::cos(a) * 1.3f, 0.32f, std::sin(a) * 1.3f),
              {float(i * 23 % 40) - 20.0f, -glm::degrees(a), 80});
    }
    return b.Build();
}

std::shared_ptr<const engine::Model> EggModels::Meadow() {
    constexpr int n = 56;
    constexpr float cell = 0.7f;
    std::vector<float> h(size_t(n * n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Centres the grid on the origin: index 0 lies at -19.25 and index 55 at 19.25.
            const float fx = (float(x) - (n - 1) * 0.5f) * cell, fz = (float(z) - (n - 1) * 0.5f) * cell;
            const float r = std::sqrt(fx * fx + fz * fz);
            // Flat within 5 units of the centre; the waves then fade in up to 13.
            const float hills =
                0.5f * std::sin(fx * 0.3f) * std::cos(fz * 0.25f) * std::clamp((r - 5.0f) / 8.0f, 0.0f, 1.0f);
            h[size_t(z * n + x)] = hills + (r > 9.0f ? (r - 9.0f) * 0.35f : 0.0f) * (fz > 0 ? 1.0f : 0.0f);
        }
    return engine::Model::FromMesh(Geometry::Terrain(h, n, n, cell, [](float height, float slope) {
        const Color a = Color::FromRgb(0x8FD07A), b = Color::FromRgb(0x6BB865), rock = Color::FromRgb(0xB7A58E);
        // Rock starts at a slope of about 0.27 and is complete at about 0.93.
        return Color::Lerp(Color::Lerp(a, b, std::clamp(height, 0.0f, 1.0f)), rock,
                           std::clamp(slope * 1.5f - 0.4f, 0.0f, 1.0f));
    }));
}

std::shared_ptr<const engine::Model> EggModels::Crystal(const Color& c) {
    ModelBuilder b;
    b.Add(Geometry::Sphere(0.35f, 6, 2, c), glm::vec3(0, 0.6f, 0), {}, glm::vec3(0.6f, 1.8f, 0.6f));
    b.Add(Geometry::Sphere(0.22f, 6, 2, c), glm::vec3(0.28f, 0.35f, 0.1f), {0, 0, -25}, glm::vec3(0.6f, 1.6f, 0.6f));
    b.Add(Geometry::Sphere(0.2f, 6, 2, c), glm::vec3(-0.25f, 0.3f, -0.05f), {0, 0, 30}, glm::vec3(0.6f, 1.5f, 0.6f));
    return b.Build();
}

std::shared_ptr<const engine::Model> EggModels::Flower(const Color& petals) {
    ModelBuilder b;
    b.Add(Geometry::Cylinder(0.03f, 0.5f, 6, 0.0f, Color::FromRgb(0x4F9A45)), glm::vec3(0, 0.25f, 0));
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 1.2566f;
        b.Add(Geometry::Sphere(0.09f, 10, 6, petals), glm::vec3(std::cos(a) * 0.1f, 0.52f, std::sin(a) * 0.1f), {},
              glm::vec3(1, 0.5f, 1));
    }
    b.Add(Geometry::Sphere(0.07f, 10, 6, Color::FromRgb(0xFFE27A)), glm::vec3(0, 0.55f, 0));
    return b.Build();
}

std::shared_ptr<const engine::Model> EggModels::Bottle() {
    ModelBuilder b;
    // The slot order is shared with ThrownPotion, which passes liquid, glass and cork materials in
    // this order and recolours slot 0.
    b.Add(Geometry::Sphere(0.36f, 20, 14), glm::vec3(0, 0.36f, 0), {}, glm::vec3(1), 0);
    b.Add(Geometry::Cylinder(0.12f, 0.32f, 12, 0.02f), glm::vec3(0, 0.82f, 0), {}, glm::vec3(1), 1);
    b.Add(Geometry::Cylinder(0.14f, 0.12f, 12, 0.03f, Color::FromRgb(0xB5835A)), glm::vec3(0, 1.02f, 0), {},
          glm::vec3(1), 2);
    return b.Build();
}

} // namespace tolvane
