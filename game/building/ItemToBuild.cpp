/*
 * Shows one building slot as the chosen kind, a construction site or the finished structure,
 * swapping a single displayed object as the stored record changes. Start picks the state from the
 * record. While work is under way, a repeating check refreshes the site's gauge and looks for the
 * end of the construction, which may come from the clock or from a start time deleted elsewhere.
 * Completion then updates the record first and swaps the model later, through delayed calls.
 */
#include "game/building/ItemToBuild.h"

#include "engine/core/World.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildableItemsUtil.h"
#include "game/building/BuiltItem.h"
#include "game/building/IProductionItem.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/building/UnderConstructionItem.h"
#include "game/care/CareSound.h"

namespace tolvane {

// Gives 0 when nothing is left or the build time is not positive, which also keeps the division
// valid. From level 1 on, the share is divided by the same level scale: 99 left of 200 gives 100 *
// 100 / 200 = 50, and at level 2 with a factor of 1.5 that becomes 50 / 3, cut to 16.
int64_t ItemToBuild::RemainingPercent(int64_t remaining, const BuildableItemRequirements& requirements, int32_t level) {
    if (remaining < 1 || requirements.timeToBuildInSeconds <= 0) return 0;
    int64_t value = ((remaining + 1) * 100) / requirements.timeToBuildInSeconds;
    if (level >= 1) {
        const float scale = requirements.levelUpFactor * static_cast<float>(level);
        if (scale > 0.0f) value = static_cast<int64_t>(static_cast<float>(value) / scale);
    }
    return value;
}

void ItemToBuild::Start() {
    buildableItem_ = ItemsToBuildManager::GetBuildableItems(itemId);
    config_ = BuildableItemsConfig::GetConfig(buildableItem_);
    // The order of these tests matters. The start time stays stored after completion, so a
    // finished slot can still count as under construction, and so can one whose time has run out.
    const bool built = isItemAlwaysBuilt || ItemsToBuildManager::IsBuilt(itemId);
    if (built) {
        isBuilt_ = true;
        ShowBuilt();
    } else if (ItemsToBuildManager::IsBuildingDone(itemId, config_.requirements)) {
        CompleteConstruction();
    } else if (ItemsToBuildManager::IsUnderConstruction(itemId)) {
        ContinueConstruction();
    } else {
        Replace(toBuildItem);
    }
}

void ItemToBuild::BuildItem() {
    ItemsToBuildManager::StartBuilding(itemId);
    ContinueConstruction();
}

// An empty model name just clears the slot, and a failed instantiation leaves item_ empty, so
// callers test item_ before using it.
void ItemToBuild::Replace(const std::string& model) {
    if (engine::GameObject* shown = item_.get()) world().Destroy(shown);
    item_.reset();
    if (model.empty()) return;
    if (engine::GameObject* created = world().Instantiate(model, &transform())) item_ = created->Weak();
}

void ItemToBuild::ContinueConstruction() {
    isUnderConstruction_ = true;
    Replace(itemUnderConstruction);
    if (engine::GameObject* site = item_.get())
        if (auto* u = site->GetComponent<UnderConstructionItem>()) {
            u->requirements = config_.requirements;
            u->itemId = itemId;
        }
    if (!underConstructionEffect.empty() && !underConstructionFx_)
        if (engine::GameObject* fx = world().Instantiate(underConstructionEffect, &transform())) {
            fx->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
            underConstructionFx_ = fx->Weak();
        }
    // Cancelling first leaves a single repeating check however often this runs. The direct check
    // must come after the scheduling, because it may complete the construction and cancel the
    // timer.
    CancelInvoke("ItemToBuild.Check");
    InvokeRepeating(
        "ItemToBuild.Check", [this] { CheckConstruction(); }, CHECK_FIRST, CHECK_PERIOD);
    CheckConstruction();
}

void ItemToBuild::CheckConstruction() {
    const int64_t remaining = BuildableItemsUtil::GetTimeToBuild(config_.requirements, itemId);
    const int32_t level = ItemsToBuildManager::GetItemLevel(itemId);
    if (engine::GameObject* site = item_.get())
        if (auto* u = site->GetComponent<UnderConstructionItem>())
            u->SetProgress(static_cast<float>(RemainingPercent(remaining, config_.requirements, level)));
    if (ItemsToBuildManager::IsBuildingDone(itemId, config_.requirements)) CompleteConstruction();
}

void ItemToBuild::CompleteConstruction() {
    // Completion raises the stored level, so a second pass through here must do nothing.
    if (isBuilt_) return;
    isBuilt_ = true;
    isUnderConstruction_ = false;
    CancelInvoke("ItemToBuild.Check");
    ItemsToBuildManager::Build(itemId);
    CareSound::Play(soundConstructionDone);
    if (engine::GameObject* fx = underConstructionFx_.get()) world().Destroy(fx);
    underConstructionFx_.reset();
    if (!constructionDoneEffect.empty())
        if (engine::GameObject* fx = world().Instantiate(constructionDoneEffect, &transform())) {
            doneFx_ = fx->Weak();
            world().Destroy(fx, DONE_EFFECT_LIFETIME);
        }
    // The site stays visible for 2.5 seconds before the finished model replaces it. Production is
    // initialized 0.25 seconds after that, from inside the first call, because the component it
    // needs sits on the new model.
    Invoke(
        "ItemToBuild.ShowBuilt",
        [this] {
            ShowBuilt();
            if (config_.purpose != BuildableItemPurpose::PRODUCTION) return;
            Invoke(
                "ItemToBuild.Initialize",
                [this] {
                    if (engine::GameObject* shown = item_.get())
                        if (auto* built = shown->GetComponent<BuiltItem>())
                            if (IProductionItem* production = built->Production())
                                production->Initialize(std::string(BuildableItemIdName(itemId)));
                },
                INITIALIZE_AFTER);
        },
        SHOW_BUILT_AFTER);
}

void ItemToBuild::ShowBuilt() {
    Replace(builtItem);
    if (engine::GameObject* shown = item_.get())
        if (auto* built = shown->GetComponent<BuiltItem>()) {
            built->stubItem = stubItem;
            built->itemId = itemId;
        }
}

} // namespace tolvane
