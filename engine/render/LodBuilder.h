#pragma once
#include "engine/render/Model.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

// Merges many props into one model with coarser versions (a forest, a patch of flowers). A coarser version
// takes over wherever some props would switch to coarser versions of their own, and holds every prop as that
// prop itself would be drawn there: its own coarser version, or nothing once it is too small to see.
class LodBuilder {
public:
    // Adds a prop (a model without levels of detail looks the same at every distance).
    LodBuilder& Add(std::shared_ptr<const Model> part, const glm::mat4& transform, const Color& tint = Color());

    bool Empty() const { return parts_.empty(); }
    // The merged model with its coarser versions; the builder starts over afterwards.
    std::shared_ptr<const Model> Build();
    // The two halves of Build, for a caller that shows the merged model first and adds its coarser versions
    // later (LodQueue): every prop at full detail, then the coarser versions of `merged` (made by
    // BuildFullDetail from the same props), once the props' own coarser versions are in place.
    std::shared_ptr<Model> BuildFullDetail() const;
    void AddCoarserVersions(Model& merged) const;

private:
    struct Part {
        std::shared_ptr<const Model> model;
        glm::mat4 transform;
        Color tint;
        float scale; // world units per model unit
    };
    std::vector<Part> parts_;
};

} // namespace engine
