/*
 * Prepares a mini-game's entry from its description: the translated title and the condition of one
 * lock. A click plays the feedback sound, if there is one, and loads the game's scene.
 */
#include "game/core/MiniGameItem.h"

#include "engine/core/GameObject.h"
#include "game/building/BuildItemLock.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

void MiniGameItem::Start() {
    Relabel();
    // A slot level of 0 or less counts as not built.
    const bool needsBuilding =
        description.isDependentOnBuiltItem && BuildItemLock::SlotLevel(description.dependentItemId) <= 0;
    // The missing building comes first: the trainer lock gets its level only when no building is
    // needed.
    if (needsBuilding) {
        if (auto* lock = gameObject().GetComponentInChildren<BuildItemLock>(true)) lock->SetSlot(description.dependentItemId);
    } else if (auto* lock = gameObject().GetComponentInChildren<TrainerLock>(true)) {
        lock->SetRequiredLevel(description.trainerLevel);
    }
}

void MiniGameItem::Relabel() { titleText_ = Utils::Translate(description.title); }

void MiniGameItem::OnClick() {
    if (feedbackSource && !feedbackSound.empty()) feedbackSource->PlayOneShot(feedbackSound);
    TlSceneManager::LoadScene(description.scene);
}

} // namespace tolvane
