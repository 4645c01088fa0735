#pragma once
#include "game/pet/BattleStatsPage.h"

namespace tolvane {

// The arena's stat panel as the information panel's battle page. Install() plugs it in.
class ArenaStatsPage : public BattleStatsPage {
public:
    static void Install();

    void Open(engine::World& world) override;
};

} // namespace tolvane
