/*
 * Adds a button to the arena's menu that opens a panel of cheats. Start builds the button;
 * OpenDebugPanel builds the panel as a world object of its own. The name PANEL ties the methods
 * together: opening looks it up to avoid a second panel, closing to find the one to destroy.
 */
#include "game/minigames/arena/ArenaDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/care/BattleDragon.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"
#include "game/economy/Granter.h"
#include "game/minigames/arena/LevelUpPanelHandler.h"

namespace tolvane {

using engine::RectTransform;

void ArenaDebug::Start() {
    auto& root = gameObject().AddComponent<engine::UiElement>().Build<engine::Widget>("arena-debug-root");
    root.transform = RectTransform::Stretch();
    // The root covers the whole area, so it must let taps through to what lies under it.
    root.raycastTarget = false;
    auto& open = UiKit::TextButton(root, "arena-debug", "Debug", UiKit::GREY, UiKit::GREY_DARK, {220, 110});
    open.transform = RectTransform::At({1, 0}, {-30, 60}, {220, 110});
    auto self = Weak(this);
    open.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->OpenDebugPanel();
    };
}

void ArenaDebug::OpenDebugPanel() {
    if (world().Find(PANEL)) return;
    engine::GameObject& owner = world().CreateObject(std::string(PANEL));
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("arena-debug-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "arena-debug-card", {760, 940});
    auto self = Weak(this);
    struct Entry {
        const char* text;
        void (ArenaDebug::*press)();
    };
    const Entry entries[] = {{"+200 exp", &ArenaDebug::GrantSmallExp},
                             {"+5000 exp", &ArenaDebug::GrantBigExp},
                             {"Reset record", &ArenaDebug::ResetBattleRecord},
                             {"Level-up panel", &ArenaDebug::ShowLevelUp},
                             {"Close", &ArenaDebug::CloseDebugPanel}};
    // Buttons are 140 high and 175 apart: the fifth starts at 50 + 4 * 175 = 750 and ends at 890
    // on a card of 940, so a sixth needs a taller card.
    float y = 50;
    int i = 0;
    for (const Entry& e : entries) {
        auto& b = UiKit::TextButton(card, "arena-debug-" + std::to_string(i++), e.text, UiKit::GREY, UiKit::GREY_DARK,
                                    {600, 140});
        b.transform = RectTransform::At({0.5f, 0}, {0, y}, {600, 140});
        // The panel can outlast this component, hence the weak reference. The method pointer is
        // copied because entries ends with this call.
        b.onClick = [self, press = e.press] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
        };
        y += 175;
    }
}

void ArenaDebug::CloseDebugPanel() {
    if (engine::GameObject* panel = world().Find(PANEL)) world().Destroy(*panel);
}

void ArenaDebug::GrantSmallExp() { Granter::grantDragonExp(200); }
void ArenaDebug::GrantBigExp() { Granter::grantDragonExp(5000); }
void ArenaDebug::ResetBattleRecord() { BattleDragon::Reset(); }

// Closes the debug panel first, so the two panels don't lie over each other. No experience is
// granted on this way.
void ArenaDebug::ShowLevelUp() {
    CloseDebugPanel();
    world().Instantiate(std::string(LevelUpPanelHandler::TEMPLATE));
}

} // namespace tolvane
