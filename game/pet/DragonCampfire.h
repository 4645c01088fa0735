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
    glm::vec3 campfirePosition{3.0f, 0.0f, -1.0f};
    void Show();
    void Hide();
    engine::GameObject* Campfire() const { return made_.get(); }

private:
    engine::WeakRef<engine::GameObject> made_;
};

} // namespace tolvane
