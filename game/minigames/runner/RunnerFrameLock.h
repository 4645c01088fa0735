#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Steps the run in fixed frames of a sixtieth of a second, whatever the display does, while its
// scene is loaded; the scene after it gets the step it had before.
class RunnerFrameLock : public engine::Component {
public:
    static constexpr float STEP = 1.0f / 60.0f;
    void Awake() override;
    void OnDestroy() override;

private:
    float previous_ = 0.0f;
};

} // namespace tolvane
