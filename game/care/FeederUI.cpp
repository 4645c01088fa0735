/*
 * Shows the panel side of feeding: it builds a tile per priced food and switches bars, ladle
 * surface and hints as the meal moves on. A tile's tap goes through FeederListItem to the feeder;
 * UpdateProgress draws the resulting foods and, once they fill the cauldron, asks the feeder to
 * start stirring. Ladle movement then reaches UpdateLadleSpinning, which passes the new progress
 * back to the feeder. Widget pointers are checked before use, so a template may leave parts out.
 */
#include "game/care/FeederUI.h"

#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/care/AnimatedHorizontalProgressBar.h"
#include "game/care/CauldronHelper.h"
#include "game/care/Feeder.h"
#include "game/care/FeederListItem.h"
#include "game/care/FeederMeal.h"
#include "game/care/FoodShop.h"
#include "game/care/FoodsManager.h"
#include "game/care/LadleLayer.h"
#include "game/care/NumberProgressBar.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/HomeActions.h"
#include "game/core/Tags.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceService.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/UIGame.h"
#include "game/core/UiTheme.h"

#include <cmath>

namespace tolvane {

using engine::Color;

void FeederUI::Start() {
    // Read once here and kept for UpdateProgress; it comes from the same table FeederMeal uses, so
    // for the same stage the bar and the meal weigh a food alike.
    foodStadiumFactor_ = FeederMeal::GetFoodStadiumFactor(DragonMemory::getDragonStadium());
    PrepareFoods();
}

void FeederUI::SetHint(std::string_view key) {
    if (hint) hint->SetText(Utils::Translate(key));
}

void FeederUI::PrepareFoods() {
    if (!listContent) return;
    // Each food has a tile widget and a separate object holding its FeederListItem, so both sets
    // are removed. Clearing items_ keeps later refreshes off the destroyed items.
    for (FeederListItem* item : items_) world().Destroy(&item->gameObject());
    items_.clear();
    while (!listContent->Children().empty()) listContent->RemoveChild(listContent->Children().back().get());
    foodItems.clear();
    std::vector<ResourceConfig> configs;
    if (engine::GameObject* service = world().FindWithTag(Tags::RESOURCE_SERVICE)) {
        if (auto* rs = service->GetComponentInChildren<ResourceService>()) configs = rs->GetResourceConfigs();
    } else {
        configs = ResourceCatalogue::Default();
    }
    for (const ResourceConfig& c : configs) {
        if (c.type != ResourceType::FOOD) continue;
        const FoodDescription d = FoodsManager::GetFoodDescription(c.resource);
        // A food without a positive price gets no tile, even if the wallet holds some; FoodOffers
        // leaves out the same foods.
        if (d.prize.quantity <= 0) {
            Utils::Log("----> food resource=" + std::string(ResourceName(c.resource)) + " doesn't have prize");
            continue;
        }
        foodItems.push_back(d);
        const std::string name = "FoodItem-" + std::string(ResourceName(c.resource));
        auto& button = listContent->Add<engine::Button>(name);
        button.transform.sizeDelta = {190, 220};
        button.color = Color::FromRgb(UiTheme::WARM_TILE);
        button.bottomColor = Color::FromRgb(UiTheme::WARM_TILE_DARK);
        button.gradient = true;
        button.cornerRadius = 40;
        button.shadowColor = Color(0, 0, 0, UiTheme::SHADOW_ALPHA);
        auto& icon = button.Add<engine::Panel>(name + "-icon");
        icon.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, -22}, {110, 110});
        icon.raycastTarget = false;
        if (auto sprite = engine::Assets::LoadSprite(d.sprite))
            icon.Icon(sprite->texture, sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f);
        auto& label = button.Add<engine::Label>(name + "-count", "", 40);
        label.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, 72}, {180, 46});
        label.style.color = Color::FromRgb(UiTheme::INK);
        label.raycastTarget = false;
        engine::GameObject& o = world().CreateObject(name, &transform());
        auto& item = o.AddComponent<FeederListItem>();
        item.item = &button;
        item.quantityLabel = &label;
        item.foodDescription = d;
        item.feeder = feeder;
        item.Refresh();
        // The button and the item are created in different trees, so the tap holds a weak
        // reference and does nothing once the item is gone.
        auto weak = item.Weak(&item);
        button.onClick = [weak] {
            if (DelayedTouch::TryTouch() && weak) weak->OnTap();
        };
        items_.push_back(&item);
    }
    if (!engine::Templates::Has(foodShop)) return;
    // A tile inside the list was removed with the foods above and is added again, which keeps it
    // last. The slot is not cleared, so its tile is added only while the slot is empty.
    if (!shopSlot)
        AddShopTile(*listContent);
    else if (shopSlot->Children().empty())
        AddShopTile(*shopSlot);
}

