#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// A vertical gauge that grows from the bottom (construction progress on a building slot).
class ProgressCylinder : public engine::Component {
public:
    engine::Transform* progressBar = nullptr;
    float maxValue = 1.0f;
    float initialProgress = 0.0f;

    void Start() override { SetValue(initialProgress); }
    // progress in percent; 0 or less shows as 1.
    void SetValue(float progress);
};

} // namespace tolvane
