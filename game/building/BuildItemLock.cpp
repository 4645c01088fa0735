#include "game/building/BuildItemLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/TLMemory.h"
#include "game/core/Utils.h"

namespace tolvane {

int32_t BuildItemLock::SlotLevel(std::string_view slot) {
    return TLMemory::getInt(std::string(ITEM_LEVEL_PREFIX) + std::string(slot), 0);
}

void BuildItemLock::Start() {
    messageText_ = Utils::Translate("youHaveToBuildItFirst");
    messageVisible_ = false;
    Evaluate();
}

void BuildItemLock::Evaluate() { gameObject().SetActive(SlotLevel(slot_) <= 0); }

void BuildItemLock::OnPress() {
    if (feedbackSource && !feedbackSound.empty()) feedbackSource->PlayOneShot(feedbackSound);
    // A new press restarts the message's three seconds.
    messageText_ = Utils::Translate("youHaveToBuildItFirst");
    messageVisible_ = true;
    messageLeft_ = MESSAGE_SECONDS;
}

void BuildItemLock::Update() {
    if (!messageVisible_) return;
    messageLeft_ -= engine::Time::deltaTime();
    if (messageLeft_ <= 0.0f) messageVisible_ = false;
}

} // namespace tolvane
