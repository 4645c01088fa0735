/*
 * Shows what a structure costs in resources and time, takes the payment and starts the building or
 * the upgrade. The opener fills in the item data and callbacks before Start, which reads the
 * slot's level, builds the widgets and then fills them. That level decides everything after it:
 * zero or less means a new structure, anything higher an upgrade, and both the price and the time
 * are worked out from it. Build checks the conditions again before paying, then either tells the
 * slot to build or leaves the upgrade to the opener's callback.
 */
#include "game/building/ItemRequirementsPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/building/BuildableItemsUtil.h"
#include "game/building/BuildingUi.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/building/RequirementResourceListItem.h"
#include "game/building/StubItem.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Translations.h"
#include "game/core/UIUtils.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerLock.h"

#include <algorithm>

namespace tolvane {

using engine::RectTransform;

namespace {
// Used both as the spacing of the list and in the width of the tiles; the two must agree for the
// tiles to fill the row exactly.
constexpr float TILE_GAP = 14;
}

// Depends on level_, so it is valid only after Start has read the level. Start and Build both use
// it, which keeps the price shown and the price paid the same.
std::vector<ResourceRequirement> ItemRequirementsPanel::Price() const {
    return BuildableItemsUtil::PriceAtLevel(requirements, level_);
}

// Creates most labels empty for Start to fill, but uses itemSprite directly, so the icon must be
// known before this runs.
void ItemRequirementsPanel::BuildUi() {
    auto self = Weak(this);
    auto& card = BuildingUi::Frame(gameObject(), "requirements-panel", {940, 1160}, [self] {
        if (self) self->ClosePanel();
    });
    titleLabel = &BuildingUi::Line(card, "requirements-title", "", 64, {0, 50}, {760, 100});
    purposeLabel = &BuildingUi::Line(card, "requirements-purpose", "", 40, {0, 150}, {760, 60}, UiTheme::INK_SOFT);
    levelLabel = &BuildingUi::Line(card, "requirements-level", "", 46, {0, 215}, {760, 70});
    auto& picture = UiKit::Icon(card, "requirements-icon", itemSprite, 200);
    picture.transform = RectTransform::At({0.5f, 0}, {0, 290}, {200, 200});
    picture.transform.pivot = {0.5f, 0};
    auto& list = card.Add<engine::HorizontalLayout>("requirements-list");
    list.transform = RectTransform::At({0.5f, 0}, {0, 520}, {ROW_WIDTH, 180});
    list.transform.pivot = {0.5f, 0};
    list.spacing = TILE_GAP;
    list.fitContent = true;
    requirementResourcesList = &list;
    auto& clock = UiKit::Icon(card, "requirements-clock", "icon-hourglass", 70);
    clock.transform = RectTransform::At({0.5f, 0}, {-100, 745}, {70, 70});
    clock.transform.pivot = {0.5f, 0};
    timeLabel = &UiKit::Text(card, "requirements-time", "", 48);
    timeLabel->transform = RectTransform::At({0.5f, 0}, {40, 745}, {300, 70});
    timeLabel->transform.pivot = {0.5f, 0};
    buildButtonImage = &BuildingUi::Action(card, "requirements-build", "", UiKit::GREEN, UiKit::GREEN_DARK, {0, 900},
                                           {520, 150}, [self] {
                                               if (self) self->Build();
                                           });
    // The trainer lock covers the button while the trainer's level is too low.
    engine::GameObject& lockObject = world().CreateObject("trainerLock", &transform());
    trainerLock = &lockObject.AddComponent<TrainerLock>();
    auto& cover = buildButtonImage->Add<engine::Panel>("trainer-lock");
    cover.Card(engine::Color::FromRgb(UiTheme::LOCK).WithAlpha(UiTheme::LOCK_ALPHA), 48, engine::Color(0, 0, 0, 0));
    cover.transform = RectTransform::Stretch();
    UiKit::Icon(cover, "lock-icon", "icon-lock", 80).transform = RectTransform::At({0, 0.5f}, {60, 0}, {80, 80});
    auto& lockText = UiKit::Text(cover, "lock-text", "", UiTheme::LOCK_TEXT_SIZE, UiTheme::WHITE);
    lockText.transform = RectTransform::Stretch(120, 0, 20, 0);
    // The cover answers a press with the button sound only and does not call Build.
    cover.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) FeedbackSound::Button(self->world());
    };
    cover.active = false;
    trainerLock->overlay = &cover;
    trainerLock->label = &lockText;
}

