#include "game/progression/PetTrainer.h"

#include "game/core/SaturatingMath.h"
#include "game/core/SceneServices.h"
#include "game/core/TLMemory.h"
#include "game/economy/LevelNotifier.h"
#include "game/progression/StatsMemory.h"
#include "game/progression/TrainerRing.h"

#include <cmath>

namespace tolvane {

int32_t PetTrainer::GetTrainerLevel() { return TLMemory::getInt(KEY_LVL, 1); }

void PetTrainer::SetLevel(int32_t level) {
    TLMemory::setInt(KEY_LVL, level);
    StatsMemory::SetStat(Stat::TRAINER_LEVEL, level);
}

void PetTrainer::LevelUP() {
    SetLevel(SaturatingAdd(GetTrainerLevel(), 1));
    SetExp(0);
}

int32_t PetTrainer::GetTrainerExp() { return TLMemory::getInt(KEY_EXP, 0); }
void PetTrainer::SetExp(int32_t exp) { TLMemory::setInt(KEY_EXP, exp); }

int32_t PetTrainer::ExpThreshold(int32_t level) {
    // Single precision, term by term, as the curve has always been computed.
    float sum = 0.0f;
    for (int32_t i = 1; i <= level + 1; ++i) {
        const float fi = static_cast<float>(i);
        sum += std::floor(200.0f * std::pow(2.0f, fi / 15.0f) + fi);
    }
    return static_cast<int32_t>(std::floor(69.0f + sum));
}

int32_t PetTrainer::GetNextLevelExpThreshold() { return ExpThreshold(GetTrainerLevel()); }

void PetTrainer::UpdateExp(int32_t exp) {
    int64_t total = int64_t(GetTrainerExp()) + exp;
    for (;;) {
        const int32_t threshold = GetNextLevelExpThreshold();
        if (total < threshold) {
            SetExp(static_cast<int32_t>(total));
            return;
        }
        LevelUP();
        total -= threshold;
    }
}

void PetTrainer::AddExp(int32_t exp) {
    LevelNotifier* notifications = SceneServices::Notifications();
    if (notifications) notifications->PushPetTrainerNotification(exp);
    const int32_t before = GetTrainerLevel();
    UpdateExp(exp);
    const int32_t after = GetTrainerLevel();
    if (TrainerRing* ring = SceneServices::Trainer()) {
        if (before < after) ring->ResetRing(after);
        ring->UpdateRing(after, GetNextLevelExpThreshold(), GetTrainerExp());
    }
    if (before < after && notifications) notifications->ShowTrainerLevelUpPanel();
}

void PetTrainer::Reset() {
    TLMemory::deleteKey(KEY_LVL);
    TLMemory::deleteKey(KEY_EXP);
}

} // namespace tolvane
