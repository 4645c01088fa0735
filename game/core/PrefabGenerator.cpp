/*
 * Clears its children on start, even with no templates, and then adds one template picked at
 * random.
 */
#include "game/core/PrefabGenerator.h"

#include "engine/core/World.h"

namespace tolvane {

void PrefabGenerator::Start() {
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children()))
        world().Destroy(child->gameObject());
    if (prefabs.empty()) return;
    // Both limits are inclusive, hence size - 1, which would wrap around on an empty list without
    // the return above.
    const size_t pick = std::uniform_int_distribution<size_t>(0, prefabs.size() - 1)(rng_);
    world().Instantiate(prefabs[pick], &transform());
}

} // namespace tolvane
