#pragma once
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/core/AdditionalAction.h"

namespace engine {
class GameObject;
}

namespace tolvane {

// Routines shared by many components; the caller starts them on one of its own
// components (Component::StartRoutine), so they end with it.
class CoroutineUtil {
public:
    // Finishes once `time` real seconds have passed, whatever the time scale or a pause.
    static engine::Routine WaitForRealSeconds(float time);
    // Waits `time` seconds of game (scaled) time, then runs the action if there is one.
    static engine::Routine MakeDelayedAction(AdditionalAction action, float time);
    // The caller has started a sound of clipLength seconds: when it ends (real time),
    // the panel is deactivated (or destroyed), then the action runs if there is one.
    static engine::Routine PlaySoundAndClose(engine::WeakRef<engine::GameObject> panel, float clipLength,
                                             AdditionalAction action = {});
    static engine::Routine PlaySoundAndDestroy(engine::WeakRef<engine::GameObject> panel, float clipLength,
                                               AdditionalAction action = {});
};

} // namespace tolvane
