/*
 * Builds the panel where the player shares out the dragon's unspent points between attack and
 * defence. Open copies the stored stats and points into the handler and lays out the widgets; the
 * plus and minus buttons then move points between tempAvailablePoints, tempAtk and tempDef, and
 * Refresh redraws from them. The store changes only in HandleSaveBtn, through BattleDragon, while
 * HandleExitBtn drops the trial by destroying the panel. Throughout, the three temp fields add up
 * to availablePoints.
 */
#include "game/minigames/arena/BattleDragonStatsPanelHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/care/BattleDragon.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/PlayerText.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

using engine::RectTransform;

BattleDragonStatsPanelHandler* BattleDragonStatsPanelHandler::Open(engine::World& world) {
    // A panel still open is replaced, which drops any points tried but not saved and reads the
    // stored values afresh.
    if (engine::GameObject* old = world.Find(NAME)) world.Destroy(*old);
    engine::GameObject& owner = world.CreateObject(std::string(NAME));
    auto& h = owner.AddComponent<BattleDragonStatsPanelHandler>();
    h.atk = BattleDragon::GetAtk();
    h.def = BattleDragon::GetDef();
    h.availablePoints = h.tempAvailablePoints = std::max(BattleDragon::GetPointsToSpend(), 0);

    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("stats-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "stats-card", {920, 1300});
    UiKit::Icon(card, "stats-dragon", DragonPortrait::NameOf(DragonMemory::getDragonStadium()), 300).transform =
        RectTransform::At({0.5f, 0}, {0, 30}, {300, 300});
    // The player's own name, shown as it was typed.
    auto& name = UiKit::Text(card, "stats-name", PlayerText::ShownName(DragonMemory::getDragonName()), 64);
    name.style.literal = true;
    name.transform = RectTransform::At({0.5f, 0}, {0, 340}, {820, 90});
    name.style.wrap = false;
    name.style.minSize = 30;
    auto& level =
        UiKit::Text(card, "stats-level",
                    Utils::Translate(TextKey("level")) + " " + Utils::FormatNumber(BattleDragon::getLevel()), 52);
    level.transform = RectTransform::At({0.5f, 0}, {0, 440}, {820, 70});
    // Left empty here, like the two stat values; Refresh at the end of Open fills them in.
    h.pointsLabel = &UiKit::Text(card, "stats-points", "", 46, 0x7A52E6);
    h.pointsLabel->transform = RectTransform::At({0.5f, 0}, {0, 530}, {820, 70});

    // The click handlers hold a weak reference, so a click that comes after the panel is gone does
    // nothing instead of reaching a dead object.
    auto self = h.Weak(&h);
    const auto press = [&](engine::Widget& parent, const char* n, const char* text, glm::vec2 at, uint32_t top,
                           uint32_t bottom, void (BattleDragonStatsPanelHandler::*act)()) -> engine::Button* {
        auto& b = UiKit::TextButton(parent, n, text, top, bottom, {120, 120});
        b.transform = RectTransform::At({0.5f, 0}, at, {120, 120});
        // self and act are captured by value because the click comes after Open's locals are gone.
        b.onClick = [self, act] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*act)();
        };
        return &b;
    };
    // Lays out one stat's icon, caption and number, and passes the number's label back through
    // value for Refresh to write.
    const auto row = [&](const char* n, const char* icon, std::string_view key, float y, engine::Label** value) {
        UiKit::Icon(card, std::string(n) + "-icon", icon, 90).transform =
            RectTransform::At({0.5f, 0}, {-340, y}, {90, 90});
        UiKit::KeyText(owner, card, std::string(n) + "-caption", key,
                       RectTransform::At({0.5f, 0}, {-150, y}, {260, 90}), 46);
        *value = &UiKit::Text(card, std::string(n) + "-value", "", 60);
        (*value)->transform = RectTransform::At({0.5f, 0}, {90, y}, {160, 90});
    };
    row("stats-attack", "ui-sword", TextKey("arena/attack"), 640, &h.attackLabel);
    row("stats-defence", "ui-shield", TextKey("arena/defence"), 790, &h.defenceLabel);
    // The 120-high buttons start 15 above the 90-high row so that their middles meet: 625 + 60 and
    // 640 + 45 are both 685.
    h.minusAtk = press(card, "ButtonMinusAtk", "-", {230, 625}, UiKit::RED, UiKit::RED_DARK,
                       &BattleDragonStatsPanelHandler::HandleMinusAtkBtn);
    h.addAtk = press(card, "ButtonAddAtk", "+", {370, 625}, UiKit::GREEN, UiKit::GREEN_DARK,
                     &BattleDragonStatsPanelHandler::HandleAddAtkBtn);
    h.minusDef = press(card, "ButtonMinusDef", "-", {230, 775}, UiKit::RED, UiKit::RED_DARK,
                       &BattleDragonStatsPanelHandler::HandleMinusDefBtn);
    h.addDef = press(card, "ButtonAddDef", "+", {370, 775}, UiKit::GREEN, UiKit::GREEN_DARK,
                     &BattleDragonStatsPanelHandler::HandleAddDefBtn);
    auto& save =
        UiKit::KeyButton(owner, card, "ButtonSave", TextKey("arena/save"),
                         RectTransform::At({0.5f, 1}, {-200, -60}, {360, 140}), UiKit::GREEN, UiKit::GREEN_DARK);
    save.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->HandleSaveBtn();
    };
    auto& exit = UiKit::KeyButton(owner, card, "ButtonExit", TextKey("back"),
                                  RectTransform::At({0.5f, 1}, {200, -60}, {360, 140}), UiKit::BLUE, UiKit::BLUE_DARK);
    exit.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->HandleExitBtn();
    };
    // Must come after the labels and buttons are stored in the handler: Refresh skips null ones,
    // which would leave the numbers blank and the buttons in their first state.
    h.Refresh();
    return &h;
}

