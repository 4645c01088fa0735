/*
 * Builds a shop row and keeps it in step with the stored upgrade level and the player's balance.
 * Build lays out the widgets and ties the button to Buy, which leaves the purchase to
 * UpgradePurchase; a successful one runs Refresh, which rereads the level before RefreshPrice
 * derives the price and colours from it. The config must be filled before Build, which takes the
 * widget names, icons and level limit from it.
 */
#include "game/minigames/runner/UpgradeListItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/IconSource.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/RunnerSound.h"
#include "game/minigames/runner/UpgradePurchase.h"
#include "game/minigames/runner/UpgradesInfluence.h"
#include "game/minigames/runner/UpgradesMemory.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

// Copies the entry, so the row does not depend on how long the description lives. Only the title
// comes from the caller, since the entry holds just its translation key.
UpgradeItemConfig UpgradeItemConfig::From(const UpgradeDescription& d, std::string translatedTitle) {
    UpgradeItemConfig c;
    c.upgrade = d.upgrade;
    c.upgradeType = d.upgradeType;
    c.expenseMeasureStat = d.expenseMeasureStat;
    c.price = d.price;
    c.icon = d.icon;
    c.title = std::move(translatedTitle);
    c.priceFactor = d.priceFactor;
    c.influenceFactor = d.influenceFactor;
    c.maxLevel = d.maxLevel;
    c.influenceSign = d.influenceSign;
    c.influenceUnit = d.influenceUnit;
    return c;
}

void UpgradeListItem::Build(engine::Widget& list, engine::World& world) {
    // The upgrade's name keeps the widget names of different rows apart, as in "upgrade-LIFE-buy".
    const std::string name = "upgrade-" + std::string(UpgradeName(config.upgrade));
    auto& row = list.Add<engine::Panel>(name);
    row.transform.sizeDelta = {900, 190};
    row.Card(Color::FromRgb(0xFFF6E5), 36.0f);
    row.outlineColor = Color::FromRgb(0xE8D3B0);
    row.outlineWidth = 4.0f;
    upgradeIcon = &UiKit::Icon(row, name + "-icon", config.icon, 120);
    upgradeIcon->transform = RectTransform::At({0, 0.5f}, {24, 0}, {120, 120});
    // The pivot matches the anchor, so the offset is measured to the icon's own left edge: it
    // spans 24 to 144, and the labels start at 160.
    upgradeIcon->transform.pivot = {0, 0.5f};
    titleLabel = &UiKit::Text(row, name + "-title", config.title, 44);
    titleLabel->transform = RectTransform::At({0, 0}, {160, 18}, {430, 64});
    titleLabel->transform.pivot = {0, 0};
    titleLabel->style.align = engine::TextAlign::LEFT;
    titleLabel->style.minSize = 26;
    levelLabel = &UiKit::Text(row, name + "-level", "", 34, 0x8A6A3A);
    levelLabel->transform = RectTransform::At({0, 0}, {160, 88}, {200, 50});
    levelLabel->transform.pivot = {0, 0};
    levelLabel->style.align = engine::TextAlign::LEFT;
    levelLabel->style.minSize = 22;
    influenceLabel = &UiKit::Text(row, name + "-influence", "", 36, 0x2E8B3A);
    // The level label ends at 160 + 200 = 360, and this one spans 370 to 590, short of the
    // button's left edge at 900 - 24 - 270 = 606.
    influenceLabel->transform = RectTransform::At({0, 0}, {370, 88}, {220, 50});
    influenceLabel->transform.pivot = {0, 0};
    influenceLabel->style.align = engine::TextAlign::LEFT;
    influenceLabel->style.minSize = 22;
    buyButton = &UiKit::TextButton(row, name + "-buy", "", UiKit::GREEN, UiKit::GREEN_DARK, {270, 130});
    buyButton->transform = RectTransform::At({1, 0.5f}, {-24, 0}, {270, 130});
    buyButton->transform.pivot = {1, 0.5f};
    prizeLabel = &buyButton->GetLabel();
    // The 86 on the right leaves room for the currency icon, which takes 16 + 64 = 80.
    prizeLabel->transform = RectTransform::Stretch(20, 0, 86, 0);
    prizeLabel->style.minSize = 24;
    currencyImage =
        &UiKit::Icon(*buyButton, name + "-currency",
                     ResourceCatalogue::Find(ResourceCatalogue::Default(), config.price.resource).sprite, 64);
    currencyImage->transform = RectTransform::At({1, 0.5f}, {-16, 0}, {64, 64});
    currencyImage->transform.pivot = {1, 0.5f};
    maxLevel = config.maxLevel;
    engine::World* w = &world;
    // The handler keeps bare pointers to this item and the world, so both must outlive the button,
    // and the item must not be moved or copied elsewhere after Build.
    buyButton->onClick = [this, w] { Buy(*w); };
    Refresh();
}

