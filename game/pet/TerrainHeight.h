#pragma once
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

#include <functional>
#include <optional>

namespace tolvane {

// The ground's shape on the terrain object (tag "terrain"): the height under a point and where a ray
// first meets the ground. Walkers keep their feet on it; taps find the spot they point at.
class TerrainHeight : public engine::Component {
public:
    using Sampler = std::function<float(float x, float z)>;
    explicit TerrainHeight(Sampler sampler) : sampler_(std::move(sampler)) {}

    float HeightAt(float x, float z) const { return sampler_ ? sampler_(x, z) : 0.0f; }
    // The first point of the ray on the ground within maxDistance, found by stepping and refining.
    std::optional<glm::vec3> Raycast(const engine::Ray& ray, float maxDistance) const;

    // The scene's terrain, or nullptr.
    static TerrainHeight* Find(engine::World& world);

private:
    Sampler sampler_;
};

} // namespace tolvane
