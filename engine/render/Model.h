#pragma once
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

// A piece of a model drawn with the material in `materialSlot` of the renderer that shows it.
struct Submesh {
    std::shared_ptr<const Mesh> mesh;
    int materialSlot = 0;
};

struct Model;

// A coarser version of a model for far or wide views: drawn instead once one world unit at the model's
// nearest point covers at most `pixelsPerUnit` pixels on screen.
struct ModelLod {
    std::shared_ptr<const Model> model;
    float pixelsPerUnit = 0.0f;
};

// Geometry shared by every object that shows the same thing (a model is built once, drawn many times).
struct Model {
    std::vector<Submesh> submeshes;
    Bounds bounds;
    // Coarser versions, finest first (their thresholds fall), and the scale below which nothing is drawn:
    // small props vanish once they would cover about a pixel.
    std::vector<ModelLod> lods;
    float cullPixelsPerUnit = 0.0f;

    // A one-part model around a mesh.
    static std::shared_ptr<const Model> FromMesh(Mesh mesh, int materialSlot = 0);
    std::size_t TriangleCount() const;
    // The version to draw where a world unit covers `pixelsPerUnit` pixels, or none when it is too small to see.
    const Model* ForScale(float pixelsPerUnit) const;
    // How many world units one model unit covers at most once placed by `transform` (its largest axis scale).
    static float LargestScale(const glm::mat4& transform);
};

} // namespace engine
