/*
 * Decides when enabled whether the barrier exists at all for this dragon. If it stays, Start hides
 * its wall, and the dragon entering or leaving the trigger shows or hides the wall together with a
 * message panel, which is found again by its name.
 */
#include "game/minigames/explorer/Barrier.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/care/BattleDragon.h"
#include "game/core/Utils.h"
#include "game/pet/DragonLookup.h"
#include "game/pet/MessagePanel.h"

namespace tolvane {

void Barrier::OnEnable() {
    // A level equal to the required one is enough: level 2 passes a barrier of 2, level 1 does
    // not.
    if (!Passable(requiredLevel, BattleDragon::getLevel())) return;
    engine::GameObject* whole = barrier.get();
    world().Destroy(whole ? *whole : gameObject());
}

void Barrier::Start() { ShowWall(false); }

// Only the renderers are switched; the colliders are left alone, so an unseen wall still notices
// the dragon.
void Barrier::ShowWall(bool shown) {
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        r->SetVisible(shown);
}

void Barrier::OpenInformationPanel() {
    // Clears a panel left from an earlier touch, so that two do not pile up under the same name.
    CloseInformationPanel();
    if (MessagePanel* panel =
            MessagePanel::Show(world(), Utils::FormatTranslation(TextKey("youNeedLvlToBreakBarrier"), requiredLevel)))
        panel->gameObject().SetName(std::string(BARRIER_PANEL));
    // Has to come after CloseInformationPanel, which hides the wall.
    ShowWall(true);
}

void Barrier::CloseInformationPanel() {
    if (engine::GameObject* panel = world().Find(BARRIER_PANEL)) world().Destroy(panel);
    ShowWall(false);
}

void Barrier::OnTriggerEnter(engine::Collider& other) {
    if (DragonLookup::DragonOf(other.gameObject())) OpenInformationPanel();
}

void Barrier::OnTriggerExit(engine::Collider& other) {
    if (DragonLookup::DragonOf(other.gameObject())) CloseInformationPanel();
}

} // namespace tolvane
