#pragma once

namespace tolvane {

// The treasure cave: the dragon lies on a heap of treasure as big as the player's wealth, the
// level badge shows how far the next heap is, taps throw pebbles, and three buttons lead home,
// to the wealth leaderboard and to the help.
class TreasureCaveScene {
public:
    static void Register();
};

} // namespace tolvane
