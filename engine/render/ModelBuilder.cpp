/*
 * Collects transformed parts into one growing mesh per material slot and turns them into a model.
 * Push and Pop keep a stack of frames, already multiplied out to the root, and Add bakes the top
 * one into the vertices at once, so later stack changes do not move parts already added. Build
 * hands over the meshes and resets the builder; BuildMesh copies them and leaves it as it was.
 */
#include "engine/render/ModelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 ModelBuilder::Trs(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(eulerDegrees.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(eulerDegrees.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(eulerDegrees.z), glm::vec3(0, 0, 1));
    // Each factor multiplies on the right, so a point is scaled first, then turned about Z, X and
    // Y, and moved last.
    return glm::scale(m, scale);
}

ModelBuilder& ModelBuilder::Add(const Mesh& part, const glm::mat4& transform, int materialSlot, const Color& tint) {
    slots_[materialSlot].Append(part, Current() * transform, tint);
    ++partCount_;
    return *this;
}

ModelBuilder& ModelBuilder::Add(const Mesh& part, const glm::vec3& position, const glm::vec3& eulerDegrees,
                                const glm::vec3& scale, int materialSlot, const Color& tint) {
    return Add(part, Trs(position, eulerDegrees, scale), materialSlot, tint);
}

ModelBuilder& ModelBuilder::AddMirrored(const Mesh& part, const glm::mat4& transform, int materialSlot,
                                        const Color& tint) {
    Add(part, transform, materialSlot, tint);
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
    // The mirror comes after the part's own transform but inside the current frame, so the
    // reflection is across that frame's x = 0, not the model's. Append sees the negative
    // determinant and flips the winding.
    return Add(part, mirror * transform, materialSlot, tint);
}

ModelBuilder& ModelBuilder::Push(const glm::mat4& transform) {
    stack_.push_back(Current() * transform);
    return *this;
}

ModelBuilder& ModelBuilder::Pop() {
    // A Pop without a matching Push does nothing, and the current frame stays the identity.
    if (!stack_.empty()) stack_.pop_back();
    return *this;
}

std::shared_ptr<const Model> ModelBuilder::Build() {
    auto model = std::make_shared<Model>();
    for (auto& [slot, mesh] : slots_) {
        if (mesh.Empty()) continue;
        model->bounds.Include(mesh.ComputeBounds());
        model->submeshes.push_back({std::make_shared<const Mesh>(std::move(mesh)), slot});
    }
    // The meshes left in the slots were moved from, so they are dropped before the builder is used
    // again.
    slots_.clear();
    stack_.clear();
    partCount_ = 0;
    return model;
}

Mesh ModelBuilder::BuildMesh() const {
    Mesh out;
    for (const auto& [slot, mesh] : slots_) out.Append(mesh);
    return out;
}

} // namespace engine
