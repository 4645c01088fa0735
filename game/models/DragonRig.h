#pragma once
#include "engine/render/Model.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The material slots of a dragon model. The three first take the colours of ApplyColors.
enum class DragonMaterialSlot : int {
    SCALES = 0, // "_Color2": the egg's scales colour
    BELLY = 1, // "_Color1": the egg's body-parts colour (belly, wing skin, tail spade)
    DETAIL = 2, // "_Color0": horns, claws and spikes keep their own ivory
    EYES = 3, // eyes, nostrils and cheeks: never recoloured
};

// One movable part of a dragon: where it sits on its parent when at rest and what it shows.
struct DragonBone {
    std::string name;
    int parent = -1; // index into the rig's bones, -1 for the root part
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f}; // degrees
    glm::vec3 scale{1.0f};
    std::shared_ptr<const engine::Model> model; // may be empty (a pure pivot)
};

// A dragon model as data: the tree of parts the animation moves, ready to be turned into scene
// objects. Parents always come before their children.
struct DragonRig {
    std::vector<DragonBone> bones;
    // Every part's model in one skinned model (part i is bone i), so the dragon draws in a call per
    // material slot instead of one per part and slot.
    std::shared_ptr<const engine::Model> skin;
    // The dragon's box collider in the model's space (before the scene's scale).
    glm::vec3 colliderCenter{0.0f};
    glm::vec3 colliderSize{1.0f};
    float eyeRadius = 0.1f; // where the lids rest when open

    int Find(std::string_view name) const;
    std::size_t TriangleCount() const;
};

} // namespace tolvane
