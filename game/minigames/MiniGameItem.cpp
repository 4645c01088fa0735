/*
 * Turns one book entry into a tappable row and settles which lock applies to it. Start hands the
 * entry's condition to the building lock or the trainer lock, while BuildWidget gives each lock
 * component found a cover over the row. A tap on the row ends in OnClick, a tap on a cover in that
 * lock's own handler.
 */
#include "game/minigames/MiniGameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/DelayedTouch.h"
#include "game/core/LockCover.h"
#include "game/core/UiKit.h"
#include "game/building/BuildItemLock.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

// Only one lock gets its condition: the building comes first, the trainer level counts once it
// stands. With trainerLevel 5 and the slot at level 0, the building lock gets the slot id and the
// trainer lock is left as it was; at slot level 1 the trainer lock gets 5.
void MiniGameItem::Start() {
    Relabel();
    const bool needsBuilding =
        description.isDependentOnBuiltItem && BuildItemLock::SlotLevel(description.dependentItemId) <= 0;
    if (needsBuilding) {
        if (auto* lock = gameObject().GetComponentInChildren<BuildItemLock>(true))
            lock->SetSlot(description.dependentItemId);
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

namespace tolvane {

void MiniGameItem::BuildWidget(engine::Widget& list) {
    const std::string name = "book-row-" + std::string(TlSceneManager::GetSceneName(description.scene));
    // Named after the scene, so two entries with the same scene would share a row name.
    engine::Button& row = UiKit::TextButton(list, name, "", UiKit::ORANGE, UiKit::ORANGE_DARK, {760, 170});
    UiKit::Icon(row, "icon", description.icon, 110).transform =
        engine::RectTransform::At({0, 0.5f}, {40, 0}, {110, 110});
    // The title keeps clear of the icon at the left, in every language.
    row.GetLabel().transform = engine::RectTransform::Stretch(170, 8, 40, 8);
    UiKit::Localize(world(), gameObject(), row.GetLabel(), description.title);
    // The row belongs to the list and may outlive this component, hence the weak reference.
    auto self = Weak(this);
    row.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->OnClick();
    };

    if (auto* lock = gameObject().GetComponentInChildren<TrainerLock>(true)) {
        engine::Label* text = nullptr;
        engine::Panel& cover = LockCover::Over(row, "trainer-lock", &text);
        lock->overlay = &cover;
        lock->label = text;
        auto ref = lock->Weak(lock);
        cover.onClick = [ref] {
            if (ref && DelayedTouch::TryTouch()) ref->OnPress();
        };
    }
    if (auto* lock = gameObject().GetComponentInChildren<BuildItemLock>(true)) {
        engine::Label* text = nullptr;
        engine::Panel& cover = LockCover::Over(row, "build-lock", &text);
        lock->overlay = &cover;
        lock->message = text;
        auto ref = lock->Weak(lock);
        cover.onClick = [ref] {
            if (ref && DelayedTouch::TryTouch()) ref->HandleOnClick();
        };
    }
}

} // namespace tolvane
