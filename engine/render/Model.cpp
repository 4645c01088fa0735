#include "engine/render/Model.h"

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

} // namespace engine
