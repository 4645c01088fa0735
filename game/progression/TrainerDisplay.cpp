/*
 * Turns the trainer's numbers into the texts, fill speed and lock state its widgets show.
 */
#include "game/progression/TrainerDisplay.h"

#include "game/core/Utils.h"
#include "game/progression/PetTrainer.h"

namespace tolvane {

std::string TrainerDisplay::LevelText(int32_t level) { return Utils::FormatTranslation("levelValue", level); }

std::string TrainerDisplay::ExpText(int32_t exp, int32_t threshold) {
    return Utils::FormatNumber(exp) + " / " + Utils::FormatNumber(threshold);
}

// A threshold of 976 gives 244 units per second, so an empty ring takes four seconds to fill at
// any positive threshold.
float TrainerDisplay::RingFillSpeed(int32_t threshold) { return static_cast<float>(threshold) * 25.0f / 100.0f; }

bool TrainerDisplay::IsLocked(int32_t requiredLevel) { return PetTrainer::GetTrainerLevel() < requiredLevel; }

std::string TrainerDisplay::LockText(int32_t requiredLevel) {
    return requiredLevel > 0 ? Utils::FormatTranslation("lvl", requiredLevel) : std::string();
}

} // namespace tolvane
