#pragma once
#include <cstdint>

namespace tolvane {

// Where the course puts its next tile and terrain and when the runner has come far enough for
// them: tiles 15 units long kept 7 ahead, terrains 500 units long kept 2 ahead.
class CourseSchedule {
public:
    float terrainLength = 500.0f;
    float terrainNextPosition = -250.0f;
    int amountTerrainsOnScreen = 2;
    float spawnZ = -6.0f;
    float tileLength = 15.0f;
    int amountTilesOnScreen = 7;
    float safeZone = 15.0f;
    int bridgesCounter = 0;

    // The z of the next tile placed; moves the spawn point on by one tile.
    float PlaceTile();
    // The z of the next terrain; moves its spawn point on by one terrain.
    float PlaceTerrain();
    bool TileDue(float runnerZ) const { return runnerZ - safeZone > spawnZ - tileLength * amountTilesOnScreen; }
    bool TerrainDue(float runnerZ) const { return runnerZ > terrainNextPosition - 0.4f * terrainLength; }
    // Spawned tiles alternate between the two pools: true for the pool of opening tiles.
    bool NextFromInitialPool();
};

} // namespace tolvane
