#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace tolvane {

// The dream bubbles over a dragon that was asleep when the scene opened.
class DragonDreamingMist : public engine::Component {
public:
    std::string dreamingMist;
    glm::vec3 mistPosition{0.0f};
    glm::vec3 mistScale{1.0f};
    void Show();
    void Hide();
    engine::GameObject* Mist() const { return made_.get(); }

private:
    engine::WeakRef<engine::GameObject> made_;
};

} // namespace tolvane
