#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace tolvane {

// The dream bubbles over a sleeping dragon: they rise from its head and stay upright whatever its pose.
class DragonDreamingMist : public engine::Component {
public:
    std::string dreamingMist;
    glm::vec3 mistPosition{0.0f}; // from the head, in the dragon's upright frame
    glm::vec3 mistScale{1.0f};
    void Show();
    void Hide();
    void LateUpdate() override;
    engine::GameObject* Mist() const { return made_.get(); }

private:
    engine::WeakRef<engine::GameObject> made_;
};

} // namespace tolvane