void BattleDragonStatsPanelHandler::Refresh() {
    if (pointsLabel) pointsLabel->SetText(Utils::FormatTranslation(TextKey("availablePoints"), tempAvailablePoints));
    if (attackLabel) attackLabel->SetText(Utils::FormatNumber(atk + tempAtk));
    if (defenceLabel) defenceLabel->SetText(Utils::FormatNumber(def + tempDef));
    // The plus buttons are inactive when there was nothing to spend at the start; once the points
    // run out they stay active but cannot be pressed.
    const bool any = availablePoints > 0;
    for (engine::Button* b : {addAtk, addDef})
        if (b) {
            b->active = any;
            b->interactable = tempAvailablePoints > 0;
        }
    // A minus is active only while its stat has trial points, so a stat never goes below its
    // stored value.
    if (minusAtk) minusAtk->active = tempAtk > 0;
    if (minusDef) minusDef->active = tempDef > 0;
}

void BattleDragonStatsPanelHandler::HandleAddAtkBtn() {
    if (tempAvailablePoints <= 0) return;
    FeedbackSound::Button(world());
    --tempAvailablePoints;
    ++tempAtk;
    Refresh();
}
void BattleDragonStatsPanelHandler::HandleMinusAtkBtn() {
    if (tempAtk <= 0) return;
    FeedbackSound::Button(world());
    ++tempAvailablePoints;
    --tempAtk;
    Refresh();
}
void BattleDragonStatsPanelHandler::HandleAddDefBtn() {
    if (tempAvailablePoints <= 0) return;
    FeedbackSound::Button(world());
    --tempAvailablePoints;
    ++tempDef;
    Refresh();
}
void BattleDragonStatsPanelHandler::HandleMinusDefBtn() {
    if (tempDef <= 0) return;
    FeedbackSound::Button(world());
    ++tempAvailablePoints;
    --tempDef;
    Refresh();
}

void BattleDragonStatsPanelHandler::HandleSaveBtn() {
    FeedbackSound::Button(world());
    // Each call spends its own share of the stored points. With 5 stored, 3 on attack and 2 on
    // defence, AddAtk leaves 2 and AddDef leaves 0; a share of 0 leaves its stat unchanged.
    BattleDragon::AddAtk(tempAtk);
    BattleDragon::AddDef(tempDef);
    world().Destroy(gameObject());
}

void BattleDragonStatsPanelHandler::HandleExitBtn() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
