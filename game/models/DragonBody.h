#pragma once
#include "engine/render/Material.h"
#include "game/models/DragonRig.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace tolvane {

// Puts a dragon's rig into a scene: one object per part, named as the part and placed at rest, for the
// animation to move and decorations to hang on, and one skinned renderer ("DragonSkin") that draws every
// part following those objects.
class DragonBody {
public:
    static constexpr const char* SKIN = "DragonSkin";
    // The part objects under `root`, in the rig's order.
    static std::vector<engine::GameObject*> Build(engine::GameObject& root, const DragonRig& rig,
                                                  std::vector<engine::Material> materials);
};

} // namespace tolvane
