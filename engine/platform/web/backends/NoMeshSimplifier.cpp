// The browser build has no mesh simplifier (meshoptimizer has no port here): models keep their full detail.
#include "engine/render/MeshSimplifier.h"

namespace engine {

MeshSimplifier::Result MeshSimplifier::Simplify(const Mesh& mesh, float, float) { return {mesh, 0.0f}; }

std::shared_ptr<const Model> MeshSimplifier::WithLods(const Model& model, int, float, float) {
    auto out = std::make_shared<Model>(model);
    out->lods.clear();
    return out;
}

} // namespace engine
