/*
 * Shows a dialog that names the dragon and, on OK, writes a new dragon's starting record and fades
 * to the home scene. Start builds the widgets, fills in the stored name and calls Init, which
 * decides whether OK is usable; later edits call Init again. HandleOkButton repeats the name check
 * before it stores anything. Scene gestures are switched off while the panel is enabled.
 */
#include "game/pet/DragonNamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/PlayerText.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

using engine::RectTransform;

void DragonNamePanel::Start() {
    gameObject().SetName(OBJECT_NAME);
    Build();
    // Needs Build to have run, since that is what sets input.
    if (input) input->SetText(DragonMemory::getDragonName());
    Init();
}

void DragonNamePanel::Build() {
    auto* element = GetComponent<engine::UiElement>();
    // A set input marks the card as built, so a second call adds no duplicate widgets.
    if (!element || input) return;
    auto& root = element->Build<engine::Widget>("dragon-name-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "dragon-name-card", {940, 860});
    // The portrait shows the stage stored at this moment, before OK writes BABY.
    auto& icon = UiKit::Icon(card, "dragon-name-icon", DragonPortrait::NameOf(DragonMemory::getDragonStadium()), 200);
    icon.transform = RectTransform::At({0.5f, 0}, {0, 50}, {200, 200});
    // With the pivot on the top edge, offsets count down from the card's top: icon 50 to 250,
    // title 270 to 370, field 420 to 550.
    icon.transform.pivot = {0.5f, 0};
    auto& title = UiKit::Text(card, "dragon-name-title", Utils::Translate(TextKey("name/title")), 62);
    title.transform = RectTransform::At({0.5f, 0}, {0, 270}, {820, 100});
    title.transform.pivot = {0.5f, 0};
    auto& field = card.Add<engine::InputField>("dragon-name-input", Utils::Translate(TextKey("name/placeholder")));
    field.transform = RectTransform::At({0.5f, 0}, {0, 420}, {760, 130});
    field.transform.pivot = {0.5f, 0};
    field.maxLength = PlayerText::MAX_NAME_LENGTH;
    input = &field;
    // The widgets' callbacks test this handle first, so one that fires after the panel is gone
    // does nothing.
    auto self = Weak(this);
    field.onValueChanged = [self](const std::string&) {
        if (self) self->Init();
    };
    // Copies the handler set just above, so it must come after that assignment.
    field.onEndEdit = field.onValueChanged;
    auto& ok = UiKit::TextButton(card, "dragon-name-ok", Utils::Translate(TextKey("ok")), UiKit::GREEN,
                                 UiKit::GREEN_DARK, {460, 150});
    ok.transform = RectTransform::At({0.5f, 1}, {0, -60}, {460, 150});
    ok.transform.pivot = {0.5f, 1};
    ok.onClick = [self] {
        if (self) self->HandleOkButton();
    };
    okButton = &ok;
}

void DragonNamePanel::OnEnable() {
    // Typing must not be read as gestures on the scene behind.
    if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().SetGesturesEnabled(false);
}

void DragonNamePanel::OnDisable() {
    // Without this the scene would stay deaf to gestures after the panel closes.
    if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().SetGesturesEnabled(true);
}

void DragonNamePanel::Init() {
    const bool ok = input && !CleanName(input->Text()).empty();
    if (okButton) okButton->interactable = ok;
}

std::string DragonNamePanel::CleanName(const std::string& typed) { return PlayerText::CleanName(typed); }

void DragonNamePanel::HandleOkButton() {
    // A touch refused here leaves done_ unset, so the player can press again.
    if (!DelayedTouch::TryTouch()) return;
    if (done_ || !input || CleanName(input->Text()).empty()) return;
    // Set before the fade starts, so a second press cannot reset the record or start another scene
    // change.
    done_ = true;
    if (auto* element = GetComponent<engine::UiElement>(); element && element->Root()) element->Root()->active = false;
    SetDefaultDragonValues();
    if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play("whoosh");
    TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR);
}

void DragonNamePanel::SetDefaultDragonValues() {
    // One reading serves as both birth time and last-run anchor, so the needs simulation starts
    // charging from the moment of naming and not from an older anchor.
    const int64_t now = GameClock::GetTime();
    DragonMemory::setDragonName(CleanName(input ? input->Text() : std::string()));
    DragonMemory::setBirthDate(now);
    DragonMemory::SetGeneration(1);
    DragonMemory::SetHappiness(DragonMemory::DEFAULT_PARAM_VALUE);
    DragonMemory::SetHunger(DragonMemory::DEFAULT_PARAM_VALUE);
    DragonMemory::SetEnergy(DragonMemory::DEFAULT_PARAM_VALUE);
    DragonMemory::SetHealth(DragonMemory::DEFAULT_PARAM_VALUE);
    DragonMemory::setDragonStadium(DragonStadium::BABY);
    GameMemory::setLastGameRunTime(now);
    SetInitialResources();
}

void DragonNamePanel::SetInitialResources() {
    ResourcesMemory::SetResource(Resource::COINS, 500);
    ResourcesMemory::SetResource(Resource::DIAMONDS, 2);
    ResourcesMemory::SetResource(Resource::APPLE, 8);
    ResourcesMemory::SetResource(Resource::CHEESE, 3);
    ResourcesMemory::SetResource(Resource::AVOCADO, 2);
    ResourcesMemory::SetResource(Resource::FISH, 2);
    ResourcesMemory::SetResource(Resource::BEEF_STEAK, 2);
    ResourcesMemory::SetResource(Resource::CAKE, 1);
}

} // namespace tolvane
