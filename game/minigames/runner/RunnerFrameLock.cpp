/*
 * Sets the engine's fixed step to STEP on Awake and restores the saved one on destruction.
 */
#include "game/minigames/runner/RunnerFrameLock.h"

#include "engine/core/Time.h"

namespace tolvane {

void RunnerFrameLock::Awake() {
    previous_ = engine::Time::fixedDeltaTime();
    engine::Time::setFixedDeltaTime(STEP);
}

void RunnerFrameLock::OnDestroy() {
    if (previous_ > 0.0f) engine::Time::setFixedDeltaTime(previous_);
}

} // namespace tolvane
