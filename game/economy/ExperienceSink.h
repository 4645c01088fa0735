#pragma once
#include <cstdint>

namespace tolvane {

// Where the granter sends experience: the battle record and the trainer sit above the
// wallet, so the game plugs them in here (Granter::SetExperienceSink) at start-up.
class ExperienceSink {
public:
    virtual ~ExperienceSink() = default;
    virtual void AddDragonExp(int32_t exp) = 0;
    virtual void AddTrainerExp(int32_t exp) = 0;
};

} // namespace tolvane
