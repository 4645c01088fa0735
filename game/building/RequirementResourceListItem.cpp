/*
 * Builds one tile of a price and then fills in its numbers. BuildWidget makes the card, the icon
 * and two empty labels, and needs `resource` and `sprite` set beforehand. Start writes the texts,
 * reading the wallet once, so the tile does not follow later changes.
 */
#include "game/building/RequirementResourceListItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

using engine::RectTransform;

std::string RequirementResourceListItem::PriceText(int32_t price) { return "/ " + Utils::FormatNumber(price); }

void RequirementResourceListItem::BuildWidget(engine::Widget& list, float width) {
    const std::string name = "requirement-" + std::string(ResourceName(resource));
    auto& row = list.Add<engine::Panel>(name);
    row.transform.sizeDelta = {width, 180};
    row.Card(engine::Color::FromRgb(UiTheme::WHITE).WithAlpha(0.6f), 30, engine::Color(0, 0, 0, 0));
    row.raycastTarget = false;
    resourceImage = &UiKit::Icon(row, name + "-icon", sprite, 80);
    resourceImage->transform = RectTransform::At({0.5f, 0}, {0, 10}, {80, 80});
    resourceImage->transform.pivot = {0.5f, 0};
    // What the player has on one line, the price under it, smaller and softer: each shrinks to
    // stay on its line, up to the most the wallet holds.
    const auto line = [&](const std::string& n, float y, float height, float size, uint32_t rgb) -> engine::Label& {
        auto& l = UiKit::Text(row, n, "", size, rgb);
        l.transform = RectTransform::StretchWidth(0, y, height, 8, 8);
        l.style.wrap = false;
        // Text may shrink to 40 % of its size: the quantity from 42 down to 16.8, the price from
        // 30 down to 12.
        l.style.minSize = size * 0.4f;
        return l;
    };
    // Fits the card's height of 180: icon 10 to 90, quantity 90 to 138, price 136 to 172.
    quantityLabel = &line(name + "-quantity", 90, 48, 42, UiTheme::INK);
    priceLabel = &line(name + "-price", 136, 36, 30, UiTheme::INK_SOFT);
}

void RequirementResourceListItem::Start() {
    // The labels stay null if BuildWidget was not called.
    if (quantityLabel) quantityLabel->SetText(Utils::FormatNumber(ResourcesMemory::GetResource(resource)));
    if (priceLabel) priceLabel->SetText(PriceText(price));
}

} // namespace tolvane
