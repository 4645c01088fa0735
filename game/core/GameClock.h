#pragma once
#include <cstdint>

namespace tolvane {

// The game clock: wall-clock milliseconds since 1970-01-01 UTC, the unit of every
// stored timestamp. The home controller's Game::GetTime() answers from here, so
// every scene (and every test, through an injected clock) shares one time.
class GameClock {
public:
    static int64_t GetTime();
};

} // namespace tolvane
