/*
 * Keeps the trainer's level and experience in the store and carries grants through them. AddExp
 * surrounds UpdateExp with the pop-up, the ring and the level-up panel, while UpdateExp lets
 * ExperienceCurve work out the climb and then writes it.
 */
#include "game/progression/PetTrainer.h"

#include "game/core/SaturatingMath.h"
#include "game/core/SceneServices.h"
#include "game/core/TLMemory.h"
#include "game/economy/LevelNotifier.h"
#include "game/progression/ExperienceCurve.h"
#include "game/progression/StatsMemory.h"
#include "game/progression/TrainerRing.h"

#include <algorithm>

namespace tolvane {

// A level below 1 or negative experience is damage and reads as the lowest one.
int32_t PetTrainer::GetTrainerLevel() { return std::max(1, TLMemory::getInt(KEY_LVL, 1)); }

void PetTrainer::SetLevel(int32_t level) {
    TLMemory::setInt(KEY_LVL, level);
    StatsMemory::SetStat(Stat::TRAINER_LEVEL, level);
}

void PetTrainer::LevelUP() {
    SetLevel(SaturatingAdd(GetTrainerLevel(), 1));
    SetExp(0);
}

int32_t PetTrainer::GetTrainerExp() { return std::max(0, TLMemory::getInt(KEY_EXP, 0)); }
void PetTrainer::SetExp(int32_t exp) { TLMemory::setInt(KEY_EXP, exp); }

// Level 1 needs 210 + 221 + 69 = 500; level 2 adds a term of 232 and needs 732.
int32_t PetTrainer::ExpThreshold(int32_t level) { return ExperienceCurve::Threshold(level, 15.0f, 69.0f); }

int32_t PetTrainer::GetNextLevelExpThreshold() { return ExpThreshold(GetTrainerLevel()); }

void PetTrainer::UpdateExp(int32_t exp) {
    const ExperienceCurve::Climb climb = ExperienceCurve::Apply(GetTrainerLevel(), GetTrainerExp(), exp, ExpThreshold);
    for (int32_t i = 0; i < climb.levels; ++i) LevelUP();
    // Must follow the loop, as each LevelUP sets the experience to 0. At level 1 with 450, a grant
    // of 100 makes 550, which leaves level 2 with 50.
    SetExp(climb.exp);
}

void PetTrainer::AddExp(int32_t exp) {
    LevelNotifier* notifications = SceneServices::Notifications();
    if (notifications) notifications->PushPetTrainerNotification(exp);
    // Taken before UpdateExp, since comparing the two levels is the only sign of a level-up here.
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
