#pragma once
#include "game/economy/ExperienceSink.h"

namespace tolvane {

// The game's experience sink: dragon experience to the battle record, trainer
// experience to the pet trainer. Install() hands it to the granter.
class ExperienceRouting : public ExperienceSink {
public:
    static void Install();

    void AddDragonExp(int32_t exp) override;
    void AddTrainerExp(int32_t exp) override;
};

} // namespace tolvane
