/*
 * Hands out track positions one length apart: by default tiles go at -6, 9, 24.
 */
#include "game/minigames/runner/CourseSchedule.h"

namespace tolvane {

float CourseSchedule::PlaceTile() {
    const float z = spawnZ;
    spawnZ += tileLength;
    return z;
}

float CourseSchedule::PlaceTerrain() {
    const float z = terrainNextPosition;
    terrainNextPosition += terrainLength;
    return z;
}

// The first call gives true, the second false.
bool CourseSchedule::NextFromInitialPool() { return bridgesCounter++ % 2 == 0; }

} // namespace tolvane
