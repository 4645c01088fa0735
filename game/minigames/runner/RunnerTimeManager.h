#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/minigames/runner/CourseSchedule.h"
#include "game/minigames/runner/ObstacleTypeQueue.h"
#include "game/minigames/runner/PowerUpState.h"
#include "game/minigames/runner/RunnerPool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
}

namespace tolvane {

class RunnerPlayer;
class RunnerTile;

// The course ahead of the runner and the power-ups on it: lays tiles from two pools ahead of the
// runner and takes them back behind it, moves the scenery along, shows the lives, and switches the
// obstacles and the magnets of every tile for the grace period, the shield and the magnet.
class RunnerTimeManager : public engine::Component {
public:
    static constexpr int ADVANCED_TILES_LEVEL = 7;

    std::vector<std::string> terrainPrefabs, initialTiles, testTiles, tilesSet;
    bool isInTestMode = false;
    CourseSchedule course;
    size_t initialPoolSize = 50, tilesPoolSize = 50;
    std::string magnetClip, invincibleClip;
    engine::Label* livesCounter = nullptr;
    bool isMagnetEnabled = false;
    bool isInvincibleEnabled = false;

    ~RunnerTimeManager() override;
    void Start() override;
    void Update() override;

    void SpawnTile();
    void CreateInitialTile();
    void DeleteTile();
    void SpawnTerrain();

    void DragonHitObstacle(int leftLives, int maxLives);
    void UpdateHealth(int leftLives, int maxLives);
    void DisableObstacles();
    void EnableObstacles();
    void EnableMagnetOnCoins();
    void DisableMagnetOnCoins();

    // The power-ups, for `duration` game seconds from now.
    void EnableMagnet(float duration);
    void DisableMagnet();
    void EnableInvincible(float duration);
    void DisableInvincible();

    // Tiles made so far by the pools and directly (checks that a run makes none once started).
    size_t TilesCreated() const;
    size_t ActiveTiles() const { return activeTiles_.size(); }
    // The tile on the track at `z`, if one lies there.
    RunnerTile* TileAt(float z) const;
    bool ObstaclesOn() const { return collidersOn_; }

private:
    enum class From { COPY, INITIAL_POOL, TILES_POOL };
    struct Active {
        engine::GameObject* tile;
        RunnerTile* part;
        From from;
    };
    engine::GameObject* MakeTile(const std::string& prefab);
    void Place(Active tile);
    RunnerPlayer* Player();
    void PlayClip(const std::string& clip);

    // Oldest first; short vectors, as a deque turning over allocates its blocks again and again.
    std::vector<Active> activeTiles_;
    std::vector<engine::GameObject*> terrains_;
    std::unique_ptr<RunnerPool<engine::GameObject*>> initialPool_, tilesPool_;
    PowerUpState magnet_, shield_;
    ObstacleTypeQueue typesQueue_; // shared by every slot of this course
    bool collidersOn_ = true;
    size_t copies_ = 0;
    engine::WeakRef<RunnerPlayer> player_;
    int lastLives_ = -1;
};

} // namespace tolvane
