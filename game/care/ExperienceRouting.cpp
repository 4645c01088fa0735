/*
 * Connects the granter to the two experience records by registering one shared sink, which
 * forwards each amount unchanged.
 */
#include "game/care/ExperienceRouting.h"

#include "game/care/BattleDragon.h"
#include "game/economy/Granter.h"
#include "game/progression/PetTrainer.h"

namespace tolvane {

void ExperienceRouting::Install() {
    // Static, so the pointer given to Granter outlives this call.
    static ExperienceRouting routing;
    Granter::SetExperienceSink(&routing);
}

void ExperienceRouting::AddDragonExp(int32_t exp) { BattleDragon::AddExp(exp); }
void ExperienceRouting::AddTrainerExp(int32_t exp) { PetTrainer::AddExp(exp); }

} // namespace tolvane
