#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace tolvane {

// The exploration's camera: behind the dragon at a fixed distance, looking at it, a little above.
class CameraFollow : public engine::Component {
public:
    static constexpr float HEIGHT = 5.0f;

    engine::WeakRef<engine::GameObject> player;
    float cameraDistance = 10.0f;

    void LateUpdate() override;
};

} // namespace tolvane
