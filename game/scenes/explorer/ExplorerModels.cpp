/*
 * Builds the exploration's props from simple coloured shapes. Each method keeps its model in a
 * static local, so the shapes are put together on the first call and later calls hand out the same
 * shared, read-only model. Size and placing are left to the object that draws it.
 */
#include "game/scenes/explorer/ExplorerModels.h"

#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"

namespace tolvane {

using engine::Color;
using engine::Geometry;
using engine::ModelBuilder;

std::shared_ptr<const engine::Model> ExplorerModels::Chest() {
    static const auto chest = [] {
        ModelBuilder b;
        const Color wood = Color::FromRgb(0x9A5B2E), dark = Color::FromRgb(0x6B3B1C), gold = Color::FromRgb(0xF2C230);
        // The body reaches from y = 0 to 1.2. The lid is a lying cylinder centred at 1.2, so its
        // lower half is hidden inside the body and its top reaches 1.9.
        b.Add(Geometry::RoundedBox(glm::vec3(2.2f, 1.2f, 1.4f), 0.08f, 3, wood), glm::vec3(0, 0.6f, 0));
        b.Add(Geometry::Cylinder(0.7f, 2.2f, 16, 0.05f, dark), glm::vec3(0, 1.2f, 0), glm::vec3(0, 0, 90),
              glm::vec3(1, 1, 1));
        // The bands are 0.08 deeper than the wood and so stand out by 0.04 at front and back.
        for (float x : {-0.8f, 0.8f}) b.Add(Geometry::Box(glm::vec3(0.16f, 1.95f, 1.48f), gold), glm::vec3(x, 1.0f, 0));
        b.Add(Geometry::Box(glm::vec3(0.34f, 0.4f, 0.12f), gold), glm::vec3(0, 1.15f, 0.72f));
        return b.Build();
    }();
    return chest;
}

std::shared_ptr<const engine::Model> ExplorerModels::Log() {
    static const auto log = [] {
        ModelBuilder b;
        b.Add(Geometry::Cylinder(0.32f, 1.6f, 12, 0.04f, Color::FromRgb(0x8B5A2B)), glm::vec3(0, 0.35f, 0),
              glm::vec3(0, 0, 90));
        // Thinner but 0.02 longer than the bark, so the pale wood shows just at the two cut ends.
        b.Add(Geometry::Cylinder(0.26f, 1.62f, 12, 0.0f, Color::FromRgb(0xE2B77A)), glm::vec3(0, 0.35f, 0),
              glm::vec3(0, 0, 90));
        b.Add(Geometry::Cylinder(0.28f, 1.3f, 12, 0.04f, Color::FromRgb(0x7A4A22)), glm::vec3(0.1f, 0.85f, 0.1f),
              glm::vec3(0, 25, 90));
        return b.Build();
    }();
    return log;
}

std::shared_ptr<const engine::Model> ExplorerModels::Stone() {
    static const auto stone = [] {
        ModelBuilder b;
        // Few segments keep the stone angular, and the flattened shape dips a little below y = 0.
        b.Add(Geometry::Sphere(0.6f, 8, 6, Color::FromRgb(0x9AA0A6)), glm::vec3(0, 0.4f, 0), glm::vec3(10, 30, 0),
              glm::vec3(1.2f, 0.8f, 1.0f));
        b.Add(Geometry::Sphere(0.4f, 8, 6, Color::FromRgb(0xB7BCC2)), glm::vec3(0.55f, 0.3f, 0.2f),
              glm::vec3(0, 70, 20));
        return b.Build();
    }();
    return stone;
}

std::shared_ptr<const engine::Model> ExplorerModels::Wall() {
    static const auto wall = [] {
        ModelBuilder b;
        // A unit cube with its base at y = 0, so scaling it sets width, height and depth directly
        // and it grows upwards.
        b.Add(Geometry::Box(glm::vec3(1.0f, 1.0f, 1.0f), Color::FromRgb(0x9D7CFF)), glm::vec3(0, 0.5f, 0));
        return b.Build();
    }();
    return wall;
}

} // namespace tolvane
