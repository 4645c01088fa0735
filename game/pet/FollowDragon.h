#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

// Keeps an object at the dragon with an offset and the dragon's rotation (effects, labels).
class FollowDragon : public engine::Component {
public:
    float xShift = 0.0f, yShift = 0.0f, zShift = 0.0f;
    void Start() override;
    void LateUpdate() override;

private:
    engine::WeakRef<engine::GameObject> dragon_;
};

} // namespace tolvane
