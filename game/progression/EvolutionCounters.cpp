#include "game/progression/EvolutionCounters.h"

#include "game/progression/StatsMemory.h"

#include <optional>

namespace tolvane {

void EvolutionCounters::CountStage(DragonStadium stage) {
    std::optional<Stat> stat;
    switch (stage) {
    case DragonStadium::BABY: stat = Stat::EVOLUTION_FIRST_BABY; break;
    case DragonStadium::TEEN: stat = Stat::EVOLUTION_FIRST_TEENAGER; break;
    case DragonStadium::ADULT: stat = Stat::EVOLUTION_FIRST_ADULT; break;
    default: break; // an egg, a newborn or an adult with its egg counts nothing
    }
    if (stat && StatsMemory::GetStat(*stat) <= 0) StatsMemory::IncrementStat(*stat, 1);
}

} // namespace tolvane
