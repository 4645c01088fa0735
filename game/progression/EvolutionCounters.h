#pragma once
#include "game/core/DragonStadium.h"

namespace tolvane {

// Counts the first time the dragon is seen as a baby, a teenager and an adult;
// the home scene's dragon loader calls it with the stage it loads.
class EvolutionCounters {
public:
    static void CountStage(DragonStadium stage);
};

} // namespace tolvane
