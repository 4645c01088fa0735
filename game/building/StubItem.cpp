/*
 * Runs a building slot from its stored record: UpdateItem reads the kind and config and tags the
 * object, then Redraw replaces the model. The dragon entering an empty slot brings up the
 * activation button, which opens the list of kinds, and BuildItem turns a choice into a record.
 * Spawned objects are held by weak references, so they are checked before use and destroyed
 * explicitly. `dragonInside_` tells the later callbacks whether the button should return.
 */
#include "game/building/StubItem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/building/ActivationButton.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildableItemsList.h"
#include "game/building/BuildingNames.h"
#include "game/building/ItemToBuild.h"
#include "game/building/ItemsConfig.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/building/ProductionItem.h"
#include "game/care/CareSound.h"
#include "game/core/Tags.h"

namespace tolvane {

void StubItem::Start() {
    // Such a slot reads no record and draws nothing here; the enter and exit handlers ignore it
    // too.
    if (hasAlwaysBuiltItem) {
        if (engine::GameObject* shown = item_.get()) world().Destroy(shown);
        return;
    }
    UpdateItem();
}

void StubItem::OnDestroy() {
    // The list is instantiated without this slot as its parent and the button comes from
    // ActivationButton, so both are removed by hand.
    if (engine::GameObject* b = button_.get()) world().Destroy(b);
    if (engine::GameObject* l = listPanel_.get()) world().Destroy(l);
}

void StubItem::OnTriggerEnter(engine::Collider& other) { OnObjectEnter(other.gameObject()); }
void StubItem::OnTriggerExit(engine::Collider& other) { OnObjectExit(other.gameObject()); }

void StubItem::OnObjectEnter(engine::GameObject& other) {
    if (!other.CompareTag(Tags::DRAGON) || hasAlwaysBuiltItem) return;
    dragonInside_ = true;
    if (buildableItem_ == BuildableItems::NONE) ShowActivationButton();
    // Shown on built slots as well, unlike the button, and not doubled while one circle is alive.
    if (!highlight_ && !hightlightCircle.empty())
        if (engine::GameObject* circle = world().Instantiate(hightlightCircle, &transform()))
            highlight_ = circle->Weak();
}

void StubItem::OnObjectExit(engine::GameObject& other) {
    if (!other.CompareTag(Tags::DRAGON) || hasAlwaysBuiltItem) return;
    dragonInside_ = false;
    if (buildableItem_ == BuildableItems::NONE) CloseOffers();
    if (engine::GameObject* circle = highlight_.get()) world().Destroy(circle);
    // Cleared at once, so the next entry can make a new circle whenever the old one actually
    // expires.
    highlight_.reset();
}

void StubItem::CloseOffers() {
    if (engine::GameObject* l = listPanel_.get()) world().Destroy(l);
    listPanel_.reset();
    // Found by name, because the slot keeps no reference to this panel.
    ActivationButton::DestroyNamed(world(), BuildingNames::REQUIREMENTS_PANEL);
    ActivationButton::Hide(world(), button_);
}

void StubItem::OnTapped() {
    engine::GameObject* shown = item_.get();
    if (!shown) return;
    if (auto* production = shown->GetComponentInChildren<ProductionItem>()) production->CollectByTap();
}

// The record is written first because UpdateItem reads it back. The offers are closed here since
// OnObjectExit no longer does so once the slot has a kind.
void StubItem::BuildItem(BuildableItems kind) {
    ItemsToBuildManager::SetBuildableItem(itemId, kind);
    ItemsToBuildManager::StartBuilding(itemId);
    CloseOffers();
    UpdateItem();
}

void StubItem::UpdateItem() {
    buildableItem_ = ItemsToBuildManager::GetBuildableItems(itemId);
    config_ = BuildableItemsConfig::GetConfig(buildableItem_);
    // A slot with a structure keeps a tap on it from sending the dragon there.
    gameObject().SetTag(buildableItem_ == BuildableItems::NONE ? std::string() : std::string(Tags::BUILDING));
    Redraw();
}

void StubItem::Redraw() {
    if (engine::GameObject* shown = item_.get()) world().Destroy(shown);
    item_.reset();
    engine::GameObject* created = nullptr;
    if (buildableItem_ != BuildableItems::NONE) {
        // The first entry of the kind wins. If none matches, the slot shows nothing, not even the
        // empty plot.
        for (const ItemToBuildConfig& c : itemsToBuildConfig)
            if (c.buildableItem == buildableItem_) {
                created = world().Instantiate(c.itemPrefab, &transform());
                break;
            }
        if (created)
            if (auto* toBuild = created->GetComponent<ItemToBuild>()) {
                toBuild->itemId = itemId;
                toBuild->stubItem = gameObject().Weak();
            }
    } else if (!assetToDisplay.empty()) {
        created = world().Instantiate(assetToDisplay, &transform());
    }
    if (created) item_ = created->Weak();
}

// The record changes at once, but `buildableItem_` and the model wait for the callback three
// seconds later. Until then the slot still counts as built, so a dragon walking in gets no button;
// the callback offers it instead.
void StubItem::DestroyItem() {
    ItemsToBuildManager::Destroy(itemId);
    if (!destroyItemEffect.empty())
        if (engine::GameObject* fx = world().Instantiate(destroyItemEffect, &transform())) {
            fx->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
            effect_ = fx->Weak();
        }
    CareSound::Play(destroyItemSound);
    Invoke(
        "StubItem.AfterDestroy",
        [this] {
            if (engine::GameObject* fx = effect_.get()) world().Destroy(fx);
            effect_.reset();
            UpdateItem();
            if (dragonInside_) ShowActivationButton();
        },
        3.0f);
}

std::vector<ItemConfig> StubItem::GetItemsConfig() const {
    if (auto* icons = gameObject().GetComponentInParent<ItemsConfig>()) return icons->GetItemsConfig();
    return {};
}

void StubItem::ShowActivationButton() {
    if (button_ || activationButton.empty()) return;
    auto self = Weak(this);
    button_ = ActivationButton::Show(world(), activationButton, [self] {
        if (self) self->ShowItemsList();
    });
}

// Removes an open list by name first, whichever slot opened it, so only one is up.
void StubItem::ShowItemsList() {
    ActivationButton::DestroyNamed(world(), BuildingNames::ITEMS_LIST_PANEL);
    engine::GameObject* panel = world().Instantiate(itemsList);
    if (!panel) return;
    panel->SetName(std::string(BuildingNames::ITEMS_LIST_PANEL));
    listPanel_ = panel->Weak();
    if (auto* list = panel->GetComponent<BuildableItemsList>()) {
        list->buildableItemStub = gameObject().Weak();
        list->itemsConfig = GetItemsConfig();
        for (const ItemToBuildConfig& c : itemsToBuildConfig) list->itemsToBuild.push_back(c.buildableItem);
        list->itemId = itemId;
        auto self = Weak(this);
        list->onDismiss = [self] {
            // The dragon may have left, or a structure may have been started, while the list was
            // open; the button returns only if neither happened.
            if (self && self->dragonInside_ && self->buildableItem_ == BuildableItems::NONE)
                self->ShowActivationButton();
        };
    }
    // Hidden only now: had the panel failed to appear, the button would still be there for another
    // try.
    ActivationButton::Hide(world(), button_);
    CareSound::Play(soundFlipPaper);
    if (!tutorial.empty()) world().Instantiate(tutorial);
}

} // namespace tolvane
