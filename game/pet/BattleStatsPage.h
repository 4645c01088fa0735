#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The information panel's Battle tab opens the dragon's battle stats, a panel of the arena
// above this folder: the game plugs it in here at start-up (without one the tab says
// "coming soon").
class BattleStatsPage {
public:
    virtual ~BattleStatsPage() = default;
    virtual void Open(engine::World& world) = 0;

    static void Set(BattleStatsPage* page);
    static BattleStatsPage* Get();
};

} // namespace tolvane
