/*
 * Ties a model and its materials to an object and keeps a process-wide list of the enabled
 * renderers. OnEnable and OnDisable maintain the list, and Active filters it by world for drawing.
 * For skinned models PartMatrix supplies the place of each part, and worldBounds is built from the
 * same matrices, so the box agrees with what is shown.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
// Renderers register while enabled so a frame does not search every object for them.
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
} // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Model> model, std::vector<Material> materials)
    : model_(std::move(model)), materials_(std::move(materials)) {}

// The list holds raw pointers, so a dying renderer must leave it even if OnDisable did not run.
MeshRenderer::~MeshRenderer() { std::erase(Registry(), this); }

void MeshRenderer::SetMesh(Mesh mesh) { model_ = Model::FromMesh(std::move(mesh)); }

Material& MeshRenderer::material() {
    if (materials_.empty()) materials_.emplace_back();
    return materials_.front();
}

glm::mat4 MeshRenderer::PartMatrix(std::size_t i) const {
    if (i >= parts_.size()) return gameObject().transform().localToWorldMatrix();
    const GameObject* part = parts_[i].get();
    if (!part || !part->activeInHierarchy()) return glm::mat4(0.0f);
    return part->transform().localToWorldMatrix();
}

Bounds MeshRenderer::worldBounds() const {
    if (!model_) return Bounds{};
    if (!model_->Skinned()) return model_->bounds.Transformed(gameObject().transform().localToWorldMatrix());
    Bounds box;
    for (std::size_t i = 0; i < model_->partBounds.size(); ++i) {
        const glm::mat4 m = PartMatrix(i);
        // A placed part's affine matrix has 1 in this corner; 0 marks the all-zero matrix of a
        // hidden part, which must not stretch the box to the origin.
        if (m[3][3] != 0.0f) box.Include(model_->partBounds[i].Transformed(m));
    }
    return box;
}

void MeshRenderer::OnEnable() {
    auto& all = Registry();
    // Enabling twice must not list the renderer twice, or Active would return it twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void MeshRenderer::OnDisable() { std::erase(Registry(), this); }

std::vector<MeshRenderer*> MeshRenderer::Active(const World& world) {
    std::vector<MeshRenderer*> out;
    for (MeshRenderer* r : Registry())
        if (&r->world() == &world && r->isActiveAndEnabled() && !r->destroyed()) out.push_back(r);
    return out;
}

} // namespace engine
