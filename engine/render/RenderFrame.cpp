#include "engine/render/RenderFrame.h"

#include "engine/render/ParticleAtlas.h"

namespace engine {

void RenderFrame::Clear() {
    items.clear();
    particles.clear();
    additiveParticles.clear();
    overlay = nullptr;
}

void RenderFrame::Add(const Model& model, std::span<const Material> materials, const glm::mat4& transform) {
    static const Material kDefault;
    for (const Submesh& s : model.submeshes) {
        if (!s.mesh || s.mesh->Empty()) continue;
        const Material& m = materials.empty() ? kDefault
                            : (s.materialSlot >= 0 && static_cast<std::size_t>(s.materialSlot) < materials.size())
                                ? materials[static_cast<std::size_t>(s.materialSlot)]
                                : materials.back();
        items.push_back(DrawItem{s.mesh, m, transform});
    }
}

void RenderFrame::Add(std::shared_ptr<const Mesh> mesh, const Material& material, const glm::mat4& transform) {
    if (!mesh || mesh->Empty()) return;
    items.push_back(DrawItem{std::move(mesh), material, transform});
}

void RenderFrame::AddParticles(const ParticleEmitter& emitter) {
    // The camera's right and up in world space are the first two rows of the view rotation.
    const glm::mat4& v = camera.View();
    const glm::vec3 right(v[0][0], v[1][0], v[2][0]);
    const glm::vec3 up(v[0][1], v[1][1], v[2][1]);
    auto& out = emitter.Settings().additive ? additiveParticles : particles;
    emitter.AppendQuads(right, up, ParticleAtlas::UvRect(emitter.Settings().sprite), out);
}

std::size_t RenderFrame::TriangleCount() const {
    std::size_t n = (particles.size() + additiveParticles.size()) / 3;
    for (const DrawItem& d : items) n += d.mesh->TriangleCount();
    return n;
}

} // namespace engine
