#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

// Puts the dragon back at a safe spot if it ever falls through the ground or flies off.
class VerticalSafeBoundaries : public engine::Component {
public:
    static constexpr float CHECK_DELAY = 5.0f;
    static constexpr const char* RETURN_POINT = "DragonReturnPoint";
    float minHeigth = -25.0f;
    float maxHeigth = 200.0f;
    engine::WeakRef<engine::GameObject> returnTransform;
    void OnEnable() override;
    void OnDisable() override;
    void Check();
};

} // namespace tolvane
