#pragma once
#include <string_view>

namespace tolvane {

// A small meadow with the baby, the teen and the adult side by side: the picture of how the dragon grows
// (documentation and model checks; not reached from the game's menus).
class DragonStagesScene {
public:
    static constexpr std::string_view NAME = "DragonStages";
    static void Register();
};

} // namespace tolvane
