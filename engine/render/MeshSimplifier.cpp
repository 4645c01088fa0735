/*
 * Builds coarser meshes with meshoptimizer and arranges them as the detail levels of a model.
 * Simplify reduces one mesh and reports how far its surface moved; WithLods runs it on the
 * submeshes at falling triangle shares and turns the worst error of a level into the screen scale
 * at which that level takes over. Model::ForScale later reads those thresholds, which must not
 * rise from one level to the next.
 */
#include "engine/render/MeshSimplifier.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

MeshSimplifier::Result MeshSimplifier::Simplify(const Mesh& mesh, float ratio, float maxError) {
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    if (indices.empty() || vertices.empty()) return {mesh, 0.0f};
    const float* positions = &vertices[0].position.x;
    // meshoptimizer measures error relative to the mesh's extent; this factor converts between
    // that and the mesh's own units, both for the limit and for the result.
    const float extent = meshopt_simplifyScale(positions, vertices.size(), sizeof(MeshVertex));
    // Counted in indices but rounded down in whole triangles: 50 triangles at ratio 0.25 give 12
    // triangles, so 36 indices. The target does not go below one triangle.
    const std::size_t target =
        std::max<std::size_t>(3, static_cast<std::size_t>(static_cast<float>(indices.size() / 3) * ratio) * 3);
    const float relativeLimit = extent > 0.0f ? std::min(1.0f, maxError / extent) : 0.0f;

    // The simplifier needs room for the full source index count; the list is cut to the returned
    // length afterwards.
    std::vector<std::uint32_t> kept(indices.size());
    float relativeError = 0.0f;
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), positions, vertices.size(),
                                 sizeof(MeshVertex), target, relativeLimit, 0u, &relativeError));
    // Triangle order is settled first because the vertex fetch step lays out vertices in the order
    // these indices reach them, and rewrites the indices to match.
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), vertices.size());
    // Only the corners still in use, in the order the triangles reach them.
    std::vector<MeshVertex> used(vertices.size());
    used.resize(meshopt_optimizeVertexFetch(used.data(), kept.data(), kept.size(), vertices.data(), vertices.size(),
                                            sizeof(MeshVertex)));

    Result out;
    out.mesh.Vertices() = std::move(used);
    out.mesh.Indices() = std::move(kept);
    out.mesh.MarkChanged();
    out.error = relativeError * extent;
    return out;
}

std::shared_ptr<const Model> MeshSimplifier::WithLods(const Model& model, int levels, float ratio, float pixels) {
    // The copy shares its submesh meshes with the source, so full-detail geometry is not
    // duplicated.
    auto out = std::make_shared<Model>(model);
    out->lods.clear();
    std::size_t previousTriangles = model.TriangleCount();
    float previousThreshold = std::numeric_limits<float>::max();
    for (int level = 1; level <= levels; ++level) {
        auto lod = std::make_shared<Model>();
        lod->bounds = model.bounds;
        float error = 0.0f;
        // Each level from the original, so errors do not pile up level on level.
        const float keep = std::pow(ratio, static_cast<float>(level));
        for (const Submesh& s : model.submeshes) {
            if (!s.mesh) continue;
            // No useful error limit here: the triangle share alone drives the reduction, and the
            // error found decides from how far away the level is used.
            Result r = Simplify(*s.mesh, keep, std::numeric_limits<float>::max());
            error = std::max(error, r.error);
            lod->submeshes.push_back({std::make_shared<const Mesh>(std::move(r.mesh)), s.materialSlot});
        }
        const std::size_t triangles = lod->TriangleCount();
        // A level must drop at least about 15% of the triangles of the level before: after 1000,
        // 800 is kept but 900 ends the search.
        if (static_cast<float>(triangles) > 0.85f * static_cast<float>(previousTriangles)) break;
        // An error of 0.02 units with 1 pixel allowed gives 50 pixels per unit. The minimum keeps
        // thresholds from rising when a coarser level happens to report a smaller error, and the
        // floor on the error avoids dividing by zero.
        const float threshold = std::min(previousThreshold, pixels / std::max(error, 1e-6f));
        out->lods.push_back({std::move(lod), threshold});
        previousTriangles = triangles;
        previousThreshold = threshold;
    }
    return out;
}

} // namespace engine
