/*
 * Picks between the element icon and the question mark at start, and swaps the question mark for
 * the icon when its callback runs.
 */
#include "game/care/DragonElementPreview.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Panel.h"
#include "game/care/ElementsHelper.h"
#include "game/care/UnknownDragonElementPreview.h"
#include "game/care/BattleDragon.h"

namespace tolvane {

void DragonElementPreview::Start() {
    const Elements element = BattleDragon::GetElement();
    if (element != Elements::NONE || !unknownDragonElementPreview) {
        ShowElement(element);
        return;
    }
    unknownDragonElementPreview->Show(true);
    if (image) image->active = false;
    // The callback is stored in another component and may outlive this one, hence the weak
    // reference. It reads the element afresh, since the value read at the start was NONE.
    auto self = Weak(this);
    unknownDragonElementPreview->additionalAction = [self] {
        if (!self) return;
        if (self->unknownDragonElementPreview) self->unknownDragonElementPreview->Show(false);
        self->ShowElement(BattleDragon::GetElement());
    };
}

void DragonElementPreview::ShowElement(Elements element) {
    if (!image) return;
    image->active = true;
    if (auto sprite = engine::Assets::LoadSprite(ElementsHelper::GetFileName(element)))
        image->Icon(sprite->texture, sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f);
}

} // namespace tolvane