void UpgradeListItem::Refresh() {
    level = UpgradesMemory::GetUpgradeLevel(config.upgrade);
    if (levelLabel) levelLabel->SetText(Utils::FormatTranslation(TextKey("runner/level"), Utils::FormatNumber(level)));
    // At the top level there is no next step to describe, so a dash stands there.
    if (influenceLabel)
        influenceLabel->SetText(level < maxLevel
                                    ? UpgradesInfluence::GetInfluenceDescription(config.upgrade, config.influenceFactor)
                                    : "-");
    // Comes last, because it works from the level read above.
    RefreshPrice();
}

void UpgradeListItem::RefreshPrice() {
    if (!prizeLabel || !buyButton) return;
    if (level >= maxLevel) {
        prizeLabel->SetText(Utils::Translate(TextKey("runner/max")));
        if (currencyImage) currencyImage->active = false;
        // With the icon hidden, the text can have the same margin of 16 on both sides.
        prizeLabel->transform = RectTransform::Stretch(16, 0, 16, 0);
        buyButton->color = Color::FromRgb(UiKit::GREY);
        buyButton->bottomColor = Color::FromRgb(UiKit::GREY_DARK);
        return;
    }
    // The same formula as UpgradePurchase::NextPrice, so the price shown is the one charged as
    // long as the config matches the catalogue entry.
    priceAtLevel = UpgradesInfluence::PriceAtLevel(config.price.quantity, level, config.priceFactor);
    prizeLabel->SetText(Utils::FormatNumber(priceAtLevel));
    const bool affordable = ResourcesMemory::CanAfford(config.price.resource, priceAtLevel);
    // The button only looks disabled: a press still reaches Buy, which answers with the refusal
    // sound.
    buyButton->color = Color::FromRgb(affordable ? UiKit::GREEN : UiKit::GREY);
    buyButton->bottomColor = Color::FromRgb(affordable ? UiKit::GREEN_DARK : UiKit::GREY_DARK);
    prizeLabel->style.color = affordable ? Color(1, 1, 1, 1) : Color(1.0f, 0.35f, 0.35f, 0.9f);
    if (currencyImage) currencyImage->tint = affordable ? Color(1, 1, 1, 1) : Color(0.6f, 0.6f, 0.6f, 1);
}

void UpgradeListItem::Buy(engine::World& world) {
    // A press that TryTouch turns down ends here, with neither a purchase nor a sound.
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound* sound = FeedbackSound::Find(world);
    // Only the upgrade is passed on; level, price and balance are looked up afresh there, so
    // priceAtLevel serves for display alone.
    switch (UpgradePurchase::Buy(config.upgrade)) {
    case UpgradePurchase::Result::AT_MAX: return;
    case UpgradePurchase::Result::NOT_ENOUGH:
        if (sound) sound->Play(RunnerSound::REFUSE);
        return;
    case UpgradePurchase::Result::BOUGHT:
        Refresh();
        if (sound) sound->Play(RunnerSound::BUY);
        return;
    }
}

} // namespace tolvane
