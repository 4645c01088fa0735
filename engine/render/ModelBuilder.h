#pragma once
#include "engine/render/Model.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace engine {

// Composes a model from primitive parts, each with its own transform, nested like a skeleton
// (body -> neck -> head -> eye), merged into one mesh per material slot so the whole thing draws in a few calls.
class ModelBuilder {
public:
    // A transform from position, rotation (Euler degrees, applied Y then X then Z) and scale.
    static glm::mat4 Trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                         const glm::vec3& scale = glm::vec3(1.0f));

    // Adds a part in the current frame.
    ModelBuilder& Add(const Mesh& part, const glm::mat4& transform, int materialSlot = 0, const Color& tint = Color());
    ModelBuilder& Add(const Mesh& part, const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                      const glm::vec3& scale = glm::vec3(1.0f), int materialSlot = 0, const Color& tint = Color());
    // Adds the part and its mirror image across x = 0 (ears, wings, legs).
    ModelBuilder& AddMirrored(const Mesh& part, const glm::mat4& transform, int materialSlot = 0,
                              const Color& tint = Color());

    // Enters a child frame: following parts are placed relative to it until Pop().
    ModelBuilder& Push(const glm::mat4& transform);
    ModelBuilder& Pop();

    // The finished model (bounds included); the builder may be reused afterwards.
    std::shared_ptr<const Model> Build();
    // Everything in one mesh, slots ignored (static scenery, combined meshes).
    Mesh BuildMesh() const;
    std::size_t PartCount() const { return partCount_; }

private:
    glm::mat4 Current() const { return stack_.empty() ? glm::mat4(1.0f) : stack_.back(); }

    std::map<int, Mesh> slots_;
    std::vector<glm::mat4> stack_;
    std::size_t partCount_ = 0;
};

} // namespace engine
