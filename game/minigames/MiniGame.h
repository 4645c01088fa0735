#pragma once
#include "game/core/TlScenes.h"

#include <cstdint>
#include <string>

namespace tolvane {

// One entry of the book of games (scene content).
struct MiniGame {
    std::string title; // text key
    std::string icon; // picture name
    int32_t trainerLevel = 0;
    bool isDependentOnBuiltItem = false;
    std::string dependentItemId; // the building slot that must be built first
    TlScenes scene = TlScenes::MAIN_MENU;
};

} // namespace tolvane
