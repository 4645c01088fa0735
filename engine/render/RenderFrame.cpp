/*
 * Collects a frame as flat lists: mesh items, the part matrices that skinned items refer to by
 * index, and particle vertices split by blend mode. The camera must be set before AddParticles,
 * since the quads are turned towards it as they are queued. The counting methods only read these
 * lists.
 */
#include "engine/render/RenderFrame.h"

#include "engine/render/ParticleAtlas.h"

#include <set>

namespace engine {

// Camera, settings and time are left as they were; the caller sets those.
void RenderFrame::Clear() {
    items.clear();
    partMatrices.clear();
    particles.clear();
    additiveParticles.clear();
    overlay = nullptr;
}

void RenderFrame::Add(const Model& model, std::span<const Material> materials, const glm::mat4& transform) {
    static const Material kDefault;
    for (const Submesh& s : model.submeshes) {
        if (!s.mesh || s.mesh->Empty()) continue;
        // With two materials, slot 1 takes the second, and slots 5 or -1 fall back to the last,
        // also the second.
        const Material& m = materials.empty() ? kDefault
                            : (s.materialSlot >= 0 && static_cast<std::size_t>(s.materialSlot) < materials.size())
                                ? materials[static_cast<std::size_t>(s.materialSlot)]
                                : materials.back();
        items.push_back(DrawItem{s.mesh, m, transform});
    }
}

void RenderFrame::AddSkinned(const Model& model, std::span<const Material> materials,
                             std::span<const glm::mat4> parts) {
    // Taken before the insert, so it indexes the first new matrix: with 10 already stored, 4 parts
    // get indices 10 to 13.
    const auto first = static_cast<std::uint32_t>(partMatrices.size());
    partMatrices.insert(partMatrices.end(), parts.begin(), parts.end());
    AddSkinned(model, materials, first);
}

void RenderFrame::AddSkinned(const Model& model, std::span<const Material> materials, std::uint32_t firstPart) {
    // The count runs to the end of partMatrices, so call this before appending another model's
    // parts. The clamp keeps a start past the end from wrapping around; it gives 0, and the items
    // then count as unskinned.
    const auto count =
        static_cast<std::uint32_t>(partMatrices.size()) - std::min(firstPart, std::uint32_t(partMatrices.size()));
    // Empty submeshes are skipped by Add, so the new items are found by the old size rather than
    // by the submesh count.
    const std::size_t before = items.size();
    Add(model, materials, glm::mat4(1.0f));
    for (std::size_t i = before; i < items.size(); ++i) {
        items[i].firstPart = firstPart;
        items[i].partCount = count;
    }
}

void RenderFrame::Add(std::shared_ptr<const Mesh> mesh, const Material& material, const glm::mat4& transform) {
    if (!mesh || mesh->Empty()) return;
    items.push_back(DrawItem{std::move(mesh), material, transform});
}

void RenderFrame::AddParticles(const ParticleEmitter& emitter) {
    // The camera's right and up in world space are the first two rows of the view rotation.
    const glm::mat4& v = camera.View();
    // glm indexes column first, so fixing the second index reads a row.
    const glm::vec3 right(v[0][0], v[1][0], v[2][0]);
    const glm::vec3 up(v[0][1], v[1][1], v[2][1]);
    auto& out = emitter.Settings().additive ? additiveParticles : particles;
    emitter.AppendQuads(right, up, ParticleAtlas::UvRect(emitter.Settings().sprite), out);
}

std::size_t RenderFrame::TriangleCount() const {
    // Particles are plain triangle lists, so a quad of six vertices counts as two triangles.
    std::size_t n = (particles.size() + additiveParticles.size()) / 3;
    for (const DrawItem& d : items) n += d.mesh->TriangleCount();
    return n;
}

std::size_t RenderFrame::MeshDrawCalls() const {
    using Key = std::pair<std::uint64_t, decltype(Material().BatchKey())>;
    // Three opaque items with equal mesh and batch key collapse into one entry; add two blended
    // ones and the result is 1 + 2 = 3.
    std::set<Key> groups;
    std::size_t own = 0;
    for (const DrawItem& d : items) {
        if (d.material.Blended() || d.Skinned())
            ++own;
        else
            groups.insert({d.mesh->Id(), d.material.BatchKey()});
    }
    return groups.size() + own;
}

} // namespace engine
