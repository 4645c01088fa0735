/*
 * Runs a finished building on its slot: it brings in the model for the stored level, then lets a
 * dragon in its zone open the matching panel. `Start` looks up kind, configuration and level by
 * `itemId`, so that field must be set beforehand. Entering the zone shows a button, pressing it
 * swaps the button for the panel, and leaving removes both. Model, button and panel are held
 * through weak handles, since they can be destroyed elsewhere.
 */
#include "game/building/BuiltItem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/building/ActivationButton.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildingNames.h"
#include "game/building/IFunctionalItem.h"
#include "game/building/IProductionItem.h"
#include "game/building/ItemPropertiesPanelBase.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/care/CareSound.h"
#include "game/core/GameClock.h"
#include "game/core/Tags.h"

#include <algorithm>

namespace tolvane {

// Levels count from 1 and indexes from 0. With two models, level 3 gives min(2, 1) = 1, the last
// one, and level 0 gives 0. An empty list also gives 0, so the caller must check for that before
// indexing.
size_t BuiltItem::ModelIndex(int32_t level, size_t models) {
    if (models == 0) return 0;
    const size_t index = level >= 1 ? size_t(level - 1) : 0;
    return std::min(index, models - 1);
}

// Null until `Start` has made the model, and also when the model is gone or has no such component,
// which is why callers test the result.
template <class T> T* BuiltItem::Behaviour() const {
    engine::GameObject* model = instantiatedItem_.get();
    return model ? model->GetComponentInChildren<T>(true) : nullptr;
}

IProductionItem* BuiltItem::Production() const { return Behaviour<IProductionItem>(); }
IFunctionalItem* BuiltItem::Functional() const { return Behaviour<IFunctionalItem>(); }

void BuiltItem::Awake() {
    creationTime_ = GameClock::GetTime();
    // The zone waits until the structure is set up.
    if (auto* zone = GetComponent<engine::Collider>()) zone->SetEnabled(false);
}

void BuiltItem::Start() {
    buildableItem_ = ItemsToBuildManager::GetBuildableItems(itemId);
    config_ = BuildableItemsConfig::GetConfig(buildableItem_);
    const int32_t level = ItemsToBuildManager::GetItemLevel(itemId);
    // The model comes before the switch below, because the behaviours that receive the slot's name
    // live on it.
    if (!assetsToDisplay.empty())
        if (engine::GameObject* model =
                world().Instantiate(assetsToDisplay[ModelIndex(level, assetsToDisplay.size())], &transform()))
            instantiatedItem_ = model->Weak();
    const std::string slot(BuildableItemIdName(itemId));
    switch (config_.purpose) {
    case BuildableItemPurpose::FUNCTIONAL:
        if (IFunctionalItem* f = Functional()) f->SetItemId(slot);
        break;
    case BuildableItemPurpose::PRODUCTION:
        if (IProductionItem* p = Production()) {
            p->SetItemId(slot);
            p->SetItemConfig(config_);
            p->SetReadyToCollectIndicator(readyToCollectIndicator);
        }
        break;
    default:
        if (IBuiltItem* b = Behaviour<IBuiltItem>()) b->SetItemId(slot);
        break;
    }
    // Switched on last: a dragon entering earlier would get a button chosen from a `config_` not
    // yet filled in.
    if (auto* zone = GetComponent<engine::Collider>()) zone->SetEnabled(true);
}

void BuiltItem::OnDestroy() {
    // Neither is created under this object, so without this they could stay on screen after the
    // building is gone.
    if (engine::GameObject* p = instancePropertiesPanel_.get()) world().Destroy(p);
    if (engine::GameObject* b = instantiatedActivationButton_.get()) world().Destroy(b);
}

void BuiltItem::OnTriggerEnter(engine::Collider& other) { OnObjectEnter(other.gameObject()); }
void BuiltItem::OnTriggerExit(engine::Collider& other) { OnObjectExit(other.gameObject()); }

void BuiltItem::OnObjectEnter(engine::GameObject& other) {
    if (!other.CompareTag(Tags::DRAGON)) return;
    ShowActivationButton();
    PlaySound(onEnterSound);
}

void BuiltItem::OnObjectExit(engine::GameObject& other) {
    if (!other.CompareTag(Tags::DRAGON)) return;
    HidePropertiesPanel();
    HideActivationButton();
}

void BuiltItem::ShowActivationButton() {
    if (activationButton.empty()) return;
    // The press can come after the building is destroyed; the weak handle then turns it into a
    // no-op.
    auto self = Weak(this);
    AdditionalAction press;
    switch (config_.purpose) {
    case BuildableItemPurpose::DECORATION:
        press = [self] {
            if (self) self->ShowDecorationPropertiesPanel();
        };
        break;
    case BuildableItemPurpose::PRODUCTION:
        press = [self] {
            if (self) self->ShowPropertiesPanel();
        };
        break;
    case BuildableItemPurpose::FUNCTIONAL:
        press = [self] {
            if (self) self->ShowFunctionalPropertiesPanel();
        };
        break;
    }
    instantiatedActivationButton_ = ActivationButton::Show(world(), activationButton, std::move(press));
}

// The three panels differ only in their template, chosen by the kind's purpose.
void BuiltItem::ShowPropertiesPanel() { OpenPanel(); }
void BuiltItem::ShowDecorationPropertiesPanel() { OpenPanel(); }
void BuiltItem::ShowFunctionalPropertiesPanel() { OpenPanel(); }

void BuiltItem::OpenPanel() {
    // Cleared by name, so a properties panel left open by another building goes too, not just this
    // one's.
    ActivationButton::DestroyNamed(world(), BuildingNames::PROPERTIES_PANEL);
    PlaySound(onOpenPropertiesPanelSound);
    engine::GameObject* panel = world().Instantiate(itemPropertiesPanel);
    // Leaving here keeps the activation button up, as it is hidden only once a panel exists.
    if (!panel) return;
    panel->SetName(std::string(BuildingNames::PROPERTIES_PANEL));
    instancePropertiesPanel_ = panel->Weak();
    if (auto* p = panel->GetComponent<ItemPropertiesPanelBase>()) {
        p->buildableItem = buildableItem_;
        p->itemId = itemId;
        p->stubItem = stubItem;
        p->builtItem = instantiatedItem_;
        p->onCollectSound = onCollectSound;
        auto self = Weak(this);
        p->showActivationButton = [self] {
            if (self) self->ShowActivationButton();
        };
        p->showPropertiesPanel = [self] {
            if (self) self->OpenPanel();
        };
        // Without a functional behaviour on the model, `onEnterButton` keeps the panel's own
        // default.
        if (IFunctionalItem* f = Functional()) p->onEnterButton = f->GetOnEnterAction();
    }
    HideActivationButton();
}

void BuiltItem::HidePropertiesPanel() {
    if (engine::GameObject* p = instancePropertiesPanel_.get()) world().Destroy(p);
    instancePropertiesPanel_.reset();
    // An upgrade offer opened from the panel goes with it.
    ActivationButton::DestroyNamed(world(), BuildingNames::LEVEL_UP_PANEL);
}

void BuiltItem::HideActivationButton() { ActivationButton::Hide(world(), instantiatedActivationButton_); }

void BuiltItem::PlaySound(const std::string& clip) {
    if (!clip.empty()) CareSound::Play(clip);
}

} // namespace tolvane
