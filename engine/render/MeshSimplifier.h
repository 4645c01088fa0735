#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

#include <memory>

namespace engine {

// Coarser versions of meshes and models for views in which their fine detail is too small to see
// (meshoptimizer collapses the edges that change the surface least).
class MeshSimplifier {
public:
    struct Result {
        Mesh mesh;
        float error = 0.0f; // the furthest the new surface lies from the old one, in the mesh's units
    };
    // Keeps about `ratio` of the triangles, stopping earlier where the surface would move more than `maxError`.
    static Result Simplify(const Mesh& mesh, float ratio, float maxError);

    // `model` with up to `levels` coarser versions, each keeping about `ratio` of the one before, each taking
    // over where its error covers at most `pixels` screen pixels. Levels that would save little are left out.
    static std::shared_ptr<const Model> WithLods(const Model& model, int levels, float ratio, float pixels = 1.0f);
};

} // namespace engine
