#pragma once
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "game/models/DragonModel.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The dragon's hats, neck decorations and tail rings, built from rounded primitives and coloured by
// their vertices. Each is made in the space of the body part it dresses, measured in that part's
// own size: a head item stands on the crown of a head of radius 1 (+y up, +z towards the snout), a
// neck item sits around a neck of radius 1 at the origin (+z to the front), a tail item rings a
// tail of radius 1 running along -z. Socket() carries that space onto a form's head, neck or tail.
class WearableModels {
public:
    enum class Part { HEAD, NECK, TAIL };
    // Material slots: cloth and leather, polished metal, gems and glass.
    enum Slot { CLOTH = 0, METAL = 1, GEM = 2 };

    // Every model name, in the catalogue's order of body parts.
    static const std::vector<std::string>& Names();
    // The model for a name ("Helmets/VikingHelmet"); nullptr for a name that is no wearable.
    static std::shared_ptr<const engine::Model> Build(std::string_view name);
    // The body part a model name dresses, by its folder ("Helmets/", "Neck/", "Tail/").
    static Part PartOf(std::string_view name);
    // From the model's space to the space of the form's body part (headPart, neckPart, tailPart).
    static glm::mat4 Socket(Part part, DragonModel::Form form);
    // The three slots' materials.
    static const std::vector<engine::Material>& Materials();
    // Registers every model as a named asset.
    static void Register();
};

} // namespace tolvane
