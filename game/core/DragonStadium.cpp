/*
 * Three switches translate a life stage to its stored code, back again, and to its name. The first
 * two must stay inverse: NEWBORN is member 3 but code 0, and BABY is member 2 but code 1, so
 * casting the enum to an integer would save the wrong stage.
 */
#include "game/core/DragonStadium.h"

namespace tolvane {

std::optional<int32_t> DragonStadiumToCode(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::NO_DRAGON: return -2;
    case DragonStadium::EGG: return -1;
    case DragonStadium::NEWBORN: return 0;
    case DragonStadium::BABY: return 1;
    case DragonStadium::TEEN: return 2;
    case DragonStadium::ADULT: return 3;
    case DragonStadium::ADULT_WITH_EGG: return 4;
    }
    // Reached only by a value that is no member; without a default label the compiler can warn
    // when a new member has no case.
    return std::nullopt;
}

DragonStadium DragonStadiumFromCode(int32_t code) {
    switch (code) {
    case -2: return DragonStadium::NO_DRAGON;
    case -1: return DragonStadium::EGG;
    case 0: return DragonStadium::NEWBORN;
    case 1: return DragonStadium::BABY;
    case 2: return DragonStadium::TEEN;
    case 3: return DragonStadium::ADULT;
    case 4: return DragonStadium::ADULT_WITH_EGG;
    default: return DragonStadium::BABY;
    }
}

const char* DragonStadiumName(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::NO_DRAGON: return "NO_DRAGON";
    case DragonStadium::EGG: return "EGG";
    case DragonStadium::BABY: return "BABY";
    case DragonStadium::NEWBORN: return "NEWBORN";
    case DragonStadium::TEEN: return "TEEN";
    case DragonStadium::ADULT: return "ADULT";
    case DragonStadium::ADULT_WITH_EGG: return "ADULT_WITH_EGG";
    }
    return "";
}

} // namespace tolvane
