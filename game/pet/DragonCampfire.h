#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace tolvane {

// A little campfire beside the sleeping dragon.
class DragonCampfire : public engine::Component {
public:
    std::string campfirePrefab;
    // Beside the dragon and a little behind it: in view of the camera that looks at its face.
    glm::vec3 campfirePosition{-1.3f, 0.0f, -3.0f};
    void Show();
    void Hide();
    engine::GameObject* Campfire() const { return made_.get(); }

private:
    engine::WeakRef<engine::GameObject> made_;
};

} // namespace tolvane
