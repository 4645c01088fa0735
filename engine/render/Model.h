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

// Geometry shared by every object that shows the same thing (a model is built once, drawn many times).
struct Model {
    std::vector<Submesh> submeshes;
    Bounds bounds;

    // A one-part model around a mesh.
    static std::shared_ptr<const Model> FromMesh(Mesh mesh, int materialSlot = 0);
    std::size_t TriangleCount() const;
};

} // namespace engine
