/*
 * Answers the dialog once, with either button: one opens the naming panel, the other plays a sound
 * and reloads the current scene when it has ended. The shared done_ flag keeps a second press from
 * starting both.
 */
#include "game/care/NewbornPreviewDialog.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Utils.h"

namespace tolvane {

void NewbornPreviewDialog::handleAcceptButton() {
    if (done_ || !DelayedTouch::TryTouch()) return;
    done_ = true;
    if (!world().Instantiate(NameDragonPanel)) Utils::Log("NewbornPreviewDialog | no naming panel");
    gameObject().SetActive(false);
}

void NewbornPreviewDialog::handleResetButton() {
    if (done_ || !DelayedTouch::TryTouch()) return;
    done_ = true;
    CareSound::Play(restartSound, 1.0f);
    // The wait runs on an object of its own, as this dialog hides now.
    engine::GameObject& keeper = world().CreateObject("EggRestart");
    // The waiter is a second dialog component used only to run the routine; with done_ set, its
    // own button handlers return at once.
    auto& waiter = keeper.AddComponent<NewbornPreviewDialog>();
    waiter.done_ = true;
    waiter.StartRoutine(waiter.ReloadAfter(CareSound::Length(restartSound)));
    gameObject().SetActive(false);
}

engine::Routine NewbornPreviewDialog::ReloadAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    world().LoadScene(world().sceneName());
}

} // namespace tolvane
