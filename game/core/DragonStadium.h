#pragma once
#include <cstdint>
#include <optional>

namespace tolvane {

// The dragon's life stage. The store keeps a code that differs from the member's value
// (see the functions below); only the code is saved.
enum class DragonStadium : int32_t {
    NO_DRAGON = 0,
    EGG = 1,
    BABY = 2,
    NEWBORN = 3,
    TEEN = 4,
    ADULT = 5,
    ADULT_WITH_EGG = 6,
};

// The stored code of a stage: NO_DRAGON -2, EGG -1, NEWBORN 0, BABY 1, TEEN 2, ADULT 3,
// ADULT_WITH_EGG 4. Nothing for a value outside the enumeration.
std::optional<int32_t> DragonStadiumToCode(DragonStadium stage);

// The stage of a stored code; a code outside -2..4 reads as BABY.
DragonStadium DragonStadiumFromCode(int32_t code);

// The member's declared name ("BABY"); empty for a value outside the enumeration.
const char* DragonStadiumName(DragonStadium stage);

} // namespace tolvane
