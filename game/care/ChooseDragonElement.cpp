/*
 * Lets the player pick the dragon's element. Start fills one panel per offered element;
 * OnSelectItem highlights the choice and enables the close button; closeDialog saves it, notifies
 * the owner and destroys the dialog after the button's sound.
 */
#include "game/care/ChooseDragonElement.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/care/CareSound.h"
#include "game/care/DragonElement.h"
#include "game/care/ElementsHelper.h"
#include "game/core/DelayedTouch.h"
#include "game/care/BattleDragon.h"

namespace tolvane {

std::vector<Elements> ChooseDragonElement::OfferedElements() {
    std::vector<Elements> out;
    // Relies on the enum running without gaps from 0 to NONE.
    for (int i = 0; i <= int(Elements::NONE); ++i) {
        const auto e = Elements(i);
        if (e != Elements::POISON && e != Elements::NONE) out.push_back(e);
    }
    return out;
}

void ChooseDragonElement::Start() {
    FillPanels();
    if (closeButton) closeButton->interactable = false;
}

void ChooseDragonElement::FillPanels() {
    size_t slot = 0;
    for (Elements e : OfferedElements()) {
        // With fewer panels than elements, the remaining elements are not offered.
        if (slot >= panelTemplates.size() || !dragonElementPrefab) break;
        DragonElement* item = dragonElementPrefab(*this, e, *panelTemplates[slot++]);
        if (!item) continue;
        item->chooseDragonElement = this;
        item->element = e;
        elementComponents[e] = item;
        elementSounds[e] = std::string(ElementsHelper::GetSoundFilePath(e));
    }
}

void ChooseDragonElement::OnSelectItem(Elements element) {
    if (closing_) return;
    selectedElement = element;
    // Clearing every item first leaves at most one highlighted.
    for (auto& [e, item] : elementComponents) item->UnSelect();
    if (auto it = elementComponents.find(element); it != elementComponents.end()) it->second->Select();
    if (auto it = elementSounds.find(element); it != elementSounds.end()) CareSound::Play(it->second, 1.0f);
    if (closeButton) closeButton->interactable = true;
}

void ChooseDragonElement::closeDialog() {
    // Nothing chosen yet (the button is off), or already closing: the dialog stays.
    if (closing_ || selectedElement == Elements::NONE) return;
    if (!DelayedTouch::TryTouch()) return;
    // Set before the callback and the wait, so further taps can neither change the choice nor
    // close twice.
    closing_ = true;
    BattleDragon::SetElement(selectedElement);
    CareSound::Play(buttonFeedback, 1.0f);
    if (actionOnClosePanel) actionOnClosePanel();
    StartRoutine(CloseAfter(CareSound::Length(buttonFeedback)));
}

engine::Routine ChooseDragonElement::CloseAfter(float seconds) {
    // Waits in real time, so a paused game clock cannot keep the dialog open.
    co_await engine::WaitForSecondsRealtime(seconds);
    world().Destroy(&gameObject());
}

} // namespace tolvane
