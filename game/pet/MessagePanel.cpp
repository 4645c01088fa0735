/*
 * Shows a message card with either an OK button or a yes and no pair. Show stores the text in the
 * panel, and Start builds the widgets from it. On a panel that is already built, Show writes the
 * message straight into the label. Start picks the buttons by whether a ConfirmActionPanel sits on
 * the same object, and that component then handles the answers.
 */
#include "game/pet/MessagePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/pet/ConfirmActionPanel.h"

namespace tolvane {

// Reuses the object with the fixed name, so messages don't pile up. Returns null if the template
// can't be made or the object has no MessagePanel, so callers must check the result.
MessagePanel* MessagePanel::Show(engine::World& world, std::string text, std::string heading) {
    engine::GameObject* object = world.Find(OBJECT_NAME);
    if (!object) {
        object = world.Instantiate(TEMPLATE);
        if (!object) return nullptr;
        object->SetName(OBJECT_NAME);
    }
    auto* panel = object->GetComponent<MessagePanel>();
    if (!panel) return nullptr;
    panel->message = std::move(text);
    panel->title = std::move(heading);
    // The label is null until Start has run; before that, storing the message is enough.
    if (panel->label_) panel->label_->SetText(panel->message);
    return panel;
}

MessagePanel* MessagePanel::ShowComingSoon(engine::World& world) {
    return Show(world, Utils::Translate(TextKey("comingSoonMessage")), Utils::Translate(TextKey("comingSoon")));
}

void MessagePanel::Start() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    auto& root = element->Build<engine::Widget>("message-panel");
    root.transform = engine::RectTransform::Stretch();
    UiKit::Backdrop(root);
    ConfirmActionPanel* confirm = GetComponent<ConfirmActionPanel>();
    auto& card = UiKit::Card(root, "message-card", {900, 720});

    float top = 70;
    if (!title.empty()) {
        auto& heading = UiKit::Text(card, "message-title", title, 68);
        heading.transform = engine::RectTransform::At({0.5f, 0}, {0, top}, {780, 100});
        heading.transform.pivot = {0.5f, 0};
        // Without a heading the text moves up into its place.
        top += 110;
    }
    auto& text = UiKit::Text(card, "message-text", message, 46);
    // The height makes up for the start, so the text box ends at 520 either way: 180 + 340 with a
    // heading, 70 + 450 without.
    text.transform = engine::RectTransform::At({0.5f, 0}, {0, top}, {780, 560 - top - 40});
    text.transform.pivot = {0.5f, 0};
    label_ = &text;

    auto self = Weak(this);
    if (confirm) {
        // Yes and no call the confirm component, so the weak reference is to that and not to this
        // panel.
        auto confirmRef = confirm->Weak(confirm);
        auto& row = card.Add<engine::HorizontalLayout>("message-buttons");
        row.transform = engine::RectTransform::At({0.5f, 1}, {0, -60}, {800, 150});
        row.transform.pivot = {0.5f, 1};
        row.spacing = 40;
        auto& no = UiKit::TextButton(row, "no-button", Utils::Translate(TextKey("no")), UiKit::GREY, UiKit::GREY_DARK,
                                     {360, 150});
        auto& yes = UiKit::TextButton(row, "yes-button", Utils::Translate(TextKey("yes")), UiKit::RED, UiKit::RED_DARK,
                                      {360, 150});
        no.onClick = [confirmRef] {
            if (confirmRef && DelayedTouch::TryTouch()) confirmRef->OnCancel();
        };
        yes.onClick = [confirmRef] {
            if (confirmRef && DelayedTouch::TryTouch()) confirmRef->OnConfirmAction();
        };
    } else {
        auto& ok = UiKit::TextButton(card, "ok-button", Utils::Translate(TextKey("ok")), UiKit::GREEN,
                                     UiKit::GREEN_DARK, {420, 150});
        ok.transform = engine::RectTransform::At({0.5f, 1}, {0, -60}, {420, 150});
        ok.transform.pivot = {0.5f, 1};
        ok.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->HandleOkButton();
        };
    }
}

void MessagePanel::HandleOkButton() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