void ItemRequirementsPanel::Start() {
    // Must come first, because the texts, the price and the time below all depend on it.
    level_ = ItemsToBuildManager::GetItemLevel(itemId);
    BuildUi();
    titleLabel->SetText(itemName);
    purposeLabel->SetText("(" + Translations::TranslateItemPurpose(BuildableItemPurposeName(itemConfig.purpose)) + ")");
    // An upgrade shows the level it leads to: a structure at level 2 reads 3 here. A new structure
    // shows no level.
    levelLabel->SetText(level_ <= 0 ? std::string() : Utils::FormatTranslation(TextKey("lvl"), level_ + 1));
    buildButtonImage->SetLabel(Utils::Translate(level_ <= 0 ? TextKey("build") : TextKey("upgrade")));
    const auto& catalogue = ResourceCatalogue::Default();
    const std::vector<ResourceRequirement> price = Price();
    // The tiles share the row: the fewer there are, the wider each, for the longest amounts.
    const float gaps = TILE_GAP * float(std::max<size_t>(price.size(), 1) - 1);
    // Three resources leave two gaps of 14, so each tile gets a third of ROW_WIDTH less 28, held
    // between the two tile limits. An empty price skips the division, and the max above keeps the
    // unsigned count from wrapping below zero.
    const float tileWidth =
        price.empty() ? RequirementResourceListItem::TILE_WIDTH
                      : std::clamp((ROW_WIDTH - gaps) / float(price.size()), RequirementResourceListItem::TILE_WIDTH,
                                   RequirementResourceListItem::WIDEST_TILE);
    for (const ResourceRequirement& r : price) {
        // The object that carries the component hangs under this panel, while its widget goes into
        // the list.
        engine::GameObject& line = world().CreateObject("RequirementResourceListItem", &transform());
        auto& item = line.AddComponent<RequirementResourceListItem>();
        item.resource = r.resource;
        item.sprite = ResourceCatalogue::Find(catalogue, r.resource).sprite;
        item.price = r.quantity;
        item.BuildWidget(*requirementResourcesList, tileWidth);
    }
    timeLabel->SetText(Utils::FormatBuildableItemSecondsAsTime(
        BuildableItemsUtil::TimeToBuildAtLevel(requirements, level_) * 1000, 22));
    // The lock's overlay and label were set in BuildUi, so it has both when it learns the required
    // level.
    trainerLock->SetRequiredLevel(requirements.trainerLevel);
    // Only the look changes when the resources do not suffice; the button still takes presses, and
    // Build is what refuses them.
    const engine::Color look = ResourcesMemory::CanAfford(price) ? UIUtils::regularColor : UIUtils::disabledColor;
    buildButtonImage->tint = look;
    buildButtonImage->GetLabel().style.color = look;
}

void ItemRequirementsPanel::Build() {
    const std::vector<ResourceRequirement> price = Price();
    // Checked again at the press, since the colours and the lock reflect the state when the panel
    // opened and the resources may have changed since.
    if (PetTrainer::GetTrainerLevel() < requirements.trainerLevel || !ResourcesMemory::CanAfford(price)) return;
    ResourcesMemory::Pay(price);
    if (level_ <= 0) {
        // For an opener such as ItemPreview this removes the list of kinds, which is no longer
        // needed once the slot is being built on.
        if (onBuildButtonAction) onBuildButtonAction();
        if (engine::GameObject* slot = itemToBuildContainer.get())
            if (auto* stub = slot->GetComponent<StubItem>()) stub->BuildItem(buildableItem);
        world().Destroy(gameObject());
    } else if (onLevelUpButtonAction) {
        // The panel does not destroy itself here; the callback set by ItemPropertiesPanelBase does
        // that, then raises the level and updates the slot.
        onLevelUpButtonAction();
    }
}

void ItemRequirementsPanel::ClosePanel() {
    // Brings back what the opener had hidden or replaced, such as the list or the properties
    // panel. Build never runs this callback.
    if (onCloseButtonAction) onCloseButtonAction();
    world().Destroy(gameObject());
}

} // namespace tolvane
