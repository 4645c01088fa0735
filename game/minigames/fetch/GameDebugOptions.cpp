/*
 * Keeps the throw speed option in TLMemory; a value outside 1 to 6, such as 0 or 7, becomes 5 both
 * on writing and on reading.
 */
#include "game/minigames/fetch/GameDebugOptions.h"

#include "game/core/TLMemory.h"

namespace tolvane {

int GameDebugOptions::GetBallSpeed() {
    const int v = TLMemory::getInt(BALL_SPEED_KEY, DEFAULT_BALL_SPEED);
    return v >= 1 && v <= 6 ? v : DEFAULT_BALL_SPEED;
}

void GameDebugOptions::SetBallSpeed(int option) {
    TLMemory::setInt(BALL_SPEED_KEY, option >= 1 && option <= 6 ? option : DEFAULT_BALL_SPEED);
}

} // namespace tolvane
