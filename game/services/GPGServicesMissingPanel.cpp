/*
 * Builds a card that tells the player the game services are missing and, on OK, makes one more
 * attempt at signing in. Open finds or creates the panel's object, Start fills it with widgets,
 * and the OK button leads through the DelayedTouch gate to OnOkButton. The panel stays up while
 * the attempt runs and is destroyed by the sign-in callback.
 */
#include "game/services/GPGServicesMissingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane {

using engine::RectTransform;

GPGServicesMissingPanel* GPGServicesMissingPanel::Open(engine::World& world) {
    // Looking the object up by name keeps a second call from stacking another panel; this works
    // because a new object is given the same name below.
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<GPGServicesMissingPanel>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<GPGServicesMissingPanel>();
}

void GPGServicesMissingPanel::Start() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    engine::World& w = world();
    auto& root = element->Build<engine::Widget>("services-missing-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "services-missing-card", {900, 760});
    auto& title = UiKit::Text(card, "services-missing-title", "", 64);
    title.transform = RectTransform::At({0.5f, 0}, {0, 60}, {760, 110});
    title.transform.pivot = {0.5f, 0};
    UiKit::Localize(w, gameObject(), title, TextKey("account/title"));
    auto& text = UiKit::Text(card, "services-missing-text", "", 44);
    text.transform = RectTransform::At({0.5f, 0}, {0, 190}, {780, 330});
    text.transform.pivot = {0.5f, 0};
    UiKit::Localize(w, gameObject(), text, TextKey("account/servicesMissing"));
    auto self = Weak(this);
    auto& ok = UiKit::TextButton(card, "ok-button", "", UiKit::GREEN, UiKit::GREEN_DARK, {420, 150});
    ok.transform = RectTransform::At({0.5f, 1}, {0, -60}, {420, 150});
    ok.transform.pivot = {0.5f, 1};
    UiKit::Localize(w, gameObject(), ok.GetLabel(), TextKey("ok"));
    ok.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->OnOkButton();
    };
}

void GPGServicesMissingPanel::OnOkButton() {
    // Nothing sets the flag back, so one panel makes one attempt and further taps are ignored.
    if (waiting_) return;
    waiting_ = true;
    FeedbackSound::Button(world());
    PlayGamesScript::Init();
    auto self = Weak(this);
    // The callback takes no result, so the panel closes without knowing whether the sign-in
    // worked. It can run after the panel is gone, hence the weak reference.
    PlayGamesScript::SignIn([self] {
        if (self) self->world().Destroy(self->gameObject());
    });
}

} // namespace tolvane
