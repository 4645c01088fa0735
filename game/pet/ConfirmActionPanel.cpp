/*
 * Puts a question and a postponed action on a freshly made panel, then lets the first button press
 * decide whether the action runs. Confirming and cancelling share done_, so whichever comes first
 * shuts out the other and any repeated press.
 */
#include "game/pet/ConfirmActionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/FeedbackSound.h"
#include "game/pet/MessagePanel.h"

namespace tolvane {

ConfirmActionPanel* ConfirmActionPanel::Ask(engine::World& world, std::string question, AdditionalAction action) {
    // A new question replaces the open one, whose action is dropped without running.
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) world.Destroy(open);
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    auto* panel = object->GetComponent<ConfirmActionPanel>();
    if (auto* message = object->GetComponent<MessagePanel>()) message->message = std::move(question);
    if (panel) panel->actionToBeConfirmed = std::move(action);
    return panel;
}

void ConfirmActionPanel::OnConfirmAction() {
    if (done_) return;
    done_ = true;
    // Taken off the panel before it is destroyed, so the call below uses a local and no longer
    // needs the panel's members.
    AdditionalAction action = std::move(actionToBeConfirmed);
    actionToBeConfirmed = nullptr;
    if (!feedbackClip.empty())
        if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(feedbackClip);
    world().Destroy(gameObject());
    if (action) action();
}

void ConfirmActionPanel::OnCancel() {
    if (done_) return;
    done_ = true;
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
