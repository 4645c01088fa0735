#pragma once
#include <cstdint>
#include <string>

namespace tolvane {

// What the trainer's ring, panels and level locks show, so their components only
// place it on screen.
class TrainerDisplay {
public:
    // "Level 3" in the current language.
    static std::string LevelText(int32_t level);
    // "68 / 976".
    static std::string ExpText(int32_t exp, int32_t threshold);
    // The ring's fill speed for a level's threshold (a quarter of it per second).
    static float RingFillSpeed(int32_t threshold);
    // A lock covers its control while the trainer is below the required level.
    static bool IsLocked(int32_t requiredLevel);
    // "Lvl 3" on the lock; empty when no level is required.
    static std::string LockText(int32_t requiredLevel);
};

} // namespace tolvane
