/*
 * Puts up the site's model and gauge, and leads from an entering collider to a button and from
 * there to the timer panel. Button and panel take turns: opening the panel hides the button,
 * `onClose` brings it back, and leaving removes both.
 */
#include "game/building/UnderConstructionItem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/building/ActivationButton.h"
#include "game/building/BuildingNames.h"
#include "game/building/ItemUnderConstructionTimer.h"
#include "game/care/CareSound.h"
#include "game/care/ProgressCylinder.h"
#include "game/core/GameClock.h"

namespace tolvane {

void UnderConstructionItem::Start() {
    if (!progressBar.empty())
        if (engine::GameObject* g = world().Instantiate(progressBar, &transform())) {
            // One unit along the site's own up axis plus `progressShiftY` along world y: 3 above
            // an upright site with the default of 2.
            g->transform().SetPosition(transform().position() + transform().up() +
                                       glm::vec3(0.0f, progressShiftY, 0.0f));
            gauge_ = g->Weak();
        }
    if (!assetToDisplay.empty()) world().Instantiate(assetToDisplay, &transform());
    // SetProgress may be called before the gauge exists; its value is applied here. The initial -1
    // means none has come, while 0 is a real value.
    if (pendingProgress_ >= 0.0f) SetProgress(pendingProgress_);
}

void UnderConstructionItem::OnDestroy() {
    if (engine::GameObject* p = panel_.get()) world().Destroy(p);
    if (engine::GameObject* b = button_.get()) world().Destroy(b);
}

void UnderConstructionItem::OnTriggerEnter(engine::Collider&) { OnObjectEnter(); }
void UnderConstructionItem::OnTriggerExit(engine::Collider&) { OnObjectExit(); }

void UnderConstructionItem::OnObjectEnter() {
    const int64_t now = GameClock::GetTime();
    // Drops entries that follow the last accepted one too closely, such as several colliders
    // arriving together. A dropped entry does not move the timestamp: of entries at 1000, 1020 and
    // 1030 ms, the first and third pass.
    if (now - lastVisitTimestamp < VISIT_THROTTLE_MS) return;
    lastVisitTimestamp = now;
    ShowActivationButton();
}

void UnderConstructionItem::OnObjectExit() {
    if (engine::GameObject* p = panel_.get()) world().Destroy(p);
    panel_.reset();
    ActivationButton::Hide(world(), button_);
}

void UnderConstructionItem::ShowActivationButton() {
    if (activationButton.empty()) return;
    auto self = Weak(this);
    button_ = ActivationButton::Show(world(), activationButton, [self] {
        if (self) self->OpenTimerPanel();
    });
}

void UnderConstructionItem::OpenTimerPanel() {
    ActivationButton::DestroyNamed(world(), BuildingNames::TIMER_PANEL);
    CareSound::Play(soundConstruction);
    engine::GameObject* panel = world().Instantiate(underConstructionTimerPanel);
    if (!panel) return;
    panel->SetName(std::string(BuildingNames::TIMER_PANEL));
    panel_ = panel->Weak();
    if (auto* timer = panel->GetComponent<ItemUnderConstructionTimer>()) {
        timer->itemId = itemId;
        timer->requirements = requirements;
        auto self = Weak(this);
        // Holds the site weakly, since the panel's callback may run after the site is gone.
        timer->onClose = [self] {
            if (self) self->ShowActivationButton();
        };
    }
    ActivationButton::Hide(world(), button_);
}

void UnderConstructionItem::SetProgress(float remainingPercent) {
    pendingProgress_ = remainingPercent;
    if (engine::GameObject* g = gauge_.get())
        if (auto* cylinder = g->GetComponentInChildren<ProgressCylinder>()) cylinder->SetValue(remainingPercent);
}

} // namespace tolvane