void FeederUI::AddShopTile(engine::Widget& parent) {
    // The tile opens the shop; the list is built again when it closes.
    auto& more = parent.Add<engine::Button>("FoodItem-SHOP", "+");
    more.transform.sizeDelta = {190, 220};
    more.color = Color::FromRgb(UiTheme::LEAF);
    more.bottomColor = Color::FromRgb(UiTheme::LEAF_DARK);
    more.gradient = true;
    more.cornerRadius = 40;
    more.GetLabel().style.size = 96;
    more.GetLabel().style.color = Color::FromRgb(UiTheme::WHITE);
    auto self = Weak(this);
    more.onClick = [self] {
        // shop_ refers to the shop opened last, so another tap is ignored while that one still
        // exists.
        if (!DelayedTouch::TryTouch() || !self || self->shop_) return;
        FeedbackSound::Button(self->world());
        engine::GameObject* shop = self->world().Instantiate(self->foodShop);
        if (!shop) return;
        self->shop_ = shop->Weak();
        // Closing the shop shows what was bought.
        if (auto* foodShop = shop->GetComponent<FoodShop>())
            foodShop->AddAction([self] {
                if (self) self->PrepareFoods();
            });
    };
}

// Opens the filling step, for a first meal or a next one: stirring widgets go away, both bars
// restart, and counts are read again from the wallet. Tiles are not rebuilt here; PrepareFoods
// does that.
void FeederUI::PrepareForCauldronFilling() {
    if (foodsPicker) foodsPicker->active = true;
    if (fillingProgressBars) fillingProgressBars->active = true;
    if (spinningProgressBars) spinningProgressBars->active = false;
    DisableLadleLayer();
    if (fillingProgressBar) fillingProgressBar->ResetValues();
    if (kcalProgress) kcalProgress->ResetValues();
    for (FeederListItem* item : items_) item->Refresh();
    SetHint(TextKey("feeder/pickFood"));
}

void FeederUI::UpdateProgress(const std::vector<FoodDescription>& foods) {
    const float kcal = FeederMeal::Kcal(foods);
    const float filling = FeederMeal::Filling(foods, foodStadiumFactor_);
    if (fillingProgressBar) fillingProgressBar->SetCurrentProgressTarget(filling);
    // Halves round to the even number in the default rounding mode, so 52.5 becomes 52 and 53.5
    // becomes 54.
    if (kcalProgress) kcalProgress->SetValue(std::nearbyint(kcal));
    // Same limit as FeederMeal::IsFull. For a teen, fillings of 0.5 and 0.7 count as 0.45 + 0.63 =
    // 1.08, so the second food starts stirring.
    if (filling >= 1.0f)
        if (engine::GameObject* f = world().FindWithTag(Tags::FEEDER))
            if (auto* feederComponent = f->GetComponent<Feeder>()) feederComponent->PrepareForLadleSpinning();
}

void FeederUI::PrepareForLadleSpinning() {
    if (foodsPicker) foodsPicker->active = false;
    if (fillingProgressBars) fillingProgressBars->active = false;
    if (spinningProgressBars) spinningProgressBars->active = true;
    if (spinningProgressBar) {
        spinningProgressBar->SetMaxValue(SPINNING_MAX);
        spinningProgressBar->ResetValues();
    }
    if (ladleLayerObj) ladleLayerObj->active = true;
    // The ladle surface is set up from the cauldron's centre and extents, so it needs a feeder
    // that has one.
    if (ladleLayer && feeder && feeder->Cauldron())
        ladleLayer->Init(feeder->Ladle(), feeder->Cauldron()->GetBoundsCentre(),
                         feeder->Cauldron()->GetBoundsExtents());
    SetHint(TextKey("feeder/stir"));
}

void FeederUI::UpdateLadleSpinning(float spinning) {
    if (!spinningProgressBar || !feeder) return;
    // `spinning` is a share of the full bar, added to what the bar holds now: 0.05 on top of 40
    // gives 45. The feeder gets the same number unclamped, so it can pass 100, which
    // FeederMeal::Spin needs for the bell.
    const float value = spinning * 100.0f + spinningProgressBar->currentValue;
    spinningProgressBar->SetProgressTargetValue(value);
    feeder->UpdateSpinningProgress(value, SPINNING_MAX);
}

void FeederUI::PrepareBellPhase() {
    DisableLadleLayer();
    if (spinningProgressBars) spinningProgressBars->active = false;
    SetHint(TextKey("feeder/ringBell"));
}

// Also ends any drag, since the phase can change while the ladle is still being moved.
void FeederUI::DisableLadleLayer() {
    if (ladleLayerObj) ladleLayerObj->active = false;
    if (ladleLayer) ladleLayer->EndDrag();
}

void FeederUI::ShowHungerAttributePanel() {
    if (hungerAttributePanel) hungerAttributePanel->active = true;
    // Hiding the panel leaves this hint in place; the next phase's Prepare call replaces it.
    SetHint(TextKey("feeder/eating"));
}
void FeederUI::HideHungerAttributePanel() {
    if (hungerAttributePanel) hungerAttributePanel->active = false;
}
void FeederUI::ShowHappinessAttributePanel() {
    if (happinessAttributePanel) happinessAttributePanel->active = true;
}
void FeederUI::HideHappinessAttributePanel() {
    if (happinessAttributePanel) happinessAttributePanel->active = false;
}

void FeederUI::OnCloseFeeder() {
    if (!DelayedTouch::TryTouch()) return;
    Feeder* f = feeder;
    // A tagged object without a UIGame counts as no HUD, so the feeder is then stopped directly.
    engine::GameObject* hud = world().FindWithTag(Tags::GAME_UI_ACTIONS);
    // The HUD gives its panels back and stops the feeder; without a HUD the feeder stops alone.
    if (auto* ui = hud ? hud->GetComponentInChildren<UIGame>() : nullptr)
        ui->StopFeeding();
    else if (f)
        f->StopFeeding();
}

} // namespace tolvane
