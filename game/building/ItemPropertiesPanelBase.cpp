/*
 * Lays out the panel of a finished structure and carries out its upgrade and demolition. Start
 * builds the common parts and leaves the middle to BuildBody of the derived class. LevelUp
 * replaces this panel with a requirements panel, while Demolish keeps it open beneath a
 * confirmation. Both act on the slot through its StubItem, which is looked up again at the moment
 * of use because the slot is held only weakly. The identifiers, references and callbacks must be
 * set before Start or the button presses that read them.
 */
#include "game/building/ItemPropertiesPanelBase.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/building/ActivationButton.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildingNames.h"
#include "game/building/BuildingUi.h"
#include "game/building/ItemDestroyPanel.h"
#include "game/building/ItemRequirementsPanel.h"
#include "game/building/ItemsConfig.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/building/StubItem.h"
#include "game/core/Translations.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

namespace tolvane {

using engine::RectTransform;

void ItemPropertiesPanelBase::Start() {
    const BuildableItemConfig config = BuildableItemsConfig::GetConfig(buildableItem);
    const int32_t level = ItemsToBuildManager::GetItemLevel(itemId);
    auto self = Weak(this);
    auto& card = BuildingUi::Frame(gameObject(), "properties-panel", {900, 1180}, [self] {
        if (self) self->Close();
    });
    nameLabel = &BuildingUi::Line(card, "properties-name", config.itemName, 64, {0, 50}, {720, 100});
    typeLabel =
        &BuildingUi::Line(card, "properties-type",
                          "(" + Translations::TranslateItemPurpose(BuildableItemPurposeName(config.purpose)) + ")", 40,
                          {0, 150}, {720, 60}, UiTheme::INK_SOFT);
    levelLabel =
        &BuildingUi::Line(card, "properties-level", ShowsLevel() ? Utils::FormatTranslation(TextKey("lvl"), level) : "",
                          46, {0, 215}, {720, 70});
    // The icon name comes from the slot's own item list, so it stays empty when the slot is gone
    // or has no StubItem.
    std::string icon;
    if (engine::GameObject* slot = stubItem.get())
        if (auto* stub = slot->GetComponent<StubItem>())
            icon = ItemsConfig::SpriteOf(stub->GetItemsConfig(), buildableItem);
    auto& picture = UiKit::Icon(card, "properties-icon", icon, 190);
    picture.transform = RectTransform::At({0.5f, 0}, {0, 290}, {190, 190});
    picture.transform.pivot = {0.5f, 0};
    BuildBody(card);
    // The upgrade is offered only below the highest level. With a maxLevel of 3, level 2 puts the
    // two buttons at -200 and 200, while level 3 leaves levelUpButton null and centres the
    // demolition at 0.
    if (level < config.maxLevel)
        levelUpButton = &BuildingUi::Action(card, "level-up-button", Utils::Translate(TextKey("upgrade")), UiKit::GREEN,
                                            UiKit::GREEN_DARK, {-200, 1000}, {360, 130}, [self] {
                                                if (self) self->LevelUp();
                                            });
    BuildingUi::Action(card, "destroy-button", Utils::Translate(TextKey("building/demolish")), UiKit::RED,
                       UiKit::RED_DARK, {level < config.maxLevel ? 200.0f : 0.0f, 1000}, {360, 130}, [self] {
                           if (self) self->Demolish();
                       });
}

void ItemPropertiesPanelBase::OnDestroy() {
    // A confirmation never outlives its panel: a "yes" left on screen could demolish what stands there later.
    if (engine::GameObject* p = destroyPanel_.get()) world().Destroy(p);
    GameplayBasePanel::OnDestroy();
}

void ItemPropertiesPanelBase::Close() {
    // Runs before the panel is destroyed, so the activation button is back when the panel goes.
    if (showActivationButton) showActivationButton();
    world().Destroy(gameObject());
}

void ItemPropertiesPanelBase::LevelUp() {
    // Removes an upgrade panel that is still open under this name, so that two never stand side by
    // side.
    ActivationButton::DestroyNamed(world(), BuildingNames::LEVEL_UP_PANEL);
    engine::GameObject* panel = world().Instantiate(levelUpPanel);
    if (!panel) return;
    panel->SetName(std::string(BuildingNames::LEVEL_UP_PANEL));
    if (auto* p = panel->GetComponent<ItemRequirementsPanel>()) {
        const BuildableItemConfig config = BuildableItemsConfig::GetConfig(buildableItem);
        p->itemId = itemId;
        p->itemToBuildContainer = stubItem;
        p->buildableItem = buildableItem;
        p->itemConfig = config;
        p->requirements = config.requirements;
        p->itemName = config.itemName;
        if (engine::GameObject* slot = stubItem.get())
            if (auto* stub = slot->GetComponent<StubItem>())
                p->itemSprite = ItemsConfig::SpriteOf(stub->GetItemsConfig(), buildableItem);
        // This panel is destroyed at the end of LevelUp, long before the player confirms, so the
        // action captures the slot id and weak references by value and never touches this object.
        const BuildableItemIds slotId = itemId;
        const engine::WeakRef<engine::GameObject> slotRef = stubItem;
        const engine::WeakRef<engine::GameObject> panelRef = panel->Weak();
        p->onLevelUpButtonAction = [slotId, slotRef, panelRef] {
            if (engine::GameObject* upgrade = panelRef.get()) upgrade->world().Destroy(upgrade);
            // The stored level is raised before the slot updates its item, so that the update can
            // find the new level.
            ItemsToBuildManager::LevelUp(slotId);
            if (engine::GameObject* slot = slotRef.get())
                if (auto* stub = slot->GetComponent<StubItem>()) stub->UpdateItem();
        };
        // Closing the upgrade without buying leads back to the properties through this callback,
        // since this panel no longer exists by then.
        p->onCloseButtonAction = showPropertiesPanel;
    }
    // Reached only when the upgrade panel was created; if that fails, the early return leaves this
    // panel open.
    world().Destroy(gameObject());
}

void ItemPropertiesPanelBase::Demolish() {
    ActivationButton::DestroyNamed(world(), BuildingNames::DESTROY_PANEL);
    engine::GameObject* panel = world().Instantiate(destroyPanel);
    if (!panel) return;
    panel->SetName(std::string(BuildingNames::DESTROY_PANEL));
    // Remembered so that OnDestroy can take the confirmation down together with this panel.
    destroyPanel_ = panel->Weak();
    if (auto* confirm = panel->GetComponent<ItemDestroyPanel>()) {
        auto self = Weak(this);
        // The confirmation is a separate object, so its yes first checks that this panel still
        // exists; without it nothing is demolished.
        confirm->onYesAction = [self] {
            if (!self) return;
            if (engine::GameObject* slot = self->stubItem.get())
                if (auto* stub = slot->GetComponent<StubItem>()) stub->DestroyItem();
            self->CloseAfterDemolition();
        };
    }
}

void ItemPropertiesPanelBase::CloseAfterDemolition() {
    // Forgets the confirmation, which destroys itself after its yes action, so that OnDestroy does
    // not destroy it a second time.
    destroyPanel_.reset();
    world().Destroy(gameObject());
}

} // namespace tolvane
