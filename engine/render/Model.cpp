#include "engine/render/Model.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Model> Model::FromMesh(Mesh mesh, int materialSlot) {
    auto model = std::make_shared<Model>();
    model->bounds = mesh.ComputeBounds();
    model->submeshes.push_back({std::make_shared<const Mesh>(std::move(mesh)), materialSlot});
    return model;
}

std::size_t Model::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& s : submeshes) n += s.mesh ? s.mesh->TriangleCount() : 0;
    return n;
}

const Model* Model::ForScale(float pixelsPerUnit) const {
    if (pixelsPerUnit < cullPixelsPerUnit) return nullptr;
    const Model* chosen = this;
    for (const ModelLod& lod : lods)
        if (lod.model && pixelsPerUnit <= lod.pixelsPerUnit) chosen = lod.model.get();
    return chosen;
}

float Model::LargestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

} // namespace engine
