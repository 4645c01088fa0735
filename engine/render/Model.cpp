/*
 * Assembles models from meshes and picks which version to draw. FromMesh wraps a single mesh,
 * while MergeParts bakes several rigid models into one mesh per material slot, with a part number
 * on each vertex. ForScale chooses among the detail levels from the size on screen.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <map>

namespace engine {

std::shared_ptr<const Model> Model::FromMesh(Mesh mesh, int materialSlot) {
    auto model = std::make_shared<Model>();
    // The bounds are taken before the mesh is moved away on the next line.
    model->bounds = mesh.ComputeBounds();
    model->submeshes.push_back({std::make_shared<const Mesh>(std::move(mesh)), materialSlot});
    return model;
}

std::shared_ptr<const Model> Model::MergeParts(const std::vector<std::shared_ptr<const Model>>& parts) {
    auto merged = std::make_shared<Model>();
    const std::size_t count = std::min(parts.size(), kMaxParts);
    // Sized up front so that a null part keeps its place with an empty box, and part numbers still
    // match the caller's list.
    merged->partBounds.resize(count);
    std::map<int, Mesh> slots;
    for (std::size_t p = 0; p < count; ++p) {
        if (!parts[p]) continue;
        for (const Submesh& s : parts[p]->submeshes) {
            if (!s.mesh || s.mesh->Empty()) continue;
            Mesh& into = slots[s.materialSlot];
            into.Append(*s.mesh);
            // Append leaves the part array empty when neither mesh has one, so it is sized first;
            // then the entries of the vertices just added, at the end, are set to this part.
            into.Parts().resize(into.Vertices().size(), 0);
            std::fill(into.Parts().end() - std::ptrdiff_t(s.mesh->Vertices().size()), into.Parts().end(),
                      static_cast<std::uint8_t>(p));
            merged->partBounds[p].Include(s.mesh->ComputeBounds());
        }
    }
    for (auto& [slot, mesh] : slots) {
        merged->bounds.Include(mesh.ComputeBounds());
        merged->submeshes.push_back({std::make_shared<const Mesh>(std::move(mesh)), slot});
    }
    return merged;
}

std::size_t Model::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& s : submeshes) n += s.mesh ? s.mesh->TriangleCount() : 0;
    return n;
}

const Model* Model::ForScale(float pixelsPerUnit) const {
    if (pixelsPerUnit < cullPixelsPerUnit) return nullptr;
    const Model* chosen = this;
    // The loop runs on after a match, so the coarsest fitting level wins: with thresholds 50 and
    // 20, a scale of 30 picks the first and 10 the second.
    for (const ModelLod& lod : lods)
        if (lod.model && pixelsPerUnit <= lod.pixelsPerUnit) chosen = lod.model.get();
    return chosen;
}

float Model::LargestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

} // namespace engine
