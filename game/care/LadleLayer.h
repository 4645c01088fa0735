#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct PointerData;
}

namespace tolvane {

class FeederUI;

// The stirring surface over the cauldron: dragging a finger moves the ladle inside the pot and
// stirs the soup, at most one stirring step per 30 ms and one splash sound per 500 ms.
class LadleLayer : public engine::Component {
public:
    static constexpr float PIXELS_PER_UNIT = 150.0f;
    static constexpr int64_t SPIN_DELAY_MS = 30;
    static constexpr int64_t CLIP_DELAY_MS = 500;

    std::vector<std::string> stirrings{"care/stir-0", "care/stir-1", "care/stir-2"};
    FeederUI* feederUI = nullptr;
    bool isDragging = false;

    void Init(engine::GameObject* ladle, glm::vec3 cauldronCentre, glm::vec3 cauldronExtents);
    void BeginDrag(glm::vec2 position);
    void Drag(glm::vec2 position);
    void EndDrag();

private:
    engine::WeakRef<engine::GameObject> ladle_;
    glm::vec3 centre_{0.0f}, extents_{1.0f};
    glm::vec2 initialCursorPosition_{0.0f};
    int64_t lastSpinTimestamp_ = 0, lastClipTimestamp_ = 0;
};

} // namespace tolvane
