/*
 * Shows or hides a lock according to the level of its slot's structure, and runs the timed message
 * a press brings up. Invalidate reads the level again on each call; HandleOnClick starts the
 * countdown that Update runs down.
 */
#include "game/building/BuildItemLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Utils.h"

namespace tolvane {

int32_t BuildItemLock::SlotLevel(std::string_view slot) {
    if (auto id = ParseBuildableItemId(slot)) return ItemsToBuildManager::GetItemLevel(*id);
    // A name that matches no slot counts as level 0, so a lock with a mistyped or unset slot stays
    // locked.
    return 0;
}

void BuildItemLock::Start() {
    messageText_ = Utils::Translate("youHaveToBuildItFirst");
    ShowMessage(false);
    Invalidate();
}

void BuildItemLock::ShowMessage(bool visible) {
    messageVisible_ = visible;
    if (message) {
        message->SetText(messageText_);
        message->active = visible;
    }
}

void BuildItemLock::Invalidate() {
    const bool locked = IsLocked();
    gameObject().SetActive(locked);
    if (overlay) overlay->active = locked;
}

void BuildItemLock::HandleOnClick() {
    if (feedbackSource && !feedbackSound.empty()) feedbackSource->PlayOneShot(feedbackSound);
    // A new press restarts the message's three seconds.
    messageText_ = Utils::Translate("youHaveToBuildItFirst");
    ShowMessage(true);
    messageLeft_ = MESSAGE_SECONDS;
}

void BuildItemLock::Update() {
    if (!messageVisible_) return;
    // Counts frame time down from MESSAGE_SECONDS and hides the message at zero.
    messageLeft_ -= engine::Time::deltaTime();
    if (messageLeft_ <= 0.0f) ShowMessage(false);
}

} // namespace tolvane
