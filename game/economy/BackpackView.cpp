/*
 * Lays out the backpack card once, in its constructor, from a finished list of entries. The
 * entries become grid cells inside a clipped scroll view, and an extra label appears when there
 * are none. Nothing is refreshed later, so a change in amounts needs a new view.
 */
#include "game/economy/BackpackView.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/ParchmentCard.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceListItem.h"
#include "game/core/UiTheme.h"

namespace tolvane {

BackpackView::BackpackView(const std::vector<BackpackEntry>& entries, std::function<void()> onClose)
    : Panel("Backpack") {
    using engine::Color;
    using engine::RectTransform;
    // A dimmed backdrop that takes every tap, with the card in the middle.
    ParchmentCard::Dim(*this);
    auto& card = ParchmentCard::Card(*this, RectTransform::At({0.5f, 0.5f}, {0, 0}, {1000.0f, 1400.0f}));
    ParchmentCard::Title(card, "panel/backpack", UiTheme::TITLE_SIZE, 40.0f, 100.0f);

    auto& scroll = card.Add<engine::ScrollView>("scroll");
    scroll.transform = RectTransform::Stretch(40.0f, 170.0f, 40.0f, 190.0f);
    scroll.clipChildren = true;
    auto& grid = scroll.MakeContent<engine::GridLayout>("listContent");
    grid.cellSize = {ResourceListItem::WIDTH, ResourceListItem::HEIGHT};
    grid.spacing = {16.0f, 20.0f};
    grid.columns = 3;
    grid.fitContent = true;
    grid.centerRows = true;
    // The card's 1000 less 40 on either side leaves 920. Three cells and two gaps need 3 x 288 + 2
    // x 16 = 896, so a row fits.
    grid.transform.sizeDelta = {920.0f, 0.0f};
    for (const BackpackEntry& e : entries) grid.Add<ResourceListItem>(e);
    listContent_ = &grid;
    // A haul with no positive amount ends here; the wallet does so only when the resource list
    // itself is empty, as it keeps zero amounts.
    if (entries.empty()) {
        auto& empty = card.Add<engine::Label>("empty", Utils::Translate("panel/backpackEmpty"), 48.0f);
        empty.transform = RectTransform::Stretch(40.0f, 400.0f, 40.0f, 400.0f);
        empty.style.color = Color::FromRgb(UiTheme::LEATHER_INK).WithAlpha(0.7f);
    }

    auto& close = ParchmentCard::Button(card, "closeButton", "close",
                                        RectTransform::At({0.5f, 1.0f}, {0, -40.0f}, {420.0f, 120.0f}), UiTheme::BLUE);
    // The backpack's callback captures its component, so the button must not be used after that
    // component is gone.
    close.onClick = std::move(onClose);
    closeButton_ = &close;
}

} // namespace tolvane
