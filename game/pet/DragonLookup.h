#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace tolvane {

// Finding the dragon: by its tag in the scene, or as the owner of a part that touched something.
class DragonLookup {
public:
    static engine::WeakRef<engine::GameObject> Find(engine::World& world);
    // The dragon when `part` is the dragon or one of its parts, else nullptr.
    static engine::GameObject* DragonOf(engine::GameObject& part);
    // A part of the model by name at any depth below `root` ("headPart", "DragonJaw"), or nullptr.
    static engine::Transform* FindPart(engine::Transform& root, std::string_view name);
};

} // namespace tolvane
