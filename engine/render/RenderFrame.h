#pragma once
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

// One mesh to draw with one material at one place.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    glm::mat4 model{1.0f};
};

// Everything the GPU needs for one picture, gathered on the CPU: the backend only uploads and draws it,
// so the same frame can be drawn to the window or off-screen for a screenshot.
struct RenderFrame {
    Camera camera;
    RenderSettings settings;
    std::vector<DrawItem> items;
    std::vector<ParticleVertex> particles; // alpha-blended particle quads
    std::vector<ParticleVertex> additiveParticles; // glowing particle quads
    const Batch2D* overlay = nullptr; // the UI on top, or none
    float time = 0.0f; // seconds, for twinkling stars and drifting clouds

    void Clear();
    // Queues every submesh of a model with the material of its slot (missing slots use the last material,
    // or white when there are none).
    void Add(const Model& model, std::span<const Material> materials, const glm::mat4& transform);
    void Add(std::shared_ptr<const Mesh> mesh, const Material& material, const glm::mat4& transform);
    // Queues the live particles of an effect as camera-facing quads.
    void AddParticles(const ParticleEmitter& emitter);
    std::size_t TriangleCount() const;
};

} // namespace engine
