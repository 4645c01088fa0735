#pragma once
#include <cstdint>
#include <string_view>

namespace tolvane {

// The player's own level: care and play earn experience, levels unlock content.
// Every write flushes the store.
class PetTrainer {
public:
    static constexpr std::string_view KEY_LVL = "trainer-lvl-001";
    static constexpr std::string_view KEY_EXP = "trainer-exp-001";

    static int32_t GetTrainerLevel();
    static void SetLevel(int32_t level);
    static void LevelUP();
    static int32_t GetTrainerExp();
    static void SetExp(int32_t exp);
    static int32_t GetNextLevelExpThreshold();
    // Experience needed to leave `level`.
    static int32_t ExpThreshold(int32_t level);
    // Shows the experience pop-up, levels up as often as the grant reaches, refreshes the ring.
    static void AddExp(int32_t exp);
    // The level-up loop alone: no pop-ups, no ring.
    static void UpdateExp(int32_t exp);
    static void Reset();
};

} // namespace tolvane
