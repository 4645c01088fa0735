#pragma once
#include "game/minigames/arena/Data.h"

#include <string_view>

namespace tolvane {

// The names of the arena's gem pictures and sounds, by gem kind (the monsters' are MonsterModels').
class ArenaPictures {
public:
    static std::string_view Gem(TileTypes type);
    // The match sound of a gem kind ("elements/ice" for red, ...); none for Empty.
    static std::string_view GemSound(TileTypes type);
};

} // namespace tolvane
