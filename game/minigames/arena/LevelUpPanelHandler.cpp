/*
 * Builds a full-screen panel that tells the player of a new battle level, and leads on to the stat
 * panel or away. The template makes an object with a UiElement and the handler; Start then fills
 * that element with a card, reading the level, the points and the portrait once, so later changes
 * do not show. Both buttons end by destroying the object the handler sits on, so a panel serves
 * for one choice.
 */
#include "game/minigames/arena/LevelUpPanelHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/care/BattleDragon.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/minigames/arena/BattleDragonStatsPanelHandler.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

using engine::RectTransform;

void LevelUpPanelHandler::RegisterTemplate() {
    engine::Templates::Register(std::string(TEMPLATE), [](engine::GameObject& root) {
        root.SetName("BattleDragonLevelUpPanel");
        root.AddComponent<engine::UiElement>();
        root.AddComponent<LevelUpPanelHandler>();
    });
}

void LevelUpPanelHandler::Start() {
    engine::GameObject& owner = gameObject();
    auto* element = owner.GetComponent<engine::UiElement>();
    // Objects made from the template already have the element; this covers a handler added to a
    // bare object.
    if (!element) element = &owner.AddComponent<engine::UiElement>();
    auto& root = element->Build<engine::Widget>("level-up-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "level-up-card", {860, 1040});
    UiKit::Icon(card, "level-up-dragon", DragonPortrait::NameOf(DragonMemory::getDragonStadium()), 320).transform =
        RectTransform::At({0.5f, 0}, {0, 40}, {320, 320});
    auto& level = UiKit::Text(card, "level-up-level",
                              Utils::Translate(TextKey("level")) + " " + Utils::FormatNumber(BattleDragon::getLevel()),
                              84, 0x7A52E6);
    level.transform = RectTransform::At({0.5f, 0}, {0, 380}, {780, 120});
    // A negative number of points is shown as 0: -2 left to spend reads as 0.
    auto& points = UiKit::Text(
        card, "level-up-points",
        Utils::FormatTranslation(TextKey("availablePoints"), std::max(BattleDragon::GetPointsToSpend(), 0)), 52);
    points.transform = RectTransform::At({0.5f, 0}, {0, 520}, {780, 90});
    // The callbacks hold a weak handle instead of this, and test it first, so a click that comes
    // after the panel is gone does nothing and does not reach TryTouch.
    auto self = Weak(this);
    auto& assign =
        UiKit::KeyButton(owner, card, "ButtonAssign", TextKey("arena/assign"),
                         RectTransform::At({0.5f, 1}, {0, -220}, {620, 140}), UiKit::GREEN, UiKit::GREEN_DARK);
    assign.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->HandleAssignButton();
    };
    // Both buttons hang from the card's bottom edge, 170 apart and 140 high, which leaves a gap of
    // 30. A taller button needs a new offset too.
    auto& close = UiKit::KeyButton(owner, card, "ButtonLevelUpClose", TextKey("close"),
                                   RectTransform::At({0.5f, 1}, {0, -50}, {620, 140}), UiKit::BLUE, UiKit::BLUE_DARK);
    close.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->HandleCloseButton();
    };
}

void LevelUpPanelHandler::HandleAssignButton() {
    FeedbackSound::Button(world());
    // Opened before the destruction below, while world() is still read from a live component.
    BattleDragonStatsPanelHandler::Open(world());
    world().Destroy(gameObject());
}

void LevelUpPanelHandler::HandleCloseButton() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
