/*
 * Checks the real-time clock each frame and loads the scene once, removing itself afterwards.
 */
#include "game/core/DelayedSceneLoad.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/TlSceneManager.h"

namespace tolvane {

void DelayedSceneLoad::Start() { startedAt_ = engine::Time::realtimeSinceStartup(); }

void DelayedSceneLoad::Update() {
    // Tested before the time, so an owner lost in the final frame still cancels the load.
    if (!owner_) {
        world().Destroy(this);
        return;
    }
    if (engine::Time::realtimeSinceStartup() - startedAt_ < seconds_) return;
    TlSceneManager::LoadScene(scene_);
    world().Destroy(this);
}

} // namespace tolvane
