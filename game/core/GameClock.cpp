/*
 * Reads the engine's wall clock anew on each call and keeps no copy.
 */
#include "game/core/GameClock.h"

#include "engine/core/Clocks.h"

namespace tolvane {

int64_t GameClock::GetTime() { return engine::Wall().NowMs(); }

} // namespace tolvane
