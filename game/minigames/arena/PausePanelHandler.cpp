/*
 * Builds the pause card on a fresh world object and answers its two buttons. Open ties each button
 * to a handler method, and both methods touch the board only while it still exists. Both ways out
 * set the time scale back to 1, because it is set through a static call and would outlast the
 * panel. Resuming destroys the panel here, while leaving hands over to ArenaReturn, with the
 * target chosen by the current mode.
 */
#include "game/minigames/arena/PausePanelHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/ArenaReturn.h"
#include "game/minigames/arena/GameSystem.h"

namespace tolvane {

using engine::RectTransform;

PausePanelHandler* PausePanelHandler::Open(engine::World& world, engine::WeakRef<GameSystem> board) {
    if (engine::GameObject* old = world.Find(NAME)) world.Destroy(*old);
    engine::GameObject& owner = world.CreateObject(std::string(NAME));
    auto& handler = owner.AddComponent<PausePanelHandler>();
    handler.board = board;
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("pause-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "pause-card", {820, 760});
    UiKit::KeyText(owner, card, "pause-title", TextKey("arena/paused"),
                   RectTransform::At({0.5f, 0}, {0, 60}, {700, 110}), 70);
    // The lambdas hold a weak reference, so a tap arriving after the panel is gone does nothing.
    // It is tested before TryTouch, so a dead panel never gets that far.
    auto self = handler.Weak(&handler);
    auto& resume =
        UiKit::KeyButton(owner, card, "ButtonResume", TextKey("arena/resume"),
                         RectTransform::At({0.5f, 0}, {0, 260}, {600, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    resume.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->HandleResumeButton();
    };
    // This only picks the caption; HandleMenuButton reads the mode again when pressed.
    const bool arena = ArenaMemory::GetCurrentMode() == ArenaMode::ARENA;
    auto& leave = UiKit::KeyButton(owner, card, "ButtonLeave", arena ? TextKey("menu") : TextKey("giveUp"),
                                   RectTransform::At({0.5f, 0}, {0, 460}, {600, 150}), UiKit::RED, UiKit::RED_DARK);
    leave.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->HandleMenuButton();
    };
    return &handler;
}

void PausePanelHandler::HandleResumeButton() {
    FeedbackSound::Button(world());
    if (auto* b = board.get()) b->ResumeGame();
    engine::Time::setTimeScale(1.0f);
    // Comes last because board and world() are reached through the object being destroyed.
    world().Destroy(gameObject());
}

void PausePanelHandler::HandleMenuButton() {
    // Giving up ends the battle first, so nothing lands during the fade.
    if (auto* b = board.get()) b->GiveUp();
    engine::Time::setTimeScale(1.0f);
    if (ArenaMemory::GetCurrentMode() == ArenaMode::ARENA)
        ArenaReturn::ToGrid();
    else
        ArenaReturn::ToExploration(BattleResult::LOST);
}

} // namespace tolvane
