/*
 * Builds small wait-then-act routines. Parameters are taken by value so that the routine keeps its
 * own copies while suspended, after the caller's are gone. Only MakeDelayedAction follows the
 * game's time scale.
 */
#include "game/core/CoroutineUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tolvane {

engine::Routine CoroutineUtil::WaitForRealSeconds(float time) { co_await engine::WaitForSecondsRealtime(time); }

engine::Routine CoroutineUtil::MakeDelayedAction(AdditionalAction action, float time) {
    co_await engine::WaitForSeconds(time);
    if (action) action();
}

engine::Routine CoroutineUtil::PlaySoundAndClose(engine::WeakRef<engine::GameObject> panel, float clipLength,
                                                 AdditionalAction action) {
    co_await WaitForRealSeconds(clipLength);
    // The panel may have been destroyed during the wait; the action still runs then.
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    if (action) action();
}

engine::Routine CoroutineUtil::PlaySoundAndDestroy(engine::WeakRef<engine::GameObject> panel, float clipLength,
                                                   AdditionalAction action) {
    co_await WaitForRealSeconds(clipLength);
    if (engine::GameObject* p = panel.get()) p->world().Destroy(p);
    if (action) action();
}

} // namespace tolvane
