/*
 * Builds a tile for one buildable kind and opens the requirements panel when it is pressed.
 * BuildWidget creates the tile and its lock cover, Start then gives the lock the level it needs,
 * and OnPress swaps the list for the panel. The panel receives copies of the tile's data and two
 * callbacks that decide whether the list comes back or goes away.
 */
#include "game/building/ItemPreview.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/building/ActivationButton.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildingNames.h"
#include "game/building/ItemRequirementsPanel.h"
#include "game/care/CareSound.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/progression/TrainerLock.h"

namespace tolvane {

using engine::RectTransform;

// Reads buildableItem, sprite and itemName at once, so they must be set before the call; later
// changes do not reach the tile.
void ItemPreview::BuildWidget(engine::Widget& list) {
    const std::string name = "preview-" + std::string(BuildableItemName(buildableItem));
    auto& tile = UiKit::TextButton(list, name, "", UiKit::CREAM, UiKit::CREAM_DARK, {WIDTH, 400});
    tile.outlineColor = engine::Color::FromRgb(UiTheme::CARD_EDGE);
    auto& picture = UiKit::Icon(tile, name + "-icon", sprite, 170);
    picture.transform = RectTransform::At({0.5f, 0}, {0, 50}, {170, 170});
    picture.transform.pivot = {0.5f, 0};
    auto& caption = tile.GetLabel();
    caption.SetText(itemName);
    caption.style.color = engine::Color::FromRgb(UiKit::INK);
    caption.style.size = 40;
    caption.style.minSize = 28;
    caption.shadowed = false;
    caption.transform = RectTransform::StretchWidth(1.0f, -30, 130, 12, 12);
    caption.transform.pivot = {0.5f, 1};
    auto self = Weak(this);
    tile.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->OnPress();
    };
    engine::GameObject& lockObject = world().CreateObject("trainerLock", &transform());
    trainerLock_ = &lockObject.AddComponent<TrainerLock>();
    auto& cover = tile.Add<engine::Panel>(name + "-lock");
    cover.Card(engine::Color::FromRgb(UiTheme::LOCK).WithAlpha(UiTheme::LOCK_ALPHA), 96, engine::Color(0, 0, 0, 0));
    cover.transform = RectTransform::Stretch();
    UiKit::Icon(cover, "lock-icon", "icon-lock", 110).transform = RectTransform::At({0.5f, 0.5f}, {0, -40}, {110, 110});
    auto& lockText = UiKit::Text(cover, "lock-text", "", UiTheme::LOCK_TEXT_SIZE, UiTheme::WHITE);
    lockText.transform = RectTransform::At({0.5f, 0.5f}, {0, 70}, {260, 70});
    // A press on the cover only plays the button sound and never reaches OnPress, so a locked kind
    // gives feedback but opens no price.
    cover.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) FeedbackSound::Button(self->world());
    };
    cover.active = false;
    trainerLock_->overlay = &cover;
    trainerLock_->label = &lockText;
}

// trainerLevel is read here and not in BuildWidget, so it may still be set after the tile is
// built, as long as that happens before Start.
void ItemPreview::Start() {
    if (trainerLock_) trainerLock_->SetRequiredLevel(trainerLevel);
}

void ItemPreview::OnPress() {
    ActivationButton::DestroyNamed(world(), BuildingNames::REQUIREMENTS_PANEL);
    engine::GameObject* list = buildableItemsList.get();
    // The list is hidden and not destroyed, because closing the requirements panel has to show it
    // again.
    if (list) list->SetActive(false);
    CareSound::Play(soundFlipPaper);
    engine::GameObject* panel = world().Instantiate(requirementsPanel);
    if (!panel) return;
    panel->SetName(std::string(BuildingNames::REQUIREMENTS_PANEL));
    if (auto* p = panel->GetComponent<ItemRequirementsPanel>()) {
        const BuildableItemConfig config = BuildableItemsConfig::GetConfig(buildableItem);
        p->itemToBuildContainer = buildableItemStub;
        p->buildableItem = buildableItem;
        p->itemId = itemId;
        p->itemConfig = config;
        p->requirements = config.requirements;
        p->itemName = itemName;
        p->itemSprite = sprite;
        // The callbacks hold a weak reference to the list and nothing of this tile, so they stay
        // valid when either is destroyed first. Closing shows the list again, while building
        // destroys it.
        const engine::WeakRef<engine::GameObject> listRef = buildableItemsList;
        p->onCloseButtonAction = [listRef] {
            if (engine::GameObject* l = listRef.get()) l->SetActive(true);
        };
        p->onBuildButtonAction = [listRef] {
            if (engine::GameObject* l = listRef.get()) l->world().Destroy(l);
        };
    }
}

} // namespace tolvane
