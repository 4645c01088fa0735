#pragma once
#include "engine/render/Model.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The toy-like 3D foods that fall into the cauldron, built from rounded primitives ("Food-Apple" ...).
// Each is about half a unit across, resting on y = 0, coloured by its vertices (material slot 0).
class FoodModels {
public:
    // The model names of the food table, in its order.
    static const std::vector<std::string>& Names();
    // The model for a name; nullptr for names that are not foods.
    static std::shared_ptr<const engine::Model> Build(std::string_view name);
    // Registers every food as a named model and as an object template showing it.
    static void Register();
};

} // namespace tolvane
