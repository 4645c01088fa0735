#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Label;
}

namespace tolvane {

// A short text floating over a thing of the world (a monster's level): drawn on the interface where
// the camera shows the point above the thing, hidden when it is behind the camera or far away.
class LevelLabel : public engine::Component {
public:
    std::string text;
    glm::vec3 offset{0.0f, 3.2f, 0.0f};
    float maxDistance = 70.0f;

    void SetText(std::string t);
    const engine::Label* label() const { return label_; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Label* label_ = nullptr;
    engine::GameObject* holder_ = nullptr;
};

} // namespace tolvane
