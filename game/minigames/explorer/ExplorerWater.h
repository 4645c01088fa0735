#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>
#include <string>

namespace tolvane {

// The lake: the dragon walking into it is brought back to the meadow with a splash.
class ExplorerWater : public engine::Component {
public:
    static constexpr glm::vec3 position{-16.0f, 26.0f, -18.0f};
    std::string splashClip = "splash";

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace tolvane
