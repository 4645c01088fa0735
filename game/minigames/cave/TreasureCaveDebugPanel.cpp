/*
 * Builds a card with four wallet buttons and a close cross, then applies each press to
 * ResourcesMemory. Start lays out the card from a small table that pairs a caption and colours
 * with a method, and one loop turns the rows into buttons. The amounts come from the two public
 * fields.
 */
#include "game/minigames/cave/TreasureCaveDebugPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"
#include "game/economy/ResourcesMemory.h"

#include <string>

namespace tolvane {

void TreasureCaveDebugPanel::Start() {
    // The object must already carry a UiElement; without one no card is built.
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    auto& root = element->Build<engine::Widget>("cave-debug");
    root.transform = engine::RectTransform::Stretch();
    UiKit::Backdrop(root, 0.35f);
    auto& card = UiKit::Card(root, "cave-debug-card", {760, 860});
    auto& column = card.Add<engine::VerticalLayout>("cave-debug-buttons");
    column.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {620, 720});
    // Four buttons of 150 with three gaps of 30 take 690, which fits the column's height of 720. A
    // fifth would not.
    column.spacing = 30;
    auto self = Weak(this);
    // Debug controls are not translated: they never reach players.
    struct Row {
        std::string caption;
        void (TreasureCaveDebugPanel::*press)();
        uint32_t top, bottom;
    };
    // The captions are fixed here, while the methods read the amounts at each press, so the fields
    // should be set before Start.
    const std::string coins = std::to_string(coinsToChange) + " coins",
                      diamonds = std::to_string(diamondsToChange) + " diamonds";
    const Row rows[] = {
        {"Add " + coins, &TreasureCaveDebugPanel::AddCoins, UiKit::GREEN, UiKit::GREEN_DARK},
        {"Take " + coins, &TreasureCaveDebugPanel::RemoveCoins, UiKit::RED, UiKit::RED_DARK},
        {"Add " + diamonds, &TreasureCaveDebugPanel::AddDiamonds, UiKit::BLUE, UiKit::BLUE_DARK},
        {"Take " + diamonds, &TreasureCaveDebugPanel::RemoveDiamonds, UiKit::PURPLE, UiKit::PURPLE_DARK},
    };
    int i = 0;
    for (const Row& r : rows) {
        auto& b =
            UiKit::TextButton(column, "cave-debug-" + std::to_string(i++), r.caption, r.top, r.bottom, {620, 150});
        // The method pointer is copied into the lambda because rows is gone once Start returns.
        // The weak self is tested first, so a press after closing does nothing.
        b.onClick = [self, press = r.press] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
        };
    }
    UiKit::CloseCross(card).onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->Close();
    };
}

void TreasureCaveDebugPanel::AddCoins() { ResourcesMemory::AddResource(Resource::COINS, coinsToChange); }
// The amount is passed as a positive number; the call itself does the taking.
void TreasureCaveDebugPanel::RemoveCoins() { ResourcesMemory::SubtractResource(Resource::COINS, coinsToChange); }
void TreasureCaveDebugPanel::AddDiamonds() { ResourcesMemory::AddResource(Resource::DIAMONDS, diamondsToChange); }
void TreasureCaveDebugPanel::RemoveDiamonds() {
    ResourcesMemory::SubtractResource(Resource::DIAMONDS, diamondsToChange);
}
void TreasureCaveDebugPanel::Close() { world().Destroy(gameObject()); }

} // namespace tolvane
