/*
 * Plays the tap sound and hands the tab's body part to its callback; the highlight changes only
 * through Select and UnSelect, not in UseType.
 */
#include "game/care/WearableTypeListItem.h"

#include "engine/ui/Panel.h"
#include "game/care/CareSound.h"

namespace tolvane {

void WearableTypeListItem::UseType() {
    CareSound::Play(onTapClip);
    if (actionOnTap) actionOnTap(wearableType);
}

void WearableTypeListItem::Select() {
    if (selectedBackground) selectedBackground->active = true;
}

void WearableTypeListItem::UnSelect() {
    if (selectedBackground) selectedBackground->active = false;
}

} // namespace tolvane
