/*
 * Shows how many units a production structure has ready and how far the next one is, and lets the
 * player collect them. BuildBody creates the widgets and keeps pointers to them, and a repeating
 * call started in OnEnable refreshes them once a second. All figures are read afresh from the
 * ProductionItem in the model, so the panel keeps no count of its own.
 */
#include "game/building/ItemPropertiesPanel.h"

#include "engine/core/World.h"
#include <algorithm>
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/building/BuildingUi.h"
#include "game/building/BuiltItem.h"
#include "game/building/ProductionClock.h"
#include "game/building/ProductionItem.h"
#include "game/care/CareSound.h"
#include "game/core/GameClock.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

namespace tolvane {

using engine::RectTransform;

void ItemPropertiesPanel::BuildBody(engine::Panel& card) {
    auto self = Weak(this);
    productionValues = &BuildingUi::Line(card, "production-values", "", 56, {0, 500}, {720, 80});
    auto& bar = card.Add<engine::FillBar>("production-bar");
    bar.transform = RectTransform::At({0.5f, 0}, {0, 600}, {680, 56});
    bar.transform.pivot = {0.5f, 0};
    bar.fillColor = engine::Color::FromRgb(UiTheme::LEAF);
    bar.fillBottomColor = engine::Color::FromRgb(UiTheme::LEAF_DARK);
    timerProgressBar = &bar;
    productionTimer = &BuildingUi::Line(card, "production-timer", "", 44, {0, 675}, {720, 70});
    collectButton = &BuildingUi::Action(card, "collect-button", Utils::Translate(TextKey("building/collect")),
                                        UiKit::ORANGE, UiKit::ORANGE_DARK, {0, 790}, {480, 140}, [self] {
                                            if (self) self->CollectButton();
                                        });
}

void ItemPropertiesPanel::OnEnable() {
    ItemPropertiesPanelBase::OnEnable();
    // The first refresh comes after 0.05 seconds, the next ones at one-second steps.
    // RefreshProduction checks each widget pointer, so it can also run before BuildBody has set
    // them.
    InvokeRepeating(
        REFRESH, [this] { RefreshProduction(); }, 0.05f, 1.0f);
}

void ItemPropertiesPanel::OnDisable() {
    CancelInvoke(REFRESH);
    ItemPropertiesPanelBase::OnDisable();
}

void ItemPropertiesPanel::RefreshProduction() {
    engine::GameObject* model = builtItem.get();
    ProductionItem* production = model ? model->GetComponentInChildren<ProductionItem>(true) : nullptr;
    if (!production) return;
    const int32_t n = production->GetProducedCollectables();
    const int32_t max = production->GetMaxProduction();
    const int64_t base = production->itemConfig().productionTimeBase;
    const int64_t now = GameClock::GetTime();
    const int64_t origin = production->GetLastCollectTime();
    if (collectButton) collectButton->interactable = n > 0;
    if (productionValues) productionValues->SetText(Utils::FormatNumber(n) + " / " + Utils::FormatNumber(max));
    // The bar shows the share of the current unit that is done: 15 elapsed of a base of 60 gives
    // 0.25. A full store or a base of zero or less shows a full bar, which also avoids dividing by
    // zero.
    if (timerProgressBar)
        timerProgressBar->value =
            n >= max || base <= 0
                ? 1.0f
                : std::clamp(float(ProductionClock::Elapsed(now, origin, n, base)) / float(base), 0.0f, 1.0f);
    // Once the maximum is reached no further unit is due, so the timer goes blank.
    if (productionTimer)
        productionTimer->SetText(
            n < max ? Utils::FormatBuildableItemSecondsAsTime(ProductionClock::UntilNext(now, origin, n, base, max), 0)
                    : std::string());
}

void ItemPropertiesPanel::CollectButton() {
    if (engine::GameObject* slot = stubItem.get())
        if (auto* production = slot->GetComponentInChildren<ProductionItem>()) production->Collect();
    if (!onCollectSound.empty()) CareSound::Play(onCollectSound);
    // Refreshed at once, so the count and the button do not lag up to a second behind the
    // collection.
    RefreshProduction();
}

// Waits 0.05 seconds instead of closing at once. Unlike the base version it keeps the reference to
// the confirmation, so OnDestroy still removes that panel if it exists by then.
void ItemPropertiesPanel::CloseAfterDemolition() { world().Destroy(&gameObject(), 0.05f); }

} // namespace tolvane
