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

// One mesh to draw with one material at one place. A skinned mesh (one with part indices) names
// `partCount` matrices from the frame's `partMatrices` instead: each vertex is placed by its part's.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    glm::mat4 model{1.0f};
    std::uint32_t firstPart = 0;
    std::uint32_t partCount = 0;

    bool Skinned() const { return partCount > 0; }
};

// Everything the GPU needs for one picture, gathered on the CPU: the backend only uploads and draws it,
// so the same frame can be drawn to the window or off-screen for a screenshot.
struct RenderFrame {
    Camera camera;
    RenderSettings settings;
    std::vector<DrawItem> items;
    std::vector<glm::mat4> partMatrices; // the parts of skinned items
    std::vector<ParticleVertex> particles; // alpha-blended particle quads
    std::vector<ParticleVertex> additiveParticles; // glowing particle quads
    const Batch2D* overlay = nullptr; // the UI on top, or none
    float time = 0.0f; // seconds, for twinkling stars and drifting clouds

    void Clear();
    // Queues every submesh of a model with the material of its slot (missing slots use the last material,
    // or white when there are none).
    void Add(const Model& model, std::span<const Material> materials, const glm::mat4& transform);
    // Queues a skinned model whose parts are placed by `parts` (as many as the model has).
    void AddSkinned(const Model& model, std::span<const Material> materials, std::span<const glm::mat4> parts);
    // The same for parts already at the end of `partMatrices`, from `firstPart` on.
    void AddSkinned(const Model& model, std::span<const Material> materials, std::uint32_t firstPart);
    void Add(std::shared_ptr<const Mesh> mesh, const Material& material, const glm::mat4& transform);
    // Queues the live particles of an effect as camera-facing quads.
    void AddParticles(const ParticleEmitter& emitter);
    std::size_t TriangleCount() const;
    // The draw calls the renderer makes for the meshes: opaque items with the same mesh and material state
    // share one instanced call, each skinned or transparent item has its own.
    std::size_t MeshDrawCalls() const;
};

} // namespace engine
