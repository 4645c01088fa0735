#include "game/minigames/explorer/ExplorationClock.h"

namespace tolvane {

double ExplorationClock::Energy(int64_t now) const {
    const int64_t elapsed = now - startGameTimestamp;
    if (elapsed <= 0 || gameTime <= 0) return 100.0;
    return 100.0 - double(elapsed) * 100.0 / double(gameTime);
}

} // namespace tolvane
