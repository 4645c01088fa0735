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
    // A rigidly skinned model (made by MergeParts) has the box of each part in that part's own space;
    // its vertices follow their parts' matrices, `bounds` is unused.
    std::vector<Bounds> partBounds;

    // The most parts a skinned model may have (the renderer's matrix array).
    static constexpr std::size_t kMaxParts = 32;

    // A one-part model around a mesh.
    static std::shared_ptr<const Model> FromMesh(Mesh mesh, int materialSlot = 0);
    // One skinned model from the models of rigid parts that move on their own (null entries are parts that
    // show nothing): submeshes sharing a material slot become one mesh whose vertices remember their part, so
    // a figure of many parts draws in one call per slot. At most kMaxParts parts; coarser versions are not kept.
    static std::shared_ptr<const Model> MergeParts(const std::vector<std::shared_ptr<const Model>>& parts);
    bool Skinned() const { return !partBounds.empty(); }
    std::size_t TriangleCount() const;
    // The version to draw where a world unit covers `pixelsPerUnit` pixels, or none when it is too small to see.
    const Model* ForScale(float pixelsPerUnit) const;
    // How many world units one model unit covers at most once placed by `transform` (its largest axis scale).
    static float LargestScale(const glm::mat4& transform);
};

} // namespace engine
